// The expert's card play in the coinche: the deals it weighs agree with the auction, the classic
// seats having made every call they made.
#include "Cards.h"
#include "Simulator.h"
#include "TrickPlay.h"
#include "auction/ContractAuction.h"
#include "expert/DealDrawing.h"
#include "expert/SeatKnowledge.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Follows coinche games of classic players and, at every turn of seat 1, asks its judge about the
// true deal, which it must accept, and about the deal where a classic bidder holds kings and queens
// alone, with which he would never have bid, which it must refuse.
class CoincheDealJudge : public SimWatcher {
public:
    int Judged = 0;
    int Refused = 0;

    void HumanPlays(const GameState& state, const RowList&, int) override {
        DealtCards truth;
        for (int seat = 1; seat <= SeatCount; ++seat)
            truth.Hands[seat] = HeldCodes(state, seat);
        for (int code = 1; code <= 32; ++code)
            if (state.PlayedBy[code] != 0) truth.Hands[state.PlayedBy[code]] |= CodeBit(code);
        const SeatKnowledge knowledge = PlayKnowledge(state, Human, ClassicSeats);
        DealJudge judge(knowledge);
        ++Judged;
        EXPECT_TRUE(judge.Agrees(truth)) << "trick " << state.TrickNumber;
        const int bidder = ClassicBidder(state.Auction);
        if (bidder == 0) return;
        DealtCards deal = truth;
        deal.Hands[bidder] = 0;
        for (const int dealCode : {2, 3, 10, 11, 18, 19, 26, 27}) // the kings and queens
            deal.Hands[bidder] |= CodeBit(PlayCodeOf(dealCode, state.TrumpSuit));
        EXPECT_FALSE(judge.BidsAgree(deal)) << "seat " << bidder << " bid without a biddable suit";
        ++Refused;
    }

private:
    // A computer seat that made a bid, 0 for none.
    static int ClassicBidder(const ContractAuction& auction) {
        for (int index = 0; index < auction.CallCount; ++index)
            if (AuctionCallerAt(auction, index) != Human &&
                AuctionCallAt(auction, index).Kind == CallKind::Bid)
                return AuctionCallerAt(auction, index);
        return 0;
    }
};

TEST(CoincheExpert, TheTrueDealAgreesWithTheAuctionAndABidWithoutCardsDoesNot) {
    SimOptions options;
    options.Variant = GameVariant::Coinche;
    ShuffledDeals deals(40, 31);
    CoincheDealJudge judge;
    RunSimulation(options, deals, nullptr, &judge);
    EXPECT_GT(judge.Judged, 200);
    EXPECT_GT(judge.Refused, 100);
}

} // namespace
} // namespace quorvane
