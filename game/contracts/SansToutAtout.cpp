#include "contracts/SansToutAtout.h"

#include "DealAndBidding.h"
#include "cards/DealtCardNumbering.h"

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

// By deal offset A, K, Q, J, 10, 9, 8, 7: the points in sans atout and in tout atout.
constexpr int SansAtoutPoints[8] = {19, 4, 3, 2, 10, 0, 0, 0};
constexpr int ToutAtoutPoints[8] = {6, 3, 1, 14, 5, 9, 0, 0};

// The same points by a card's place 0..7 in its block of play codes (ascending strength).
using PointsByPlace = std::array<int, 8>;
constexpr PointsByPlace ByPlace(const int (&points)[8], const int (&position)[8]) {
    PointsByPlace byPlace{};
    for (int offset = 0; offset < 8; ++offset)
        byPlace[position[offset] - 1] = points[offset];
    return byPlace;
}
constexpr PointsByPlace SansAtoutPlacePoints = ByPlace(SansAtoutPoints, numbering::PlainPosition);
constexpr PointsByPlace ToutAtoutPlacePoints = ByPlace(ToutAtoutPoints, numbering::TrumpPosition);

// The best card of the suit led on the trick as seat about to play sees it, 0 when the seat leads:
// in these contracts it is the trick's best card.
int BestOfSuitLed(const GameState& state) {
    if (state.TrickPosition == 1) return 0;
    const int first = FirstCardOfTrick(state);
    const int led = state.PlayOrder[first];
    int best = led;
    for (int card = first + 1; card < first + state.TrickPosition - 1; ++card)
        if (SameBlock(state.PlayOrder[card], led)) best = std::max(best, state.PlayOrder[card]);
    return best;
}

} // namespace

void SetContractTrump(GameState& state, int contractSuit) {
    const bool wholeDeck = IsSansOrToutAtout(contractSuit);
    state.TrumpSuit = wholeDeck ? ContractLayoutSuit : contractSuit;
    state.SansOrToutAtout = wholeDeck ? contractSuit : 0;
}

int ContractPlayCode(int dealCode, int contractSuit) {
    const int offset = DealOffset(dealCode);
    const int position =
        contractSuit == ToutAtout ? numbering::TrumpPosition[offset] : numbering::PlainPosition[offset];
    return numbering::PlayBlockBase(SuitOfDealCode(dealCode), ContractLayoutSuit) + position;
}

int ContractPoints(int dealCode, int contractSuit) {
    const int offset = DealOffset(dealCode);
    return contractSuit == ToutAtout ? ToutAtoutPoints[offset] : SansAtoutPoints[offset];
}

int ContractCodePoints(int playCode, int contractSuit) {
    const PointsByPlace& points = contractSuit == ToutAtout ? ToutAtoutPlacePoints : SansAtoutPlacePoints;
    return points[static_cast<std::size_t>((playCode - 1) % 8)];
}

int CardPointsOf(const GameState& state, int dealCode) {
    if (state.SansOrToutAtout == 0) return PointsOf(dealCode, state.TrumpSuit);
    return ContractPoints(dealCode, state.SansOrToutAtout);
}

void RenumberForContract(GameState& state) {
    if (state.SansOrToutAtout == 0) {
        RenumberForTrump(state);
        return;
    }
    const int contract = state.SansOrToutAtout;
    NumberDealtCards(
        state, [contract](int dealCode) { return ContractPlayCode(dealCode, contract); },
        [contract](int dealCode) { return ContractPoints(dealCode, contract); }, ContractLayoutSuit);
}

CodeSet ContractPlayableCodes(const GameState& state, int seat) {
    const CodeSet held = HeldCodes(state, seat);
    const int best = BestOfSuitLed(state);
    if (best == 0) return held;
    const CodeSet ledSuit = held & BlockCodesOf(best);
    if (ledSuit == 0) return held;
    if (state.SansOrToutAtout != ToutAtout) return ledSuit;
    const CodeSet above = ledSuit & CodesBetween(best + 1, 32);
    return above != 0 ? above : ledSuit;
}

Refusal ContractRefusal(const GameState& state, int seat, int card) {
    if ((ContractPlayableCodes(state, seat) & CodeBit(card)) != 0) return Refusal::None;
    return SameBlock(card, BestOfSuitLed(state)) ? Refusal::GoAbove : Refusal::FollowSuit;
}

} // namespace quorvane
