// The card model: seats, suits and the two numberings of the 32 cards.
//
// Deal numbering (until the trump is fixed, and always the picture index):
//   1..8 Coeur, 9..16 Carreau, 17..24 Pique, 25..32 Trefle, each A, K, Q, J, 10, 9, 8, 7.
// Play numbering (from the completion of the deal):
//   25..32 the trump suit 7, 8, Q, K, 10, A, 9, J; then the three other suits in the cycle
//   Coeur -> Carreau -> Pique -> Trefle after the trump at 17..24, 9..16, 1..8, each
//   7, 8, 9, J, Q, K, 10, A. Inside a block of eight the higher code is the stronger card.
// A card, a seat and a suit are plain integers; 0 means none.
#pragma once

#include "Words.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

// Seats 1..4: the human (bottom), CESAR (left), MARIUS (top), PANISSE (right).
constexpr int Human = 1;
constexpr int SeatCount = 4;

// Suits 1..4.
constexpr int Coeur = 1;
constexpr int Carreau = 2;
constexpr int Pique = 3;
constexpr int Trefle = 4;

constexpr int CardBack = 0; // picture 0 of the card pictures

// The next seat in the order 1 -> 2 -> 3 -> 4 -> 1.
constexpr int NextSeat(int seat) {
    return seat % SeatCount + 1;
}

// The next suit in the cycle Coeur -> Carreau -> Pique -> Trefle -> Coeur.
constexpr int NextSuit(int suit) {
    return suit % 4 + 1;
}

// The rows of seat 1..4 in the card tables: seat s owns rows 8(s-1)+1 .. 8s.
constexpr int RowsPerSeat = 8;
constexpr int FirstRowOf(int seat) {
    return RowsPerSeat * (seat - 1) + 1;
}
constexpr int LastRowOf(int seat) {
    return RowsPerSeat * seat;
}

// The rows of a seat in order, for a range-for: `for (const int row : RowsOf(seat))`. A loop over
// them runs a fixed eight times, which the compiler unrolls: the rules read a seat's rows for
// every card.
class RowRange {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(int row) : row_(row) {}
        constexpr int operator*() const { return row_; }
        constexpr Iterator& operator++() {
            ++row_;
            return *this;
        }
        constexpr bool operator!=(const Iterator& other) const { return row_ != other.row_; }

    private:
        int row_;
    };

    constexpr explicit RowRange(int first) : first_(first) {}
    constexpr Iterator begin() const { return Iterator(first_); }
    constexpr Iterator end() const { return Iterator(first_ + RowsPerSeat); }

private:
    int first_;
};

constexpr RowRange RowsOf(int seat) {
    return RowRange(FirstRowOf(seat));
}

// Suit 1..4 of a deal code 1..32.
constexpr int SuitOfDealCode(int dealCode) {
    return (dealCode - 1) / 8 + 1;
}

// Deal code of the ace of suit 1..4 (1, 9, 17, 25): the TurnedCard of a suit named in the second
// bidding round.
constexpr int AceOf(int suit) {
    return 8 * (suit - 1) + 1;
}

// Offset 0..7 of a deal code inside its suit: A 0, K 1, Q 2, J 3, 10 4, 9 5, 8 6, 7 7.
constexpr int DealOffset(int dealCode) {
    return (dealCode - 1) % 8;
}

// True for the A, K, Q, J, 10 or 9 of a suit (the cards counted in the bidding), deal code.
constexpr bool IsGoodCardOf(int dealCode, int suit) {
    return (dealCode > 0) & (SuitOfDealCode(dealCode) == suit) & (DealOffset(dealCode) <= 5);
}

// How the play numbering, the points and the sequence keys follow from a deal code and the trump.
namespace numbering {

// By deal offset A, K, Q, J, 10, 9, 8, 7: the position 1..8 inside the play block (ascending
// strength), the points, and the natural rank index (7 -> 0, 8 -> 1, 9 -> 2, 10 -> 3, J -> 4,
// Q -> 5, K -> 6, A -> 7).
inline constexpr int TrumpPosition[8] = {6, 4, 3, 8, 5, 7, 2, 1};
inline constexpr int PlainPosition[8] = {8, 6, 5, 4, 7, 3, 2, 1};
inline constexpr int TrumpPoints[8] = {11, 4, 3, 20, 10, 14, 0, 0};
inline constexpr int PlainPoints[8] = {11, 4, 3, 2, 10, 0, 0, 0};
inline constexpr int NaturalRank[8] = {7, 6, 5, 4, 3, 2, 1, 0};

// Base of the play block of a suit: 24 for the trump, 16, 8, 0 for the suits after it.
constexpr int PlayBlockBase(int suit, int trumpSuit) {
    int base = 24;
    for (int u = trumpSuit; u != suit; u = NextSuit(u))
        base -= 8;
    return base;
}

constexpr int PlayCode(int dealCode, int trumpSuit) {
    const int suit = SuitOfDealCode(dealCode);
    const int offset = DealOffset(dealCode);
    const int position = suit == trumpSuit ? TrumpPosition[offset] : PlainPosition[offset];
    return PlayBlockBase(suit, trumpSuit) + position;
}

constexpr int Points(int dealCode, int trumpSuit) {
    const int offset = DealOffset(dealCode);
    return SuitOfDealCode(dealCode) == trumpSuit ? TrumpPoints[offset] : PlainPoints[offset];
}

constexpr int SequenceKey(int dealCode, int trumpSuit) {
    const int block = PlayBlockBase(SuitOfDealCode(dealCode), trumpSuit) / 8 + 1;
    return 4 * NaturalRank[DealOffset(dealCode)] + block;
}

// The answers of a rule for every trump suit 1..4 and deal code 1..32, worked out once: the
// renumbering asks them for every card of every deal.
using ByTrumpAndDealCode = std::array<std::array<int, 33>, 5>;
constexpr ByTrumpAndDealCode Tabulate(int (*rule)(int dealCode, int trumpSuit)) {
    ByTrumpAndDealCode table{};
    for (int trumpSuit = Coeur; trumpSuit <= Trefle; ++trumpSuit)
        for (int dealCode = 1; dealCode <= 32; ++dealCode)
            table[trumpSuit][dealCode] = rule(dealCode, trumpSuit);
    return table;
}

inline constexpr ByTrumpAndDealCode PlayCodes = Tabulate(PlayCode);
inline constexpr ByTrumpAndDealCode PointsTable = Tabulate(Points);
inline constexpr ByTrumpAndDealCode SequenceKeys = Tabulate(SequenceKey);

} // namespace numbering

// Play code 1..32 of a deal code 1..32 once the trump suit 1..4 is fixed.
inline int PlayCodeOf(int dealCode, int trumpSuit) {
    return numbering::PlayCodes[trumpSuit][dealCode];
}

// Points of a deal code under a trump suit (trump J 20, 9 14; A 11, 10 10, K 4, Q 3, plain J 2).
inline int PointsOf(int dealCode, int trumpSuit) {
    return numbering::PointsTable[trumpSuit][dealCode];
}

// Sequence key 1..32 of a deal code: 4 x natural rank index (7 -> 0 .. A -> 7) + block index 1..4.
inline int SequenceKeyOf(int dealCode, int trumpSuit) {
    return numbering::SequenceKeys[trumpSuit][dealCode];
}

// Play codes: a trump is above 24; cards of one suit share a block of eight.
constexpr bool IsTrump(int playCode) {
    return playCode > 24;
}
constexpr int BlockBaseOf(int playCode) {
    return 8 * ((playCode - 1) / 8);
}
constexpr bool SameBlock(int a, int b) {
    return a > 0 && b > 0 && BlockBaseOf(a) == BlockBaseOf(b);
}

// A set of play codes 1..32, one bit each (bit code - 1): the cards a seat holds, a range of codes.
// Where said, a set of deal codes 1..32 in the same way.
using CodeSet = std::uint32_t;

// The set of play code 0..32 alone, empty for 0 (no card), worked out once: a seat's cards are
// gathered into a set for every card chosen.
inline constexpr std::array<CodeSet, 33> CodeBits = [] {
    std::array<CodeSet, 33> bits{};
    for (int playCode = 1; playCode <= 32; ++playCode)
        bits[playCode] = CodeSet{1} << (playCode - 1);
    return bits;
}();
constexpr CodeSet CodeBit(int playCode) {
    return CodeBits[playCode];
}

// The play codes 1..code for code -1..33: none up to 0, all of them from 32 on. Worked out once
// (at index code + 1): the rules ask for ranges of codes for every card chosen.
inline constexpr std::array<CodeSet, 35> CodesUpToTable = [] {
    std::array<CodeSet, 35> sets{};
    for (int code = 1; code <= 33; ++code)
        sets[code + 1] = sets[code] | (code <= 32 ? CodeSet{1} << (code - 1) : 0);
    return sets;
}();
constexpr CodeSet CodesUpTo(int code) {
    return CodesUpToTable[code + 1];
}

// Play codes low..high, for low 0..34 and high -1..33; empty when high < low.
constexpr CodeSet CodesBetween(int low, int high) {
    return CodesUpTo(high) & ~CodesUpTo(low - 1);
}

// The play codes of the block of eight holding play code 1..32: its suit.
constexpr CodeSet BlockCodesOf(int playCode) {
    return CodesBetween(BlockBaseOf(playCode) + 1, BlockBaseOf(playCode) + 8);
}

// The trumps in play numbering, and the trump queen and king (the belote).
inline constexpr CodeSet TrumpCodes = CodesBetween(25, 32);
constexpr int TrumpQueen = 27;
constexpr int TrumpKing = 28;

// The lowest and the highest play code of a set, 0 for an empty set.
constexpr int LowestCode(CodeSet codes) {
    return codes == 0 ? 0 : std::countr_zero(codes) + 1;
}
constexpr int HighestCode(CodeSet codes) {
    return codes == 0 ? 0 : 32 - std::countl_zero(codes);
}

// The trick-winning rule: play code `card` beats the best play code `best` when both lie in one
// block and it is higher, or when it is a trump and `best` is not.
constexpr bool Beats(int card, int best) {
    if (SameBlock(card, best)) return card > best;
    return IsTrump(card) && !IsTrump(best);
}

// Picture 33..36 showing the symbol of suit 1..4 (33 heart, 34 spade, 35 diamond, 36 club).
int SuitSymbolPicture(int suit);

// "Coeur", "Carreau", "Pique", "Trefle" for suit 1..4.
inline const std::string SuitNames[5] = {
    "", QUORVANE_WORDS("Engine", "Coeur"), QUORVANE_WORDS("Engine", "Carreau"),
    QUORVANE_WORDS("Engine", "Pique"), QUORVANE_WORDS("Engine", "Trefle")};
inline const std::string& SuitName(int suit) {
    return SuitNames[suit];
}

// "Coeur", "Carreau", "Pique", "Trèfle" for suit 1..4: the suits as the newer texts say them (the
// calls of an auction, the table read aloud), Trèfle with the accent the older texts leave out.
inline constexpr std::string_view SuitWordList[5] = {
    "", QUORVANE_WORDS("Engine", "Coeur"), QUORVANE_WORDS("Engine", "Carreau"),
    QUORVANE_WORDS("Engine", "Pique"), QUORVANE_WORDS("Engine", "Trèfle")};
constexpr std::string_view SuitWord(int suit) {
    return suit >= 1 && suit <= 4 ? SuitWordList[suit] : std::string_view();
}

// "CESAR", "MARIUS", "PANISSE" for seat 2..4; seat 1 is named by the player (empty here).
inline const std::string ComputerNames[5] = {"", "", "CESAR", "MARIUS", "PANISSE"};
inline const std::string& ComputerName(int seat) {
    return ComputerNames[seat];
}

} // namespace quorvane
