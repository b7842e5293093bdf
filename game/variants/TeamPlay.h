// The classic computer players of the team game: how a seat chooses its card when it plays for
// its team. Pure functions of the state, like the individual game's rules (ComputerPlay.h).
#pragma once

#include "GameState.h"

namespace quorvane {

// The row of `seat` 1..4 holding the card it plays now in the team game; always a card
// TeamPlayableCodes allows. 0 when the seat holds no card.
int TeamCardRow(const GameState& state, int seat);

} // namespace quorvane
