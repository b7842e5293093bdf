#include "variants/coinche/CoincheCalls.h"

#include "variants/coinche/CoincheExpertCalls.h"

#include "expert/Expert.h"

namespace quorvane {

CallChoice ChooseCoincheCall(const GameState& state, int seat, Level level, const ExpertSettings& settings) {
    if (level == Level::Classique) return ClassicCoincheChoice(state, seat);
    const ExpertChoice expert = ExpertCoincheCall(BiddingKnowledge(state, seat), settings);
    return {LegalCalls(state.Auction, seat)[expert.Choice], expert.Gain};
}

} // namespace quorvane
