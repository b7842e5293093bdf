// Declarations: belote, carrés and sequences found in every seat's cards, valued and compared.
// The engine's steps are in Declarations.cpp (FindDeclarations, AnnounceDeclarations).
#pragma once

#include "GameState.h"

namespace quorvane {

// The best declarer 1..4 once every seat's slots hold points, or 0 when nobody declared.
int BestDeclarer(const GameState& state);

} // namespace quorvane
