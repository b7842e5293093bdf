// The expert coinche player: its call where the right one is plain, and only what its seat saw
// behind it.
#include "CoincheCallWords.h"
#include "expert/Expert.h"
#include "variants/coinche/CoincheExpertCalls.h"

#include "Cards.h"
#include "Random.h"
#include "flow/HandFlow.h"
#include "variants/coinche/CoincheCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

constexpr ExpertSettings Quick = {30, 7}; // few deals per decision: the sanitizer build is slow

using Hand = std::array<int, 8>; // deal codes: Coeur 1..8, Carreau 9..16, Pique 17..24, Trefle 25..32,
                                 // each A, K, Q, J, 10, 9, 8, 7
using SeatCall = std::pair<int, AuctionCall>;

// A coinche auction opened by seat 1 with the calls `before`, `seat` to speak holding `cards`.
GameState AuctionState(const std::vector<SeatCall>& before, int seat, const Hand& cards) {
    GameState state;
    state.Variant = GameVariant::Coinche;
    state.DealOpener = 1;
    state.Auction = StartAuction(1);
    for (const auto& [caller, call] : before)
        RecordCall(state.Auction, caller, call);
    for (const int row : RowsOf(seat))
        state.DealCards[row][seat] = cards[row - FirstRowOf(seat)];
    SortDealtCards(state);
    return state;
}

TEST(CoincheExpertCall, MakesThePlainCall) {
    struct Case {
        const char* What;
        std::vector<SeatCall> Before;
        int Seat;
        Hand Cards;
        AuctionCall Expected;
    };
    const std::vector<Case> cases = {
        {"every trump in the hand: a Capot", {}, 1, {1, 2, 3, 4, 5, 6, 7, 8}, BidCall(CapotBid, Coeur)},
        {"nothing in the hand: a pass", {}, 1, {2, 3, 10, 11, 18, 19, 26, 31}, PassCall},
        {"a Capot against the trump jack, which takes a trick whatever comes: coinched",
         {{1, BidCall(CapotBid, Coeur)}},
         2,
         {4, 9, 17, 25, 10, 18, 26, 32},
         DoubleCall},
        {"160 against the trump jack, nine and ace and three aces: coinched",
         {{1, BidCall(160, Coeur)}},
         2,
         {4, 6, 1, 9, 17, 25, 13, 21},
         DoubleCall},
        {"a coinched 80 held with the six best trumps and two aces: surcoinched",
         {{1, BidCall(80, Coeur)}, {2, DoubleCall}, {3, PassCall}},
         1,
         {4, 6, 1, 5, 2, 3, 17, 25},
         RedoubleCall},
    };
    for (const Case& test : cases) {
        const GameState state = AuctionState(test.Before, test.Seat, test.Cards);
        const CallChoice choice = ChooseCoincheCall(state, test.Seat, Level::Expert, Quick);
        EXPECT_EQ(choice.Call, test.Expected) << test.What << ": " << CallWords(choice.Call);
        EXPECT_TRUE(CallIsLegal(state.Auction, test.Seat, choice.Call)) << test.What;
        if (test.Expected != PassCall) {
            EXPECT_GT(choice.Gain, 0) << test.What;
        }
    }
}

// A coinche deal of the simulator's kind, seat 1 to open, and `calls` calls made by the classic
// rules.
GameState DealtAuction(std::uint32_t seed, int calls) {
    SeededRandom random(seed);
    GameState state;
    state.Variant = GameVariant::Coinche;
    state.Speaker = state.DealOpener = 1;
    DealAuctionCards(state, random);
    state.Auction = StartAuction(1);
    for (int call = 0; call < calls && !AuctionIsOver(state.Auction); ++call)
        RecordCall(state.Auction, state.Auction.Speaker, ClassicCoincheCall(state, state.Auction.Speaker));
    return state;
}

TEST(CoincheExpertFairness, CardsTheSeatCannotSeeDoNotChangeItsCall) {
    for (int deal = 1; deal <= 6; ++deal) {
        SCOPED_TRACE(testing::Message() << "deal " << deal);
        const GameState real = DealtAuction(40 + deal, deal % 4);
        ASSERT_FALSE(AuctionIsOver(real.Auction));
        const int seat = real.Auction.Speaker;
        // Two cards of the two seats after it change hands.
        GameState changed = real;
        const int other = NextSeat(seat);
        const int third = NextSeat(other);
        std::swap(changed.DealCards[FirstRowOf(other) + deal % 8][other],
                  changed.DealCards[LastRowOf(third) - deal % 8][third]);
        SortDealtCards(changed);

        const SeatKnowledge knowledge = BiddingKnowledge(real, seat);
        for (int hidden = 1; hidden <= SeatCount; ++hidden) {
            if (hidden != seat) {
                EXPECT_EQ(DealtHand(knowledge.Seen, hidden), 0u) << "seat " << hidden;
            }
        }
        const CallChoice choice = ChooseCoincheCall(real, seat, Level::Expert, Quick);
        const CallChoice changedChoice = ChooseCoincheCall(changed, seat, Level::Expert, Quick);
        EXPECT_EQ(choice.Call, changedChoice.Call);
        EXPECT_EQ(choice.Gain, changedChoice.Gain);
    }
}

// "Conseil" tells the expert's call with its points, "Pourquoi ?" his best calls with theirs: the
// call advised heads the list, with the same points, and every figure is the lead over the other
// team, the figure the calls are ranked by (a pass that deals again is worth nothing to either).
TEST(CoincheExpertAdvice, ConseilAndPourquoiTellTheSameLead) {
    for (int deal = 1; deal <= 6; ++deal) {
        SCOPED_TRACE(testing::Message() << "deal " << deal);
        const GameState state = DealtAuction(70 + deal, deal % 4);
        ASSERT_FALSE(AuctionIsOver(state.Auction));
        const int seat = state.Auction.Speaker;
        const CallChoice advice = ChooseCoincheCall(state, seat, Level::Expert, Quick);
        const ExpertChoice reasons = ExpertCoincheCall(BiddingKnowledge(state, seat), Quick);
        const std::vector<AuctionCall> legal = LegalCalls(state.Auction, seat);
        EXPECT_EQ(advice.Call, legal[static_cast<std::size_t>(reasons.Best[0].Choice)]);
        EXPECT_EQ(advice.Gain, reasons.Best[0].Gain);
        EXPECT_EQ(reasons.Gain, reasons.Best[0].Gain);
        if (reasons.Alternatives > 1) {
            EXPECT_EQ(reasons.NextBestGain, reasons.Best[1].Gain);
        }
        for (int rank = 1; rank < std::min(reasons.Alternatives, RankedChoiceCount); ++rank) {
            EXPECT_LE(reasons.Best[static_cast<std::size_t>(rank)].Gain,
                      reasons.Best[static_cast<std::size_t>(rank - 1)].Gain);
        }
    }
}

// Four passes deal again: the pass of the last seat to speak before any bid leads by nothing.
TEST(CoincheExpertAdvice, ThePassThatDealsAgainLeadsByNothing) {
    const GameState state =
        AuctionState({{1, PassCall}, {2, PassCall}, {3, PassCall}}, 4, {2, 3, 10, 11, 18, 19, 26, 31});
    const ExpertChoice reasons = ExpertCoincheCall(BiddingKnowledge(state, 4), Quick);
    ASSERT_EQ(LegalCalls(state.Auction, 4)[static_cast<std::size_t>(reasons.Choice)], PassCall);
    EXPECT_EQ(reasons.Gain, 0);
}

} // namespace
} // namespace quorvane
