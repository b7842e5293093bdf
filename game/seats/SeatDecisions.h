// Who decides for seats 2..4: the engine asks this before it lets a computer player decide, so a
// seat may be played by a person elsewhere (a table over the network). Every hook answers nothing
// by default: the computer decides, as in the local game and the simulator.
//
// An answer given must be one the rules take: a card of the seat's legal ones, a call CallIsLegal
// takes, a suit other than the turned one. The one who answers checks it before handing it over.
#pragma once

#include "GameState.h"
#include "auction/ContractAuction.h"

#include <optional>

namespace quorvane {

class SeatDecisions {
public:
    virtual ~SeatDecisions() = default;

    // First bidding round: whether seat 2..4 takes the turned card.
    virtual std::optional<bool> TakesTurnedCard(const GameState& /*state*/, int /*seat*/) { return {}; }
    // Second bidding round: the suit 1..4 seat 2..4 names (never TurnedSuit), 0 for "Deux".
    virtual std::optional<int> SecondRoundSuit(const GameState& /*state*/, int /*seat*/) { return {}; }
    // The auction for the contract: the call of seat 2..4, who is to speak.
    virtual std::optional<AuctionCall> Call(const GameState& /*state*/, int /*seat*/) { return {}; }
    // The row of seat 2..4's hand (FirstRowOf(seat)..LastRowOf(seat)) holding the card it plays now.
    virtual std::optional<int> CardRow(const GameState& /*state*/, int /*seat*/) { return {}; }
};

} // namespace quorvane
