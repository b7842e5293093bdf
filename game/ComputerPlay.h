// Computer card play: how a seat chooses the card it leads or follows with. Pure functions of the
// state, usable for any seat 1..4 (the simulator and a hint use them for the human's rows).
//
// The rules look at the seat's own rows of HandTable (play codes, sorted descending when the deal
// was completed, 0 in the rows already played), at the trick (TrickPosition, TrickBestCard,
// BestBeforeTrump, TrickNumber), at the card memory (PlayedFlag, TrumpsFallen) and at the trumps
// the seat was dealt (TrumpCount). They use no chance: the same state always gives the same card.
#pragma once

#include "GameState.h"

namespace quorvane {

// The row of `seat` 1..4 holding the card it plays now: LeadRow when TrickPosition is 1,
// otherwise FollowRow. 0 when the seat holds no card.
int ComputerCardRow(const GameState& state, int seat);

// The row of the card `seat` leads: trumps drawn with the jack, the nine, then the ace and ten
// while some trump is still out; from the third trick a low trump to flush out a missing jack or
// nine; then an ace, a master card of a plain suit, the lowest plain card, the lowest trump.
int LeadRow(const GameState& state, int seat);

// The row of the card `seat` follows with on a trick whose best card TrickBestCard is not 0.
// On a trumped trick or a trump lead: follow suit low, over-trump, trump, discard the cheapest
// card. On a plain-suit trick not yet trumped: take it with a master card, play under the best
// card, go over it when forced, trump with the lowest trump, discard the cheapest card.
int FollowRow(const GameState& state, int seat);

} // namespace quorvane
