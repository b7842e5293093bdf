// Who decides for seats 2..4: the engine asks this before it lets a computer player decide, so a
// seat may be played by a person elsewhere (a table over the network). Every hook answers nothing
// by default: the computer decides, as in the local game and the simulator.
//
// A person's answer may come now, or later: the engine then keeps its place, returns, and goes on
// when it is given the answer (Engine::Answer), or told that the computer decides after all
// (Engine::LetComputerDecide, when the person went away meanwhile).
//
// An answer given must be one the rules take: a card of the seat's legal ones, a call CallIsLegal
// takes, a suit other than the turned one. The one who answers checks it before handing it over.
#pragma once

#include "GameState.h"
#include "auction/ContractAuction.h"

#include <optional>

namespace quorvane {

// A seat's answer: none (the computer decides), given now, or to come later.
template <typename T> class SeatReply {
public:
    SeatReply() = default;
    SeatReply(std::nullopt_t) {}
    SeatReply(T answer) : answer_(answer) {}
    SeatReply(std::optional<T> answer) : answer_(answer) {}
    static SeatReply Later() {
        SeatReply reply;
        reply.later_ = true;
        return reply;
    }
    bool ComesLater() const { return later_; }
    // The answer given now, none when the computer decides.
    const std::optional<T>& Now() const { return answer_; }

private:
    std::optional<T> answer_;
    bool later_ = false;
};

class SeatDecisions {
public:
    virtual ~SeatDecisions() = default;

    // First bidding round: whether seat 2..4 takes the turned card (later: 1 takes, 0 passes).
    virtual SeatReply<bool> TakesTurnedCard(const GameState& /*state*/, int /*seat*/) { return {}; }
    // Second bidding round: the suit 1..4 seat 2..4 names (never TurnedSuit), 0 for "Deux".
    virtual SeatReply<int> SecondRoundSuit(const GameState& /*state*/, int /*seat*/) { return {}; }
    // The auction for the contract: the call of seat 2..4, who is to speak.
    virtual SeatReply<AuctionCall> Call(const GameState& /*state*/, int /*seat*/) { return {}; }
    // The row of seat 2..4's hand (FirstRowOf(seat)..LastRowOf(seat)) holding the card it plays now.
    virtual SeatReply<int> CardRow(const GameState& /*state*/, int /*seat*/) { return {}; }
};

} // namespace quorvane
