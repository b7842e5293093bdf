#include "ComputerPlay.h"

#include "Cards.h"
#include "Engine.h"
#include "TrickPlay.h"

namespace quorvane {

int ComputerCardRow(const GameState&, int seat) { return FirstRowOf(seat); }

Engine::Stage Engine::ChooseComputerCard() { return Stage::End; }

} // namespace quorvane
