// Deal and bidding: the shuffle and its deal pattern, the two bidding rounds, the completion of
// the deal with its renumbering for the trump, and the sorting of the hands.
// The engine's stages for these are in DealAndBidding.cpp (Engine::NewDeal and its steps).
#pragma once

#include "GameState.h"

namespace quorvane {

// A computer seat 2..4 takes the turned card in the first round.
bool ComputerTakesTurnedCard(const GameState& state, int seat);

// The suit 1..4 a computer seat 2..4 names in the second round, or 0 for a pass ("Deux").
int ComputerSecondRoundSuit(const GameState& state, int seat);

// Every seat receives its three reserve cards, the taker 1..4 the turned card among them.
void CompleteDeal(GameState& state, int taker);

// Every dealt card gets its play code, points, sequence key and picture for TrumpSuit.
void RenumberForTrump(GameState& state);

} // namespace quorvane
