// What a seat sees: whole matches in each variant, every seat's view taken at every deal, call,
// turn and hand's end, and checked against the cards each seat holds.
#include "view/SeatView.h"
#include "Cards.h"
#include "DealAndBidding.h"
#include "Simulator.h"
#include "ViewJson.h"
#include "variants/VariantRegistry.h"
#include "variants/VariantRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace quorvane {
namespace {

// Checks every seat's view against the cards each seat was dealt and the cards shown so far.
class ViewChecker : public SimWatcher {
public:
    void Dealt(const GameState& state, int) override {
        shown_.clear();
        CheckViews(state, {});
    }
    void CallMade(const GameState& state, int, const AuctionCall&) override {
        CheckViews(state, {Decision::Call, state.Auction.Speaker});
    }
    void DeclarationsCompared(const GameState& state, const ShownDeclarations&) override {
        CheckViews(state, {});
    }
    void TurnStarted(const GameState& state, int seat) override {
        const SeatView own = ViewOf(state, seat, {Decision::PlayCard, seat});
        ASSERT_FALSE(own.LegalCards.empty()) << "the seat to play is offered no card";
        for (const int face : own.LegalCards)
            EXPECT_NE(own.Hand.end(), std::find(own.Hand.begin(), own.Hand.end(), face))
                << "a legal card not held";
        CheckViews(state, {Decision::PlayCard, seat});
        ++turns;
    }
    void CardPlayed(const PlayedCard& card) override { shown_.insert(card.DealCode); }
    void HandScored(const GameState& state, const HandResult&) override { CheckViews(state, {}); }

    int turns = 0;
    int views = 0;

private:
    // The cards dealt to `seat` this deal, the three given after the bidding included.
    static std::set<int> DealtTo(const GameState& state, int seat) {
        std::set<int> cards;
        for (const int row : RowsOf(seat))
            if (state.DealCards[row][seat] != 0) cards.insert(state.DealCards[row][seat]);
        return cards;
    }

    void CheckViews(const GameState& state, const Waiting& waiting) {
        for (int viewer = 1; viewer <= SeatCount; ++viewer) {
            const SeatView view = ViewOf(state, viewer, waiting);
            ++views;
            std::vector<int> seen = view.Hand;
            for (const auto& cards : {view.Trick, view.LastTrick})
                seen.insert(seen.end(), cards.begin() + 1, cards.end());
            seen.insert(seen.end(), view.LegalCards.begin(), view.LegalCards.end());
            const std::set<int> own = DealtTo(state, viewer);
            for (const int face : view.Hand)
                EXPECT_TRUE(own.count(face)) << "seat " << viewer << " is shown a card it was not dealt";
            if (view.Stage == DealStage::Bidding && !RulesOf(state).BidsByAuction()) {
                EXPECT_EQ(5u, view.Hand.size()) << "the bidding shows the five first cards alone";
            }
            for (int other = 1; other <= SeatCount; ++other) {
                if (other == viewer) continue;
                for (const int face : DealtTo(state, other)) {
                    if (shown_.count(face) || face == state.TurnedUpCard) continue;
                    EXPECT_EQ(seen.end(), std::find(seen.begin(), seen.end(), face))
                        << "seat " << viewer << " sees card " << face << " of seat " << other;
                }
            }
            const bool offered = !view.LegalCards.empty() || !view.LegalCalls.empty();
            EXPECT_FALSE(waiting.Seat != viewer && offered)
                << "a seat is offered choices in another seat's turn";
        }
    }

    std::set<int> shown_; // the cards played this deal
};

class SeatViewTest : public ::testing::TestWithParam<GameVariant> {};

// Checks that every seat is shown the cards it holds at each moment, no more and no fewer, and
// that a client reading a view off the wire finds every seat's card on the trick and the last trick.
class HeldCardsChecker : public SimWatcher {
public:
    void Dealt(const GameState& state, int) override {
        played_.clear();
        firstCards_ = {};
        dealt_ = &state; // the engine's own state, which the bids below change
        Check(state, {});
    }
    // Each bid of the two rounds: the cards stay the five first until the deal is completed.
    void Bid(int, int, int) override { Check(*dealt_, {}); }
    void CallMade(const GameState& state, int, const AuctionCall&) override {
        Check(state, {Decision::Call, state.Auction.Speaker});
    }
    void TurnStarted(const GameState& state, int seat) override { Check(state, {Decision::PlayCard, seat}); }
    void CardPlayed(const PlayedCard& card) override { played_.push_back(card); }
    void HandScored(const GameState& state, const HandResult&) override { Check(state, {}); }

    int biddingViews = 0;
    int playingViews = 0;

private:
    void Check(const GameState& state, const Waiting& waiting) {
        const bool auction = RulesOf(state).BidsByAuction();
        for (int viewer = 1; viewer <= SeatCount; ++viewer) {
            const SeatView view = ViewOf(state, viewer, waiting);
            const std::set<int> shown(view.Hand.begin(), view.Hand.end());
            EXPECT_EQ(shown.size(), view.Hand.size()) << "a card shown twice";
            std::set<int> held;
            for (const int row : RowsOf(viewer))
                if (state.DealCards[row][viewer] != 0) held.insert(state.DealCards[row][viewer]);
            for (const PlayedCard& card : played_)
                if (card.Seat == viewer) held.erase(card.DealCode);
            if (view.Stage == DealStage::Bidding) {
                ++biddingViews;
                if (auction) {
                    // The coinche's auction: the eight cards, all dealt before it.
                    EXPECT_EQ(8u, view.Hand.size()) << "seat " << viewer << " in the auction";
                    EXPECT_EQ(held, shown) << "seat " << viewer << " in the auction";
                } else {
                    // The two rounds: the five first cards, the same through the rounds.
                    EXPECT_EQ(5u, view.Hand.size()) << "seat " << viewer << " in the bidding";
                    EXPECT_TRUE(std::includes(held.begin(), held.end(), shown.begin(), shown.end()));
                    if (firstCards_[viewer].empty()) firstCards_[viewer] = shown;
                    EXPECT_EQ(firstCards_[viewer], shown) << "seat " << viewer << "'s first cards changed";
                }
            } else if (view.Stage == DealStage::Playing) {
                ++playingViews;
                // Its eight cards once the deal is completed, less those it played.
                int playedBy = 0;
                for (const PlayedCard& card : played_)
                    playedBy += card.Seat == viewer ? 1 : 0;
                EXPECT_EQ(std::size_t(8 - playedBy), view.Hand.size()) << "seat " << viewer;
                EXPECT_EQ(held, shown) << "seat " << viewer << " after " << played_.size() << " cards";
                for (const int face : firstCards_[viewer])
                    EXPECT_TRUE(shown.count(face) || std::any_of(played_.begin(), played_.end(),
                                                                 [&](auto& c) { return c.DealCode == face; }))
                        << "a first card lost when the deal was completed";
            }
            CheckTricksOnTheWire(view);
        }
    }

    // The view sent and read back: each seat's card on the trick and on the last trick taken.
    void CheckTricksOnTheWire(const SeatView& view) {
        const auto read = net::ViewFromMessage(net::ViewMessage(view, 1, 1));
        ASSERT_TRUE(read.has_value());
        std::array<int, 5> trick{}, last{};
        const std::size_t onTrick = played_.size() % 4;
        for (std::size_t card = played_.size() - onTrick; card < played_.size(); ++card)
            trick[played_[card].Seat] = played_[card].DealCode;
        const std::size_t lastStart = played_.size() - onTrick;
        if (lastStart >= 4)
            for (std::size_t card = lastStart - 4; card < lastStart; ++card)
                last[played_[card].Seat] = played_[card].DealCode;
        if (view.Stage != DealStage::HandOver) {
            EXPECT_EQ(trick, read->View.Trick) << "seat " << view.Seat;
        }
        if (view.Stage != DealStage::Bidding) {
            EXPECT_EQ(last, read->View.LastTrick) << "seat " << view.Seat;
        }
    }

    const GameState* dealt_ = nullptr;
    std::vector<PlayedCard> played_;          // this deal's, in order
    std::array<std::set<int>, 5> firstCards_; // the five cards of the two rounds
};

TEST_P(SeatViewTest, EachSeatSeesTheCardsItHoldsAndEveryCardOnTheTrick) {
    SimOptions options;
    options.Variant = GetParam();
    options.Bid = BidPolicy::Take;
    options.Play = PlayPolicy::First;
    options.AllSeats = true;
    options.TargetPoints = 500;
    ShuffledDeals deals(6, 17);
    HeldCardsChecker checker;
    RunSimulation(options, deals, nullptr, &checker);
    EXPECT_GE(checker.biddingViews, 6 * 4);
    EXPECT_GT(checker.playingViews, 2 * 4 * 32);
}

TEST_P(SeatViewTest, NoSeatSeesAnotherSeatsCardBeforeItIsPlayed) {
    SimOptions options;
    options.Variant = GetParam();
    options.Bid = BidPolicy::Take;
    options.Play = PlayPolicy::Last;
    options.AllSeats = true;
    options.TargetPoints = 500;
    ShuffledDeals deals(12, 7);
    ViewChecker checker;
    RunSimulation(options, deals, nullptr, &checker);
    EXPECT_GT(checker.turns, 12 * 20);
}

TEST(SeatViewTest, ARefusalIsToldOnlyToTheSeatAskedAndNamesTheRule) {
    SimOptions options;
    options.Bid = BidPolicy::Take;
    options.Play = PlayPolicy::First;
    ShuffledDeals deals(1, 3);
    // Stops at seat 1's first card: the opener leads, the others follow.
    struct FirstTurn : SimWatcher {
        void TurnStarted(const GameState& state, int seat) override {
            if (seat != Human || checked) return;
            checked = true;
            const SaidWords refused{"Il faut fournir.", {}};
            const SeatView own = ViewOf(state, Human, {Decision::PlayCard, Human}, refused);
            EXPECT_EQ(refused, own.Refused);
            EXPECT_TRUE(ViewOf(state, 2, {Decision::PlayCard, Human}, refused).Refused.Empty());
            for (const int face : own.Hand) {
                const bool legal = std::count(own.LegalCards.begin(), own.LegalCards.end(), face) == 1;
                const SaidWords why = CardRefusalWords(state, Human, face);
                EXPECT_EQ(legal, why.Empty()) << "card " << face;
                // Seat 1 is told the rule, and the suit led when the words name it.
                EXPECT_EQ(legal, why.Rule == Refusal::None) << "card " << face;
                if (why.LedSuit != 0) {
                    EXPECT_EQ(std::vector<std::string>{SuitName(why.LedSuit)}, why.Args) << "card " << face;
                }
            }
            const int notHeld = ViewOf(state, 2, {}).Hand.empty() ? 0 : ViewOf(state, 2, {}).Hand.front();
            EXPECT_EQ("Vous n'avez pas cette carte.", CardRefusalWords(state, Human, notHeld).Text);
        }
        bool checked = false;
    } firstTurn;
    RunSimulation(options, deals, nullptr, &firstTurn);
    EXPECT_TRUE(firstTurn.checked);
}

INSTANTIATE_TEST_SUITE_P(EachVariant, SeatViewTest,
                         ::testing::Values(VariantNamed("individuel")->Id(), VariantNamed("equipe")->Id(),
                                           VariantNamed("coinche")->Id()),
                         [](const ::testing::TestParamInfo<GameVariant>& info) {
                             return std::string(VariantOf(info.param).Word());
                         });

} // namespace
} // namespace quorvane
