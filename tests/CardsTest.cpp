#include "Cards.h"
#include "GameState.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane {
namespace {

// The suits in the play blocks 25..32, 17..24, 9..16, 1..8 for each trump suit.
TEST(Cards, RenumberingPutsEverySuitInItsBlock) {
    const int BlockSuits[5][4] = {{}, {1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}};
    for (int trump = 1; trump <= 4; ++trump) {
        std::set<int> codes;
        int points = 0;
        for (int deal = 1; deal <= 32; ++deal) {
            const int play = PlayCodeOf(deal, trump);
            codes.insert(play);
            points += PointsOf(deal, trump);
            const int block = 3 - BlockBaseOf(play) / 8; // 0 for 25..32 .. 3 for 1..8
            EXPECT_EQ(BlockSuits[trump][block], SuitOfDealCode(deal))
                << "trump " << trump << " deal " << deal;
        }
        EXPECT_EQ(32u, codes.size());
        EXPECT_EQ(152, points);
    }
}

TEST(Cards, TrumpAndPlainOrdersAndPoints) {
    // Trump Coeur: 7, 8, Q, K, 10, A, 9, J at 25..32; Carreau 7, 8, 9, J, Q, K, 10, A at 17..24.
    const int TrumpDealCodes[8] = {8, 7, 3, 2, 5, 1, 6, 4};
    const int TrumpPointsInOrder[8] = {0, 0, 3, 4, 10, 11, 14, 20};
    const int PlainDealCodes[8] = {16, 15, 14, 12, 11, 10, 13, 9};
    const int PlainPointsInOrder[8] = {0, 0, 0, 2, 3, 4, 10, 11};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(25 + i, PlayCodeOf(TrumpDealCodes[i], Coeur));
        EXPECT_EQ(TrumpPointsInOrder[i], PointsOf(TrumpDealCodes[i], Coeur));
        EXPECT_EQ(17 + i, PlayCodeOf(PlainDealCodes[i], Coeur));
        EXPECT_EQ(PlainPointsInOrder[i], PointsOf(PlainDealCodes[i], Coeur));
    }
}

TEST(Cards, SequenceKeysUnderPique) {
    EXPECT_EQ(32, PlayCodeOf(20, Pique)); // Pique jack
    EXPECT_EQ(20, SequenceKeyOf(20, Pique));
    EXPECT_EQ(16, PlayCodeOf(1, Pique)); // Coeur ace, second suit after Pique
    EXPECT_EQ(30, SequenceKeyOf(1, Pique));
    EXPECT_EQ(17, PlayCodeOf(32, Pique)); // Trefle 7
    EXPECT_EQ(3, SequenceKeyOf(32, Pique));
}

TEST(Cards, TrickWinningRule) {
    EXPECT_TRUE(Beats(21, 19));  // higher in the led block
    EXPECT_FALSE(Beats(19, 21)); // lower in the led block
    EXPECT_FALSE(Beats(16, 19)); // another plain block never wins
    EXPECT_TRUE(Beats(25, 24));  // the lowest trump beats a plain ace
    EXPECT_TRUE(Beats(31, 30));  // a higher trump
    EXPECT_FALSE(Beats(24, 25)); // a plain card never beats a trump
}

TEST(Cards, EveryPlayCodeHasItsOwnPlayedFlag) {
    std::set<int> indices;
    for (int code = 1; code <= 32; ++code)
        indices.insert(PlayedFlagIndex(code));
    EXPECT_EQ(32u, indices.size());
    EXPECT_EQ(0, PlayedFlagIndex(32));
    EXPECT_EQ(1, PlayedFlagIndex(31));
    EXPECT_EQ(2 + 0 + 1, PlayedFlagIndex(16));             // ace of 9..16: row A, column 9..16
    EXPECT_EQ(2 + 4 * 7 + 3, PlayedFlagIndex(25));         // trump seven: row 7, trump column
    EXPECT_EQ(indices.end(), indices.find(2 + 4 * 3 + 3)); // the J row's trump cell is never used
    EXPECT_EQ(indices.end(), indices.find(2 + 4 * 5 + 3)); // nor the 9 row's
}

TEST(Cards, SetsOfCodes) {
    const struct {
        int Low;
        int High;
        CodeSet Codes;
    } ranges[] = {
        {1, 32, 0xFFFFFFFFu}, {25, 32, 0xFF000000u},
        {1, 8, 0xFFu},        {9, 9, 0x100u},
        {33, 32, 0},          {1, 0, 0},
        {20, 19, 0},          {0, 1, 1u},
        {1, -1, 0},           {34, 33, 0},
        {0, 33, 0xFFFFFFFFu},
    };
    for (const auto& r : ranges)
        EXPECT_EQ(r.Codes, CodesBetween(r.Low, r.High)) << r.Low << ".." << r.High;
    EXPECT_EQ(0u, CodeBit(0)); // an empty row holds no card
    EXPECT_EQ(0x80000000u, CodeBit(32));
    EXPECT_EQ(0, LowestCode(0));
    EXPECT_EQ(0, HighestCode(0));
    const CodeSet hand = CodeBit(3) | CodeBit(17) | CodeBit(32);
    EXPECT_EQ(3, LowestCode(hand));
    EXPECT_EQ(32, HighestCode(hand));
}

} // namespace
} // namespace quorvane
