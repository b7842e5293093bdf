#include "Declarations.h"

#include "Cards.h"
#include "Engine.h"

namespace quorvane {

int BestDeclarer(const GameState&) { return 0; }

void Engine::FindDeclarations() {}
void Engine::AnnounceDeclarations() {}

} // namespace quorvane
