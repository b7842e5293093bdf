#include "DealAndBidding.h"

#include "Cards.h"
#include "cards/DealtCardNumbering.h"

#include <array>
#include <cstddef>
#include <utility>

namespace quorvane {

namespace {

// Sorts the `count` rows from firstRow of column `seat` of a card table by ascending card code.
// The rows hold cards of one seat, all different (1..32), so the set of them, read from its lowest
// card up, is the sorted column.
void SortCodesAscending(CardTable& table, int seat, int firstRow, int count) {
    CodeSet codes = 0;
    for (int row = firstRow; row < firstRow + count; ++row)
        codes |= CodeBit(table[row][seat]);
    for (int row = firstRow; row < firstRow + count; ++row, codes &= codes - 1)
        table[row][seat] = LowestCode(codes);
}

} // namespace

void PlaceDrawnCard(GameState& state, int draw, int dealCode) {
    const int seat = (draw - 1) / 8 + 1;
    CardTable& destination = draw - FirstRowOf(seat) < FirstCardCount ? state.DealCards : state.CardPoints;
    destination[draw][seat] = dealCode;
    if (draw == TurnedCardRow) state.TurnedCard = state.TurnedUpCard = dealCode;
}

void SortFirstCards(GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        SortCodesAscending(state.DealCards, seat, FirstRowOf(seat), FirstCardCount);
}

void TakeTrumpFromTurnedCard(GameState& state) {
    state.TrumpSuit = SuitOfDealCode(state.TurnedCard);
    state.TurnedSuit = state.TrumpSuit;
    CountGoodCards(state, state.TrumpSuit);
}

void CountGoodCards(GameState& state, int suit) {
    // The A, K, Q, J, 10 and 9 of the suit: the six deal codes from its ace.
    const CodeSet goodCards = CodesBetween(AceOf(suit), AceOf(suit) + 5);
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int row = FirstRowOf(seat); row < FirstRowOf(seat) + FirstCardCount; ++row)
            state.GoodCardCount[suit][seat] += (CodeBit(state.DealCards[row][seat]) & goodCards) != 0 ? 1 : 0;
}

bool ComputerTakesTurnedCard(const GameState& state, int seat) {
    return state.GoodCardCount[state.TrumpSuit][seat] > 1;
}

int ComputerSecondRoundSuit(const GameState& state, int seat) {
    for (int suit = 1; suit <= 4; ++suit)
        if (state.GoodCardCount[suit][seat] > 2) return suit;
    return 0;
}

void CompleteDeal(GameState& state, int taker) {
    // The taker's last reserve card goes to seat 4 in exchange for the turned card, which seat 4
    // already holds when it took.
    if (taker < SeatCount)
        std::swap(state.CardPoints[LastRowOf(taker)][taker], state.CardPoints[TurnedCardRow][SeatCount]);
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int row = FirstRowOf(seat) + FirstCardCount; row <= LastRowOf(seat); ++row)
            state.DealCards[row][seat] = state.CardPoints[row][seat];
}

void SortDealtCards(GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        SortCodesAscending(state.DealCards, seat, FirstRowOf(seat), 8);
}

void RenumberForTrump(GameState& state) {
    const int trumpSuit = state.TrumpSuit;
    NumberDealtCards(
        state, [trumpSuit](int dealCode) { return PlayCodeOf(dealCode, trumpSuit); },
        [trumpSuit](int dealCode) { return PointsOf(dealCode, trumpSuit); }, trumpSuit);
}

void SortHandTable(GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // The cards of a seat are all different, so the set of them, read from its lowest card up
        // into the rows from the last one held, is the sorted column; each card's points go with
        // it. The empty rows (0) come last, in their order, with theirs.
        CodeSet codes = 0;
        std::array<int, 33> pointsOf; // [play code 1..32] the points of the card, read for those held
        std::array<int, 9> emptyRowPoints{};
        int emptyRows = 0;
        for (const int row : RowsOf(seat)) {
            const int code = state.HandTable[row][seat];
            codes |= CodeBit(code);
            pointsOf[code] = state.CardPoints[row][seat];
            emptyRowPoints[emptyRows] = state.CardPoints[row][seat];
            emptyRows += code == 0 ? 1 : 0;
        }
        const int firstEmptyRow = LastRowOf(seat) + 1 - emptyRows;
        for (int row = firstEmptyRow - 1; codes != 0; --row, codes &= codes - 1) {
            const int code = LowestCode(codes);
            state.HandTable[row][seat] = code;
            state.CardPoints[row][seat] = pointsOf[code];
        }
        for (int row = firstEmptyRow; row <= LastRowOf(seat); ++row) {
            state.HandTable[row][seat] = 0;
            state.CardPoints[row][seat] = emptyRowPoints[row - firstEmptyRow];
        }
    }
}

void CountTrumps(GameState& state) {
    state.TrumpCount = {};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        int trumps = 0;
        for (const int row : RowsOf(seat))
            trumps += IsTrump(state.HandTable[row][seat]) ? 1 : 0;
        state.TrumpCount[seat] = trumps;
    }
}

} // namespace quorvane
