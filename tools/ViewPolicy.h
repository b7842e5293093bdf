// The simulator's policies that a seat can follow from what it sees alone (its SeatView): bids
// Pass or Take, cards First or Last. A person's program at a table over the network plays by them,
// and the simulator plays every seat by them (--all-seats) to have the same match to compare.
#pragma once

#include "HumanPolicy.h"
#include "seats/SeatDecisions.h"
#include "view/SeatView.h"

#include <optional>

namespace quorvane {

// True for the policies a seat can follow from its view.
bool FollowsFromView(BidPolicy bid, PlayPolicy play);

// The answers of the seat whose turn the view shows, as HumanPolicy's functions give them for
// seat 1. Only for the policies FollowsFromView takes.
bool ViewTakesTurnedCard(const SeatView& view, BidPolicy policy);
int ViewSecondRoundSuit(const SeatView& view, BidPolicy policy);
AuctionCall ViewCall(const SeatView& view, BidPolicy policy);
// The deal code of the card it plays, one of view.LegalCards (not empty).
int ViewCard(const SeatView& view, PlayPolicy policy);

// Seats 2..4 played by the policies from their views, as people at a table would play them.
class ViewPolicySeats : public SeatDecisions {
public:
    ViewPolicySeats(BidPolicy bid, PlayPolicy play) : bid_(bid), play_(play) {}

    SeatReply<bool> TakesTurnedCard(const GameState& state, int seat) override;
    SeatReply<int> SecondRoundSuit(const GameState& state, int seat) override;
    SeatReply<AuctionCall> Call(const GameState& state, int seat) override;
    SeatReply<int> CardRow(const GameState& state, int seat) override;

private:
    BidPolicy bid_;
    PlayPolicy play_;
};

} // namespace quorvane
