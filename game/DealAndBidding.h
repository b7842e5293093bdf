// Deal and bidding: the shuffle and its deal pattern, the two bidding rounds, the completion of
// the deal with its renumbering for the trump, and the sorting of the hands.
// The engine runs them in EngineDeal.cpp (Engine::NewDeal and its steps).
#pragma once

#include "GameState.h"

namespace quorvane {

// Cards each seat holds before the bidding; the three others are given once a seat took.
constexpr int FirstCardCount = 5;

// The turned card is seat 4's last reserve card (row 32 of CardPoints) until the deal is completed.
constexpr int TurnedCardRow = 32;

// Puts the deal code drawn as draw 1..32 of the shuffle in its place: draws 8(s-1)+1..+5 are the
// five first cards of seat s (DealCards), draws +6..+8 its reserve (CardPoints), in rows equal to
// the draw number. The last draw is also the turned card (TurnedCard and TurnedUpCard).
void PlaceDrawnCard(GameState& state, int draw, int dealCode);

// Sorts each seat's five first cards in DealCards by ascending deal code.
void SortFirstCards(GameState& state);

// TrumpSuit and TurnedSuit become the suit of TurnedCard (deal code), and the seats' good cards of
// that suit are counted.
void TakeTrumpFromTurnedCard(GameState& state);

// Adds to GoodCardCount[suit][seat] the A, K, Q, J, 10 and 9 of suit 1..4 among every seat's five
// first cards (deal codes).
void CountGoodCards(GameState& state, int suit);

// A computer seat 2..4 takes the turned card in the first round (the simulator bids the same way
// for seat 1).
bool ComputerTakesTurnedCard(const GameState& state, int seat);

// The suit 1..4 a computer seat 2..4 names in the second round, or 0 for a pass ("Deux"); never
// the turned suit, which the seat passed in the first round.
int ComputerSecondRoundSuit(const GameState& state, int seat);

// Every seat receives its three reserve cards, the taker 1..4 the turned card among them.
void CompleteDeal(GameState& state, int taker);

// Sorts each seat's eight cards in DealCards by ascending deal code.
void SortDealtCards(GameState& state);

// Every dealt card gets its play code, points, sequence key and picture for TrumpSuit.
void RenumberForTrump(GameState& state);

// Sorts each seat's cards in HandTable by descending play code, CardPoints moving with them.
void SortHandTable(GameState& state);

// TrumpCount of every seat: its cards in HandTable with a play code above 24.
void CountTrumps(GameState& state);

} // namespace quorvane
