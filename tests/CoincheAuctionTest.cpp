// The coinche's auction: which calls are refused and why, when it ends, the calls each seat may
// make, and the calls and contract in words.
#include "CoincheCallWords.h"
#include "auction/ContractAuction.h"

#include "Cards.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quorvane {
namespace {

using SeatCall = std::pair<int, AuctionCall>;

// The auction opened by seat 1 after `calls`, each of which must be legal.
ContractAuction AuctionAfter(const std::vector<SeatCall>& calls) {
    ContractAuction auction = StartAuction(1);
    for (const auto& [seat, call] : calls) {
        EXPECT_TRUE(CallIsLegal(auction, seat, call)) << seat << " " << CallWords(call);
        RecordCall(auction, seat, call);
    }
    return auction;
}

struct RefusalCase {
    const char* What;
    std::vector<SeatCall> Before;
    SeatCall Tried;
    CallRefusal Expected;
};

TEST(ContractAuction, EachCallIsRefusedByItsRuleOrTaken) {
    const AuctionCall hundredPique = BidCall(100, Pique);
    const std::vector<RefusalCase> cases = {
        {"a bid under the last", {{1, hundredPique}}, {2, BidCall(90, Coeur)}, CallRefusal::BidTooLow},
        {"a bid equal to the last", {{1, hundredPique}}, {2, BidCall(100, Coeur)}, CallRefusal::BidTooLow},
        {"a bid over a Capot",
         {{1, BidCall(CapotBid, Coeur)}},
         {2, BidCall(160, Pique)},
         CallRefusal::BidTooLow},
        {"a bid off the steps of 10", {}, {1, BidCall(85, Coeur)}, CallRefusal::BadBid},
        {"a bid over 160 that is no Capot", {}, {1, BidCall(170, Coeur)}, CallRefusal::BadBid},
        {"a bid without a trump", {}, {1, BidCall(80, 0)}, CallRefusal::BadBid},
        {"a coinche with no bid", {}, {1, DoubleCall}, CallRefusal::NoBidToDouble},
        {"a coinche by the bidding team",
         {{1, hundredPique}, {2, PassCall}},
         {3, DoubleCall},
         CallRefusal::DoubleOwnTeam},
        {"a second coinche",
         {{1, hundredPique}, {2, DoubleCall}},
         {3, DoubleCall},
         CallRefusal::AlreadyDoubled},
        {"a bid after a coinche",
         {{1, hundredPique}, {2, DoubleCall}},
         {3, BidCall(110, Pique)},
         CallRefusal::BidAfterDouble},
        {"a surcoinche with no coinche", {{1, hundredPique}}, {2, RedoubleCall}, CallRefusal::NotDoubled},
        {"a surcoinche by the defenders",
         {{1, hundredPique}, {2, DoubleCall}},
         {4, RedoubleCall},
         CallRefusal::RedoubleByDefenders},
        {"a seat speaking out of turn",
         {{1, hundredPique}},
         {3, BidCall(110, Pique)},
         CallRefusal::NotYourTurn},
        {"a defender speaking after a coinche",
         {{1, hundredPique}, {2, DoubleCall}, {3, PassCall}},
         {4, PassCall},
         CallRefusal::NotYourTurn},
        {"a call after the auction closed",
         {{1, hundredPique}, {2, PassCall}, {3, PassCall}, {4, PassCall}},
         {1, PassCall},
         CallRefusal::AuctionOver},
        {"a call after a surcoinche",
         {{1, hundredPique}, {2, DoubleCall}, {3, RedoubleCall}},
         {4, PassCall},
         CallRefusal::AuctionOver},
        {"the partner raises his partner's bid",
         {{1, hundredPique}, {2, PassCall}},
         {3, BidCall(110, Pique)},
         CallRefusal::None},
        {"a defender coinches after passes",
         {{1, hundredPique}, {2, PassCall}, {3, PassCall}},
         {4, DoubleCall},
         CallRefusal::None},
        {"the bidder's partner surcoinches",
         {{1, hundredPique}, {2, DoubleCall}},
         {3, RedoubleCall},
         CallRefusal::None},
        {"the bidder surcoinches after his partner passed",
         {{1, hundredPique}, {2, DoubleCall}, {3, PassCall}},
         {1, RedoubleCall},
         CallRefusal::None},
        {"a Capot over 160", {{1, BidCall(160, Coeur)}}, {2, BidCall(CapotBid, Trefle)}, CallRefusal::None},
        {"a bid past tout atout", {}, {1, BidCall(80, ToutAtout + 1)}, CallRefusal::BadBid},
        {"sans atout outbid by a suit",
         {{1, BidCall(100, SansAtout)}},
         {2, BidCall(110, Pique)},
         CallRefusal::None},
        {"a suit outbid by tout atout", {{1, hundredPique}}, {2, BidCall(110, ToutAtout)}, CallRefusal::None},
        {"tout atout at the value of a sans atout",
         {{1, BidCall(100, SansAtout)}},
         {2, BidCall(100, ToutAtout)},
         CallRefusal::BidTooLow},
        {"a sans atout after a coinche",
         {{1, BidCall(100, ToutAtout)}, {2, DoubleCall}},
         {3, BidCall(110, SansAtout)},
         CallRefusal::BidAfterDouble},
    };
    for (const RefusalCase& test : cases) {
        const ContractAuction auction = AuctionAfter(test.Before);
        EXPECT_EQ(RefusalOf(auction, test.Tried.first, test.Tried.second), test.Expected) << test.What;
    }
}

struct EndCase {
    const char* What;
    std::vector<SeatCall> Calls;
    bool Over;
    bool AllPassed;
    int Speaker; // the seat to speak next, 0 once over
    ContractStake Stake;
};

TEST(ContractAuction, EndsAfterThePassesOrTheSurcoincheThatCloseIt) {
    const AuctionCall bid = BidCall(80, Coeur);
    const SeatCall pass1{1, PassCall}, pass2{2, PassCall}, pass3{3, PassCall}, pass4{4, PassCall};
    const std::vector<EndCase> cases = {
        {"three passes before any bid", {pass1, pass2, pass3}, false, false, 4, ContractStake::Plain},
        {"four passes: dealt again", {pass1, pass2, pass3, pass4}, true, true, 0, ContractStake::Plain},
        {"a bid and two passes", {{1, bid}, pass2, pass3}, false, false, 4, ContractStake::Plain},
        {"a bid and three passes", {{1, bid}, pass2, pass3, pass4}, true, false, 0, ContractStake::Plain},
        {"the last seat bids after three passes",
         {pass1, pass2, pass3, {4, bid}, pass1, pass2},
         false,
         false,
         3,
         ContractStake::Plain},
        {"a raise starts the passes again",
         {{1, bid}, pass2, {3, BidCall(90, Coeur)}, pass4, pass1},
         false,
         false,
         2,
         ContractStake::Plain},
        {"a coinche: the bidder's partner speaks",
         {{1, bid}, {2, DoubleCall}},
         false,
         false,
         3,
         ContractStake::Doubled},
        {"a coinche and one pass: the bidder speaks",
         {{1, bid}, {2, DoubleCall}, pass3},
         false,
         false,
         1,
         ContractStake::Doubled},
        {"a coinche and both passes",
         {{1, bid}, {2, DoubleCall}, pass3, pass1},
         true,
         false,
         0,
         ContractStake::Doubled},
        {"a surcoinche",
         {{1, bid}, {2, DoubleCall}, {3, RedoubleCall}},
         true,
         false,
         0,
         ContractStake::Redoubled},
        {"a coinche by the last defender, a surcoinche",
         {{1, bid}, pass2, pass3, {4, DoubleCall}, {1, RedoubleCall}},
         true,
         false,
         0,
         ContractStake::Redoubled},
    };
    for (const EndCase& test : cases) {
        const ContractAuction auction = AuctionAfter(test.Calls);
        EXPECT_EQ(AuctionIsOver(auction), test.Over) << test.What;
        EXPECT_EQ(AllPassed(auction), test.AllPassed) << test.What;
        EXPECT_EQ(auction.Speaker, test.Speaker) << test.What;
        EXPECT_EQ(auction.Stake, test.Stake) << test.What;
        EXPECT_EQ(auction.CallCount, static_cast<int>(test.Calls.size())) << test.What;
    }
}

TEST(ContractAuction, KeepsEveryCallWithItsSeatAndTheContract) {
    const std::vector<SeatCall> calls = {{1, PassCall},
                                         {2, BidCall(90, Trefle)},
                                         {3, BidCall(100, Pique)},
                                         {4, BidCall(CapotBid, Trefle)},
                                         {1, DoubleCall},
                                         {2, PassCall},
                                         {4, RedoubleCall}};
    const ContractAuction auction = AuctionAfter(calls);
    for (int index = 0; index < static_cast<int>(calls.size()); ++index) {
        EXPECT_EQ(AuctionCallerAt(auction, index), calls[index].first) << index;
        EXPECT_EQ(AuctionCallAt(auction, index), calls[index].second) << index;
    }
    EXPECT_EQ(auction.Taker, 4);
    EXPECT_EQ(auction.Value, CapotBid);
    EXPECT_EQ(auction.Suit, Trefle);
    EXPECT_EQ(auction.Doubler, 1);
    EXPECT_EQ(ContractWords(auction, "PANISSE"), "PANISSE : Capot à Trèfle, surcoinché");
}

TEST(ContractAuction, LegalCallsAreTheOnesTaken) {
    struct Case {
        const char* What;
        std::vector<SeatCall> Before;
        int Seat;
        std::size_t Count;
    };
    const std::vector<Case> cases = {
        {"the opener: pass and every bid", {}, 1, 1 + 10 * 6},
        {"over 150: pass, 160 and Capot in four suits, sans atout and tout atout, coinche",
         {{1, BidCall(150, Coeur)}},
         2,
         1 + 2 * 6 + 1},
        {"over a Capot: pass or coinche", {{1, BidCall(CapotBid, Coeur)}}, 2, 2},
        {"the bidder's partner after a coinche: pass or surcoinche",
         {{1, BidCall(80, Coeur)}, {2, DoubleCall}},
         3,
         2},
        {"a seat out of turn: none", {}, 2, 0},
    };
    for (const Case& test : cases) {
        const ContractAuction auction = AuctionAfter(test.Before);
        const std::vector<AuctionCall> legal = LegalCalls(auction, test.Seat);
        EXPECT_EQ(legal.size(), test.Count) << test.What;
        for (const AuctionCall& call : legal)
            EXPECT_TRUE(CallIsLegal(auction, test.Seat, call)) << test.What << ": " << CallWords(call);
    }
}

TEST(ContractAuction, CallsAndContractsInWords) {
    EXPECT_EQ(CallWords(PassCall), "Passe");
    EXPECT_EQ(CallWords(DoubleCall), "Coinche");
    EXPECT_EQ(CallWords(RedoubleCall), "Surcoinche");
    EXPECT_EQ(CallWords(BidCall(100, Pique)), "100 à Pique");
    EXPECT_EQ(CallWords(BidCall(CapotBid, Coeur)), "Capot à Coeur");
    EXPECT_EQ(CallWords(BidCall(120, SansAtout)), "120 Sans atout");
    EXPECT_EQ(CallWords(BidCall(100, ToutAtout)), "100 Tout atout");
    EXPECT_EQ(CallWords(BidCall(CapotBid, SansAtout)), "Capot Sans atout");
    EXPECT_EQ(CallWords(BidCall(CapotBid, ToutAtout)), "Capot Tout atout");
    const ContractAuction coinched =
        AuctionAfter({{1, PassCall}, {2, PassCall}, {3, BidCall(100, Pique)}, {4, DoubleCall}});
    EXPECT_EQ(ContractWords(coinched, "MARIUS"), "MARIUS : 100 à Pique, coinché");
    EXPECT_EQ(ContractWords(AuctionAfter({{1, BidCall(80, Carreau)}}), "LOLA"), "LOLA : 80 à Carreau");
    EXPECT_EQ(
        ContractWords(AuctionAfter({{1, PassCall}, {2, PassCall}, {3, BidCall(120, SansAtout)}}), "MARIUS"),
        "MARIUS : 120 Sans atout");
    const ContractAuction surcoinched =
        AuctionAfter({{1, BidCall(90, ToutAtout)}, {2, DoubleCall}, {3, RedoubleCall}});
    EXPECT_EQ(ContractWords(surcoinched, "LOLA"), "LOLA : 90 Tout atout, surcoinché");
    EXPECT_EQ(ContractWords(StartAuction(1), "LOLA"), "");
}

} // namespace
} // namespace quorvane
