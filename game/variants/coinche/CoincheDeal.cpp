#include "variants/coinche/CoincheDeal.h"

#include "Cards.h"

namespace quorvane {

DealtPlace CoincheDealtPlace(int draw, int opener) {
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

void KeepOnlyBelote(GameState& state, int seat) {
    for (PerSeat& slot : state.DeclarationPoints)
        slot[seat] = 0;
    for (PerSeat& rank : state.FourKindFlag)
        rank[seat] = 0;
    state.CentTopKey[seat] = 0;
    state.CinquanteTopKey[seat] = 0;
    state.TierceTopKey[seat] = 0;
    state.DeclarationDescription[seat].clear();
    if (state.SansOrToutAtout != 0) state.BelotePoints[seat] = 0;
}

} // namespace quorvane
