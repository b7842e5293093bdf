// The expert level of the computer players, and the hint: each decision is searched over the deals
// the deciding seat cannot rule out.
//
// The seat's knowledge is gathered once from the state (its own cards, the turned card, the bids,
// every card played and by whom, the belote, the suits a player showed he lacks). Deals consistent
// with it are drawn, each choice is played out to the end of the hand in every deal drawn, with the
// classic players' rules as the model of every seat, and the choice with the best average gain for
// the seat (its MatchScore increase, as the hand scoring counts it) is taken. The choices are the
// cards the seat may play (PlayableCodes) or the bids it may make, as for everybody.
#pragma once

#include "expert/DealDrawing.h"
#include "expert/Levels.h"
#include "expert/SeatKnowledge.h"

namespace quorvane {

// The row of the seat's hand it plays now (TrickNumber 1..8, the seat to play).
ExpertChoice ExpertCardRow(const SeatKnowledge& knowledge, const ExpertSettings& settings);

// First bidding round: Choice 1 takes the turned card, 0 passes.
ExpertChoice ExpertFirstRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings);

// Second bidding round: Choice the suit 1..4 named (never TurnedSuit), 0 passes ("Deux").
ExpertChoice ExpertSecondRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings);

} // namespace quorvane
