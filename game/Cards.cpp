#include "Cards.h"

namespace quorvane {

namespace {

// Position 1..8 inside the play block (ascending strength), by deal offset A, K, Q, J, 10, 9, 8, 7.
constexpr int TrumpPosition[8] = {6, 4, 3, 8, 5, 7, 2, 1};
constexpr int PlainPosition[8] = {8, 6, 5, 4, 7, 3, 2, 1};

// Points by deal offset A, K, Q, J, 10, 9, 8, 7.
constexpr int TrumpPoints[8] = {11, 4, 3, 20, 10, 14, 0, 0};
constexpr int PlainPoints[8] = {11, 4, 3, 2, 10, 0, 0, 0};

// Natural rank index (7 -> 0, 8 -> 1, 9 -> 2, 10 -> 3, J -> 4, Q -> 5, K -> 6, A -> 7) by deal offset.
constexpr int NaturalRank[8] = {7, 6, 5, 4, 3, 2, 1, 0};

// Base of the play block of a suit: 24 for the trump, 16, 8, 0 for the suits after it.
int PlayBlockBase(int suit, int trumpSuit) {
    int base = 24;
    for (int u = trumpSuit; u != suit; u = NextSuit(u))
        base -= 8;
    return base;
}

} // namespace

int NextSeat(int seat) { return seat % SeatCount + 1; }

int NextSuit(int suit) { return suit % 4 + 1; }

int SuitOfDealCode(int dealCode) { return (dealCode - 1) / 8 + 1; }

int DealOffset(int dealCode) { return (dealCode - 1) % 8; }

bool IsGoodCardOf(int dealCode, int suit) {
    return dealCode > 0 && SuitOfDealCode(dealCode) == suit && DealOffset(dealCode) <= 5;
}

int PlayCodeOf(int dealCode, int trumpSuit) {
    const int suit = SuitOfDealCode(dealCode);
    const int offset = DealOffset(dealCode);
    const int position = suit == trumpSuit ? TrumpPosition[offset] : PlainPosition[offset];
    return PlayBlockBase(suit, trumpSuit) + position;
}

int PointsOf(int dealCode, int trumpSuit) {
    const int offset = DealOffset(dealCode);
    return SuitOfDealCode(dealCode) == trumpSuit ? TrumpPoints[offset] : PlainPoints[offset];
}

int SequenceKeyOf(int dealCode, int trumpSuit) {
    const int block = PlayBlockBase(SuitOfDealCode(dealCode), trumpSuit) / 8 + 1;
    return 4 * NaturalRank[DealOffset(dealCode)] + block;
}

bool Beats(int card, int best) {
    if (SameBlock(card, best))
        return card > best;
    return IsTrump(card) && !IsTrump(best);
}

int SuitSymbolPicture(int suit) {
    constexpr int Pictures[5] = {0, 33, 35, 34, 36};
    return Pictures[suit];
}

std::string SuitName(int suit) {
    static const char* const Names[5] = {"", "Coeur", "Carreau", "Pique", "Trefle"};
    return Names[suit];
}

std::string ComputerName(int seat) {
    static const char* const Names[5] = {"", "", "CESAR", "MARIUS", "PANISSE"};
    return Names[seat];
}

} // namespace quorvane
