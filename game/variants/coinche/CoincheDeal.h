// The coinche's declarations: the belote alone.
#pragma once

#include "GameState.h"

namespace quorvane {

// Every declaration but the belote found for seat 1..4 is dropped: its declaration slots, carrés,
// top keys and description are emptied. In sans atout and tout atout, where no king and queen are
// the trump's, the belote too.
void KeepOnlyBelote(GameState& state, int seat);

} // namespace quorvane
