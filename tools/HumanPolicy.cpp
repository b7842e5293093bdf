#include "HumanPolicy.h"

#include "Cards.h"
#include "DealAndBidding.h"
#include "variants/VariantRules.h"

#include <algorithm>

namespace quorvane {

bool HumanTakesTurnedCard(const GameState& state, BidPolicy policy, const ExpertSettings& expert) {
    switch (policy) {
    case BidPolicy::Expert:
        return ExpertFirstRoundBid(BiddingKnowledge(state, Human), expert).Choice == 1;
    case BidPolicy::Robot:
        return ComputerTakesTurnedCard(state, Human);
    case BidPolicy::Pass:
        return false;
    case BidPolicy::Take:
        return true;
    }
    return false;
}

int HumanSecondRoundSuit(const GameState& state, BidPolicy policy, const ExpertSettings& expert) {
    switch (policy) {
    case BidPolicy::Expert:
        return ExpertSecondRoundBid(BiddingKnowledge(state, Human), expert).Choice;
    case BidPolicy::Robot:
        // Seat 1 passed the turned suit as a computer player would, so it is never named here.
        return ComputerSecondRoundSuit(state, Human);
    case BidPolicy::Pass:
        return 0;
    case BidPolicy::Take:
        return state.TurnedSuit == Coeur ? Carreau : Coeur; // the first suit it may name
    }
    return 0;
}

AuctionCall HumanAuctionCall(const GameState& state, BidPolicy policy, const ExpertSettings& expert) {
    switch (policy) {
    case BidPolicy::Expert:
        return RulesOf(state).ChooseCall(state, Human, Level::Expert, expert).Call;
    case BidPolicy::Robot:
        return RulesOf(state).ChooseCall(state, Human, Level::Classique, expert).Call;
    case BidPolicy::Pass:
        return PassCall;
    case BidPolicy::Take: {
        const AuctionCall bid = BidCall(LowestBidAllowed(state.Auction), Coeur);
        return CallIsLegal(state.Auction, Human, bid) ? bid : PassCall;
    }
    }
    return PassCall;
}

int HumanCardRow(const GameState& state, const RowList& accepted, PlayPolicy policy,
                 const ExpertSettings& expert, const SeatLevels& levels) {
    switch (policy) {
    case PlayPolicy::Expert:
        return ExpertCardRow(PlayKnowledge(state, Human, levels), expert).Choice;
    case PlayPolicy::Robot: {
        const int row = RulesOf(state).ClassicCardRow(state, Human);
        return std::find(accepted.begin(), accepted.end(), row) != accepted.end() ? row : accepted.front();
    }
    case PlayPolicy::First:
        return accepted.front();
    case PlayPolicy::Last:
        return accepted.back();
    }
    return accepted.front();
}

} // namespace quorvane
