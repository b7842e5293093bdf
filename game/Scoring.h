// Scoring and match end: the hand's points become scores; the match winner.
// The engine's stages are in Scoring.cpp (ScoreHand, CheckMatchEnd, NewMatch).
#pragma once

#include "GameState.h"

namespace quorvane {

// The seat whose MatchScore is at or past TargetPoints and strictly above the three others, or 0.
int MatchWinnerOf(const GameState& state);

} // namespace quorvane
