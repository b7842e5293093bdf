#include "Scoring.h"

#include "Cards.h"
#include "Engine.h"

namespace quorvane {

int MatchWinnerOf(const GameState&) { return 0; }

Engine::Stage Engine::ScoreHand() { return Stage::End; }
Engine::Stage Engine::CheckMatchEnd() { return Stage::End; }
Engine::Stage Engine::NewMatch() { return Stage::End; }
void Engine::ResetMatchDisplay() {}

} // namespace quorvane
