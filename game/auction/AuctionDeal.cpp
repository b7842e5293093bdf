#include "auction/AuctionDeal.h"

#include "Cards.h"

namespace quorvane {

DealtPlace AuctionDealtPlace(int draw, int opener) {
    struct Packet {
        int FirstDraw; // the packet's first draw 1..32
        int Size;      // cards to each seat
        int FirstCard; // the cards each seat held before it
    };
    static constexpr Packet Packets[3] = {{1, 3, 0}, {13, 2, 3}, {21, 3, 5}};
    int packet = 2;
    while (draw < Packets[packet].FirstDraw)
        --packet;
    const Packet& dealt = Packets[packet];
    const int turn = (draw - dealt.FirstDraw) / dealt.Size;
    const int seat = (opener - 1 + turn) % SeatCount + 1;
    return {seat, FirstRowOf(seat) + dealt.FirstCard + (draw - dealt.FirstDraw) % dealt.Size};
}

} // namespace quorvane
