// Why the expert's card is a good one, in game terms, from what the seat saw and nothing else: the
// line "Pourquoi ?" shows under the expert's best choices.
#pragma once

#include "expert/Levels.h"
#include "expert/SeatKnowledge.h"

namespace quorvane {

enum class AdviceReason {
    None,
    PartnerHoldsTrick, // in teams: the partner holds the trick, and the card leaves it to him
    CardIsMaster,      // no card the seat has not seen played, nor holds, beats it in its suit
    TrumpsDrawn,       // every trump the seat does not hold was played: nobody can trump any more
                       // (never in sans atout or tout atout, where nobody trumps)
    PointsAtRisk,      // the seat took, and expects so little from the hand that it may end " DEDANS"
};

// Below this expected gain a taker's hand is at risk: in most of the deals drawn he scores nothing.
constexpr double TakerAtRiskGain = 30;

// The reason, if any, to play the card of row `row` of the seat's hand, `gain` the points the
// search expects from it. The first that applies in the order of AdviceReason.
AdviceReason CardReason(const SeatKnowledge& knowledge, int row, double gain);

// The reason told for the expert's choice of a card: that of its best card, with the points the
// search expects from that card.
AdviceReason BestCardReason(const SeatKnowledge& knowledge, const ExpertChoice& choice);

} // namespace quorvane
