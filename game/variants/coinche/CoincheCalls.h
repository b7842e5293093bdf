// The one place a computer seat, the simulator's policies and the advice choose a coinche call.
#pragma once

#include "GameState.h"
#include "expert/Levels.h"
#include "variants/coinche/CoincheBidding.h"

namespace quorvane {

// The call of seat 1..4, who is to speak in state.Auction, at level `level`: the classic valuation
// (ClassicCoincheChoice) or the expert's search (ExpertCoincheCall).
CallChoice ChooseCoincheCall(const GameState& state, int seat, Level level, const ExpertSettings& settings);

} // namespace quorvane
