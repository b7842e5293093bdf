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

#include <string>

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
int NextSeat(int seat);

// The next suit in the cycle Coeur -> Carreau -> Pique -> Trefle -> Coeur.
int NextSuit(int suit);

// First row 1..32 of seat 1..4 in the card tables (seat s owns rows 8(s-1)+1 .. 8s).
inline int FirstRowOf(int seat) { return 8 * (seat - 1) + 1; }
inline int LastRowOf(int seat) { return 8 * seat; }

// Suit 1..4 of a deal code 1..32.
int SuitOfDealCode(int dealCode);

// Offset 0..7 of a deal code inside its suit: A 0, K 1, Q 2, J 3, 10 4, 9 5, 8 6, 7 7.
int DealOffset(int dealCode);

// True for the A, K, Q, J, 10 or 9 of a suit (the cards counted in the bidding), deal code.
bool IsGoodCardOf(int dealCode, int suit);

// Play code 1..32 of a deal code 1..32 once the trump suit 1..4 is fixed.
int PlayCodeOf(int dealCode, int trumpSuit);

// Points of a deal code under a trump suit (trump J 20, 9 14; A 11, 10 10, K 4, Q 3, plain J 2).
int PointsOf(int dealCode, int trumpSuit);

// Sequence key 1..32 of a deal code: 4 x natural rank index (7 -> 0 .. A -> 7) + block index 1..4.
int SequenceKeyOf(int dealCode, int trumpSuit);

// Play codes: a trump is above 24; cards of one suit share a block of eight.
inline bool IsTrump(int playCode) { return playCode > 24; }
inline int BlockBaseOf(int playCode) { return 8 * ((playCode - 1) / 8); }
inline bool SameBlock(int a, int b) { return a > 0 && b > 0 && BlockBaseOf(a) == BlockBaseOf(b); }

// The trick-winning rule: play code `card` beats the best play code `best` when both lie in one
// block and it is higher, or when it is a trump and `best` is not.
bool Beats(int card, int best);

// Picture 33..36 showing the symbol of suit 1..4 (33 heart, 34 spade, 35 diamond, 36 club).
int SuitSymbolPicture(int suit);

// "Coeur", "Carreau", "Pique", "Trefle" for suit 1..4.
std::string SuitName(int suit);

// "CESAR", "MARIUS", "PANISSE" for seat 2..4; seat 1 is named by the player (empty here).
std::string ComputerName(int seat);

} // namespace quorvane
