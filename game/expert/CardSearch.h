// The expert's search of a hand: each choice played out to the end of the hand in the deals drawn,
// the classic players' rules the model of every seat.
#pragma once

#include "GameState.h"
#include "expert/Levels.h"

#include <vector>

namespace quorvane {

// Plays the hand to its end by the model and scores it: the points `seat` 1..4 gains in the hand.
int PlayOutHand(GameState& state, int seat);

// What a hand played in teams brings the team of a seat: its gain, and its lead, the gain less the
// other team's.
struct TeamOutcome {
    int Gain = 0;
    int Lead = 0;
};

// The same play-out in teams, the seat's cards in the last tricks chosen for the best lead.
TeamOutcome PlayOutForTeam(GameState& state, int seat);

// The average gains of the choices over `worlds` deals, from their `totals`, and the best of them
// (the first on a tie).
ExpertChoice BestOf(const std::vector<int>& choices, const std::vector<long long>& totals, int worlds);

} // namespace quorvane
