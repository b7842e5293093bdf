// The classic computer player's card in the coinche's sans atout and tout atout, where no suit is
// above the others: the trick is the best card of the suit led's, and a seat that lacks that suit
// only gives or keeps points. A pure function of the state, like the team game's player
// (TeamPlay.h), whose card it is under a trump suit; always among the cards the contract allows
// (ContractPlayableCodes).
//
// Leading a trick:
//  1. Cash a master (nothing above it left in the other hands), the richest first: the aces in sans
//     atout, the jacks in tout atout, then the cards they leave on top.
//  2. Else lead the cheapest card, from the longest suit on a tie.
// Following when the partner holds the trick:
//  3. When he keeps it (the seat plays last, or nothing left can beat his card), give points: the
//     richest card allowed that is not a master; only masters: the cheapest.
//  4. When it may still be beaten: the cheapest card allowed.
// Following when an opponent holds the trick:
//  5. Take it as cheaply as possible: the last to play or the third with the weakest card that
//     wins, the second with the weakest master that wins.
//  6. Else the cheapest card allowed.
#pragma once

#include "GameState.h"

namespace quorvane {

// The row of `seat` 1..4 holding the card it plays now in sans atout or tout atout; 0 when it holds
// no card.
int ContractCardRow(const GameState& state, int seat);

// The coinche's classic player's row: ContractCardRow in the coinche's sans atout and tout
// atout, the team game's card (TeamCardRow) under a trump suit.
int CoincheCardRow(const GameState& state, int seat);

} // namespace quorvane
