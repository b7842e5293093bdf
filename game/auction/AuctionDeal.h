// The deal of a contract bid in an auction: eight cards to each seat, by three, two and three from
// the seat after the dealer, no turned card and no reserve.
#pragma once

namespace quorvane {

// The seat 1..4 and the row of its block that draw 1..32 of the shuffle goes to, the first packet
// going to `opener` 1..4: draws 1..12 three cards each, 13..20 two each, 21..32 three each.
struct DealtPlace {
    int Seat = 0;
    int Row = 0; // a row of the seat's block, FirstRowOf(Seat)..LastRowOf(Seat)
};
DealtPlace AuctionDealtPlace(int draw, int opener);

} // namespace quorvane
