#include "ViewPolicy.h"

#include <algorithm>

namespace quorvane {

bool FollowsFromView(BidPolicy bid, PlayPolicy play) {
    return (bid == BidPolicy::Pass || bid == BidPolicy::Take) &&
           (play == PlayPolicy::First || play == PlayPolicy::Last);
}

bool ViewTakesTurnedCard(const SeatView&, BidPolicy policy) {
    return policy == BidPolicy::Take;
}

int ViewSecondRoundSuit(const SeatView& view, BidPolicy policy) {
    // The suits it may name come in order: the first is the one Take names.
    return policy == BidPolicy::Take && !view.LegalSuits.empty() ? view.LegalSuits.front() : 0;
}

AuctionCall ViewCall(const SeatView& view, BidPolicy policy) {
    if (policy != BidPolicy::Take) return PassCall;
    // The legal calls list the bids by value: the first in Coeur is the lowest it may bid.
    const auto bid =
        std::find_if(view.LegalCalls.begin(), view.LegalCalls.end(), [](const AuctionCall& call) {
            return call.Kind == CallKind::Bid && call.Suit == Coeur;
        });
    return bid != view.LegalCalls.end() ? *bid : PassCall;
}

int ViewCard(const SeatView& view, PlayPolicy policy) {
    return policy == PlayPolicy::Last ? view.LegalCards.back() : view.LegalCards.front();
}

SeatReply<bool> ViewPolicySeats::TakesTurnedCard(const GameState& state, int seat) {
    return ViewTakesTurnedCard(ViewOf(state, seat, {Decision::TakeTurnedCard, seat}), bid_);
}

SeatReply<int> ViewPolicySeats::SecondRoundSuit(const GameState& state, int seat) {
    return ViewSecondRoundSuit(ViewOf(state, seat, {Decision::NameSuit, seat}), bid_);
}

SeatReply<AuctionCall> ViewPolicySeats::Call(const GameState& state, int seat) {
    return ViewCall(ViewOf(state, seat, {Decision::Call, seat}), bid_);
}

SeatReply<int> ViewPolicySeats::CardRow(const GameState& state, int seat) {
    return RowHolding(state, seat, ViewCard(ViewOf(state, seat, {Decision::PlayCard, seat}), play_));
}

} // namespace quorvane
