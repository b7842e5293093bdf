// What a seat sees: whole matches in each variant, every seat's view taken at every deal, call,
// turn and hand's end, and checked against the cards each seat holds.
#include "view/SeatView.h"
#include "Cards.h"
#include "DealAndBidding.h"
#include "Simulator.h"
#include "variants/VariantRegistry.h"
#include "variants/VariantRules.h"

#include <gtest/gtest.h>

#include <algorithm>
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
