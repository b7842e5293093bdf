#include "TrickPlay.h"

#include "Cards.h"
#include "Engine.h"

namespace quorvane {

bool HumanMayPlay(const GameState&, int) { return true; }
void NoteCardPlayed(GameState&) {}
bool HasFallen(const GameState& state, int playCode) { return state.PlayedFlag[PlayedFlagIndex(playCode)] == 1; }

Engine::Stage Engine::JudgeHumanCard() { return Stage::End; }
Engine::Stage Engine::CommitBestCard() { return Stage::End; }
Engine::Stage Engine::AccountPlayedCard() { return Stage::End; }
Engine::Stage Engine::EndTrick() { return Stage::End; }
void Engine::ShowPlayedCard(int, int, int) {}
void Engine::AnnounceBelote(int, int) {}

} // namespace quorvane
