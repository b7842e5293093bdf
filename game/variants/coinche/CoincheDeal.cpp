#include "variants/coinche/CoincheDeal.h"

#include "Cards.h"

namespace quorvane {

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
