#include "DealAndBidding.h"

#include "Cards.h"

#include <array>
#include <cstddef>
#include <utility>

namespace quorvane {

namespace {

constexpr int TurnedCardRow = 32; // the turned card is seat 4's last reserve card

// The place 0..Count-1 of each value once the values are in ascending order, equal values keeping
// their order: the number of values below it, an equal value met before it counting as below
// (each value is compared joined to its index, as value x Count + index). No step depends on how
// two values compare, which on a handful of cards is faster than a sort that searches and swaps.
template <std::size_t Count> std::array<int, Count> AscendingPlaces(const std::array<int, Count>& values) {
    std::array<int, Count> keys{};
    for (std::size_t i = 0; i < Count; ++i)
        keys[i] = values[i] * static_cast<int>(Count) + static_cast<int>(i);
    std::array<int, Count> places{};
    for (std::size_t i = 0; i < Count; ++i)
        for (std::size_t j = 0; j < Count; ++j)
            places[i] += keys[j] < keys[i] ? 1 : 0;
    return places;
}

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
    if (draw == TurnedCardRow) state.TurnedCard = dealCode;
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
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int row = FirstRowOf(seat); row < FirstRowOf(seat) + FirstCardCount; ++row)
            state.GoodCardCount[suit][seat] += IsGoodCardOf(state.DealCards[row][seat], suit) ? 1 : 0;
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
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row) {
            const int dealCode = state.DealCards[row][seat];
            if (dealCode == 0) continue;
            const int playCode = PlayCodeOf(dealCode, state.TrumpSuit);
            state.HandTable[row][seat] = playCode;
            state.CardPicture[playCode] = dealCode;
            state.CardPoints[row][seat] = PointsOf(dealCode, state.TrumpSuit);
            state.SequenceKey[row][seat] = SequenceKeyOf(dealCode, state.TrumpSuit);
        }
}

void SortHandTable(GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int firstRow = FirstRowOf(seat);
        std::array<int, 8> codes{};
        std::array<int, 8> points{};
        std::array<int, 8> lowestFirst{}; // the codes negated: the highest code comes first
        for (int i = 0; i < 8; ++i) {
            codes[i] = state.HandTable[firstRow + i][seat];
            points[i] = state.CardPoints[firstRow + i][seat];
            lowestFirst[i] = -codes[i];
        }
        const std::array<int, 8> places = AscendingPlaces(lowestFirst);
        for (int i = 0; i < 8; ++i) {
            state.HandTable[firstRow + places[i]][seat] = codes[i];
            state.CardPoints[firstRow + places[i]][seat] = points[i];
        }
    }
}

void CountTrumps(GameState& state) {
    state.TrumpCount = {};
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row)
            if (IsTrump(state.HandTable[row][seat])) ++state.TrumpCount[seat];
}

} // namespace quorvane
