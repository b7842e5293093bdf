// The reason "Pourquoi ?" gives for the expert's card, from what the seat saw: situations of a
// hand (play codes: plain blocks 7 8 9 J Q K 10 A ascending, trumps 25..32); the card whose reason
// is told when the best and the next card differ in kind; and the order of choices of equal worth.
#include "expert/AdviceReasons.h"
#include "HandFixture.h"
#include "expert/CardSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

struct Situation {
    const char* Name;
    std::vector<int> Hand;   // seat 1's cards; the first is the card weighed
    std::vector<int> Played; // cards played so far this hand, by anyone
    GameVariant Variant = GameVariant::Individual;
    int TrickHolder = 0;
    int Taker = 2;
    double Gain = 60;
    AdviceReason Expected;
};

TEST(AdviceReasons, TheFirstReasonThatApplies) {
    const std::vector<int> allOtherTrumps = {26, 27, 28, 29, 30, 31, 32};
    const Situation situations[] = {
        {"an ace is master", {8, 3}, {}, GameVariant::Individual, 0, 2, 60, AdviceReason::CardIsMaster},
        {"a ten under an unseen ace", {7, 3}, {}, GameVariant::Individual, 0, 2, 60, AdviceReason::None},
        {"a ten once the ace fell",
         {7, 3},
         {8},
         GameVariant::Individual,
         0,
         2,
         60,
         AdviceReason::CardIsMaster},
        {"a ten beside its own ace",
         {7, 8},
         {},
         GameVariant::Individual,
         0,
         2,
         60,
         AdviceReason::CardIsMaster},
        {"the other trumps all fell",
         {3, 25},
         allOtherTrumps,
         GameVariant::Individual,
         0,
         2,
         60,
         AdviceReason::TrumpsDrawn},
        {"the partner holds the trick",
         {8, 3},
         {},
         GameVariant::Teams,
         3,
         2,
         60,
         AdviceReason::PartnerHoldsTrick},
        {"seat 3 is no partner alone", {3, 25}, {}, GameVariant::Individual, 3, 2, 60, AdviceReason::None},
        {"a trump that takes the partner's trick",
         {27, 3},
         {},
         GameVariant::Teams,
         3,
         2,
         60,
         AdviceReason::None},
        {"an opponent holds the trick", {3, 25}, {}, GameVariant::Teams, 2, 2, 60, AdviceReason::None},
        {"the taker expects little",
         {3, 25},
         {},
         GameVariant::Individual,
         0,
         1,
         10,
         AdviceReason::PointsAtRisk},
        {"the taker expects enough", {3, 25}, {}, GameVariant::Individual, 0, 1, 50, AdviceReason::None},
    };
    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.Name);
        SeatKnowledge knowledge;
        knowledge.Seat = Human;
        GameState& seen = knowledge.Seen;
        GiveHand(seen, Human, situation.Hand);
        for (const int code : situation.Played)
            seen.PlayedFlag[PlayedFlagIndex(code)] = 1;
        seen.Variant = situation.Variant;
        seen.TrickHolder = situation.TrickHolder;
        seen.TrickBestCard = situation.TrickHolder != 0 ? 26 : 0; // the trick holder's 8 of trump
        seen.Taker = situation.Taker;
        const int row = RowOf(seen, Human, situation.Hand.front());
        EXPECT_EQ(CardReason(knowledge, row, situation.Gain), situation.Expected);
    }
}

// In the coinche's sans atout and tout atout the block 25..32 is a suit like the others: a card of
// it thrown on the partner's trick leaves it to him, and its cards all fallen tell of no trump.
TEST(AdviceReasons, SansAtoutAndToutAtoutHaveNoTrumpToTell) {
    struct Case {
        const char* Name;
        int Contract;
        std::vector<int> Hand; // the first is the card weighed
        std::vector<int> Played;
        AdviceReason Expected;
    };
    const std::vector<int> allOtherOfBlock25 = {26, 27, 28, 29, 30, 31, 32};
    const Case cases[] = {
        {"sans atout: a card of block 25..32 thrown on the partner's trick",
         SansAtout,
         {27, 5},
         {},
         AdviceReason::PartnerHoldsTrick},
        {"tout atout: the same", ToutAtout, {27, 5}, {}, AdviceReason::PartnerHoldsTrick},
        {"sans atout: block 25..32 fallen is no trump drawn",
         SansAtout,
         {5, 25},
         allOtherOfBlock25,
         AdviceReason::None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        SeatKnowledge knowledge;
        knowledge.Seat = Human;
        GameState& seen = knowledge.Seen;
        GiveHand(seen, Human, test.Hand);
        for (const int code : test.Played)
            seen.PlayedFlag[PlayedFlagIndex(code)] = 1;
        seen.Variant = GameVariant::Coinche;
        seen.SansOrToutAtout = test.Contract;
        seen.TrickHolder = 3;
        seen.TrickBestCard = 3; // the partner's card of block 1..8
        seen.Taker = 2;
        EXPECT_EQ(CardReason(knowledge, RowOf(seen, Human, test.Hand.front()), 60), test.Expected);
    }
}

// The expert's best card and the next one differ in kind: the reason told is the best card's, with
// the best card's points, whichever of the two would have one.
TEST(AdviceReasons, TheBestCardsReasonIsTold) {
    struct Choice {
        int Card;
        double Gain;
    };
    struct Position {
        const char* Name;
        std::vector<int> Hand;
        GameVariant Variant;
        int TrickHolder; // the trick's best card is then a plain ace, 8
        int Taker;
        Choice Best;
        Choice Next;
        AdviceReason Expected;
    };
    const Position positions[] = {
        {"the best is master, the next not",
         {8, 15},
         GameVariant::Individual,
         0,
         2,
         {8, 60},
         {15, 50},
         AdviceReason::CardIsMaster},
        {"the next is master, the best not",
         {8, 15},
         GameVariant::Individual,
         0,
         2,
         {15, 60},
         {8, 50},
         AdviceReason::None},
        {"the best leaves the partner his trick, the next takes it",
         {3, 25},
         GameVariant::Teams,
         3,
         2,
         {3, 60},
         {25, 50},
         AdviceReason::PartnerHoldsTrick},
        {"the best takes the partner's trick, the next leaves it",
         {3, 25},
         GameVariant::Teams,
         3,
         2,
         {25, 60},
         {3, 50},
         AdviceReason::None},
        {"the taker's best brings enough, the next little",
         {3, 25},
         GameVariant::Individual,
         0,
         1,
         {3, 50},
         {25, 10},
         AdviceReason::None},
        {"the taker's best brings little",
         {3, 25},
         GameVariant::Individual,
         0,
         1,
         {25, 10},
         {3, 5},
         AdviceReason::PointsAtRisk},
    };
    for (const Position& position : positions) {
        SCOPED_TRACE(position.Name);
        SeatKnowledge knowledge;
        knowledge.Seat = Human;
        GameState& seen = knowledge.Seen;
        GiveHand(seen, Human, position.Hand);
        seen.Variant = position.Variant;
        seen.TrickHolder = position.TrickHolder;
        if (position.TrickHolder != 0) {
            seen.TrickBestCard = 8;
            seen.PlayedFlag[PlayedFlagIndex(8)] = 1;
        }
        seen.Taker = position.Taker;
        const int best = RowOf(seen, Human, position.Best.Card);
        const int next = RowOf(seen, Human, position.Next.Card);
        ExpertChoice choice{best, position.Best.Gain, position.Next.Gain, 2};
        choice.Best[0] = {best, position.Best.Gain};
        choice.Best[1] = {next, position.Next.Gain};
        EXPECT_EQ(BestCardReason(knowledge, choice), position.Expected);
    }
}

// Choices of equal worth keep the order they were weighed in: the advice names the first of them,
// and "Pourquoi ?" lists it first, then the others best first, equal ones in their order.
TEST(AdviceReasons, ChoicesOfEqualWorthKeepTheirOrder) {
    struct Case {
        const char* Name;
        std::vector<int> Choices;
        std::vector<long long> Totals; // over 10 deals
        int Advised;
        std::vector<int> Listed; // the ranked choices, best first
        double NextBestGain;
    };
    const Case cases[] = {
        {"no tie", {1, 2, 3}, {100, 300, 200}, 2, {2, 3, 1}, 20},
        {"the two first equal", {4, 6, 2}, {300, 300, 100}, 4, {4, 6, 2}, 30},
        {"the two last equal and best", {4, 6, 2}, {100, 300, 300}, 6, {6, 2, 4}, 30},
        {"a tie under the best", {1, 2, 3, 4}, {50, 400, 200, 200}, 2, {2, 3, 4}, 20},
        {"all equal", {5, 1, 7, 3}, {200, 200, 200, 200}, 5, {5, 1, 7}, 20},
        {"two choices, equal", {8, 3}, {-40, -40}, 8, {8, 3}, -4},
    };
    for (const Case& weighed : cases) {
        SCOPED_TRACE(weighed.Name);
        const ExpertChoice choice = BestOf(weighed.Choices, weighed.Totals, 10);
        EXPECT_EQ(choice.Choice, weighed.Advised);
        EXPECT_EQ(choice.Alternatives, static_cast<int>(weighed.Choices.size()));
        EXPECT_DOUBLE_EQ(choice.NextBestGain, weighed.NextBestGain);
        std::vector<int> listed;
        for (std::size_t i = 0; i < weighed.Listed.size(); ++i)
            listed.push_back(choice.Best[i].Choice);
        EXPECT_EQ(listed, weighed.Listed);
        EXPECT_DOUBLE_EQ(choice.Best[0].Gain, choice.Gain);
    }
}

} // namespace
} // namespace quorvane
