// The coinche's deal: eight cards to each seat, by three, two and three from the seat after the
// dealer, no turned card and no reserve; and its declarations: the belote alone.
#pragma once

#include "GameState.h"

namespace quorvane {

// The seat 1..4 and the row of its block that draw 1..32 of the shuffle goes to, the first packet
// going to `opener` 1..4: draws 1..12 three cards each, 13..20 two each, 21..32 three each.
struct DealtPlace {
    int Seat = 0;
    int Row = 0; // a row of the seat's block, FirstRowOf(Seat)..LastRowOf(Seat)
};
DealtPlace CoincheDealtPlace(int draw, int opener);

// Every declaration but the belote found for seat 1..4 is dropped: its declaration slots, carrés,
// top keys and description are emptied. In sans atout and tout atout, where no king and queen are
// the trump's, the belote too.
void KeepOnlyBelote(GameState& state, int seat);

} // namespace quorvane
