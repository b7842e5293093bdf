// How a program plays the human's seat 1: its bids and its cards, as pure functions of the state,
// for the simulator (and for a hint).
#pragma once

#include "GameState.h"
#include "TrickPlay.h"
#include "expert/Expert.h"

namespace quorvane {

// Seat 1's bidding.
enum class BidPolicy {
    Robot,  // the computer players' counts: takes the turned card with two good cards, names a
            // suit with three; in an auction, the classic valuation
    Pass,   // always passes
    Take,   // takes the turned card; in the second round names the first suit it may; in the
            // auction, bids the lowest value it may in Coeur, else passes
    Expert, // the expert's search
};

// Seat 1's card among the accepted rows.
enum class PlayPolicy {
    Robot,  // the card the computer players' rules choose for seat 1, if accepted
    First,  // the accepted row with the lowest number
    Last,   // the accepted row with the highest number
    Expert, // the expert's search
};

// True when seat 1 answers "Oui" to the first round's question for the turned suit TrumpSuit.
// `expert` is the effort of the Expert policies.
bool HumanTakesTurnedCard(const GameState& state, BidPolicy policy, const ExpertSettings& expert = {});

// The suit 1..4 seat 1 names in the second round (never TurnedSuit), or 0 for a pass.
int HumanSecondRoundSuit(const GameState& state, BidPolicy policy, const ExpertSettings& expert = {});

// Seat 1's call in an auction, where it is to speak.
AuctionCall HumanAuctionCall(const GameState& state, BidPolicy policy, const ExpertSettings& expert = {});

// The row 1..8 seat 1 plays, one of `accepted` (the result of AcceptedRows, not empty).
// `levels` are those of the computer seats, which the expert knows.
int HumanCardRow(const GameState& state, const RowList& accepted, PlayPolicy policy,
                 const ExpertSettings& expert = {}, const SeatLevels& levels = ClassicSeats);

} // namespace quorvane
