// Computer card play: how a seat chooses the card it leads or follows with. Pure functions of the
// state, usable for any seat 1..4 (the simulator and a hint use them for the human's rows).
#pragma once

#include "GameState.h"

namespace quorvane {

// The row of `seat` holding the card it plays now: the lead rules when TrickPosition is 1,
// otherwise the follow rules.
int ComputerCardRow(const GameState& state, int seat);

} // namespace quorvane
