// The reason "Pourquoi ?" gives for the expert's card, from what the seat saw: situations of a
// hand (play codes: plain blocks 7 8 9 J Q K 10 A ascending, trumps 25..32).
#include "expert/AdviceReasons.h"
#include "HandFixture.h"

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
        seen.Taker = situation.Taker;
        const int row = RowOf(seen, Human, situation.Hand.front());
        EXPECT_EQ(CardReason(knowledge, row, situation.Gain), situation.Expected);
    }
}

} // namespace
} // namespace quorvane
