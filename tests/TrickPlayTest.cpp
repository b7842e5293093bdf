// The human's legal cards and the card memory.
#include "TrickPlay.h"

#include "Cards.h"
#include "HandFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// ---- The human's legal cards ----

struct LegalityCase {
    const char* What;
    int Led;  // LedCard
    int High; // TrickHighCode
    std::vector<int> Hand;
    int Card;
    bool Allowed;
    Refusal Rule = Refusal::None; // the rule that refuses the card, told to the player
};

// Whether the card is allowed; the rule that refuses it must be told exactly for refused cards.
bool Allowed(const LegalityCase& c) {
    GameState state;
    GiveHand(state, Human, c.Hand);
    state.LedCard = c.Led;
    state.TrickHighCode = c.High;
    const int row = RowOf(state, Human, c.Card);
    EXPECT_EQ(c.Rule, HumanRefusal(state, row)) << c.What;
    return HumanMayPlay(state, row);
}

TEST(HumanMayPlay, TrumpLed) {
    const LegalityCase cases[] = {
        {"above every trump on the trick", 27, 30, {31, 26}, 31, true},
        {"below the best trump while holding one above it", 27, 30, {31, 26}, 26, false, Refusal::GoAbove},
        {"between the led and the best trump, nothing above", 27, 30, {29, 26, 5}, 29, true},
        {"below the led trump while holding one above it",
         27,
         30,
         {29, 26, 5},
         26,
         false,
         Refusal::GoAboveLed},
        {"a plain card while holding a trump", 27, 30, {29, 26, 5}, 5, false, Refusal::FollowTrump},
        {"below the led trump, nothing above it", 27, 27, {26, 12}, 26, true},
        {"a plain card without a trump", 27, 30, {12, 3}, 12, true},
        {"the lead passes through the human's own trump", 26, 26, {32, 25}, 25, false, Refusal::GoAbove},
    };
    for (const LegalityCase& c : cases)
        EXPECT_EQ(c.Allowed, Allowed(c)) << c.What;
}

// The same obligations whichever plain block is led, and from whichever other plain suit the
// human discards.
std::vector<LegalityCase> PlainLedCases(int ledStart, int other) {
    const int led = ledStart + 3; // a computer led the jack
    const int suit = ledStart + 5;
    const int discard = other + 2;
    return {
        {"follows suit", led, led, {suit, 26, discard}, suit, true},
        {"trumps while holding the led suit", led, led, {suit, 26, discard}, 26, false, Refusal::FollowSuit},
        {"discards while holding the led suit",
         led,
         led,
         {suit, 26, discard},
         discard,
         false,
         Refusal::FollowSuit},
        {"discards while holding the led suit, no trump",
         led,
         led,
         {suit, discard},
         discard,
         false,
         Refusal::FollowSuit},
        {"any trump while nobody trumped", led, led, {30, 26, discard}, 26, true},
        {"discards while holding a trump", led, led, {30, 26, discard}, discard, false, Refusal::Trump},
        {"over-trumps a computer's trump", led, 28, {31, 26}, 31, true},
        {"under-trumps while able to over-trump", led, 28, {31, 26}, 26, false, Refusal::GoAbove},
        {"under-trumps, unable to over-trump", led, 28, {27, 26, discard}, 26, true},
        {"discards after a computer trumped, holding a trump",
         led,
         28,
         {27, 26, discard},
         discard,
         false,
         Refusal::Trump},
        {"discards without the suit or a trump", led, 28, {discard, other + 7}, other + 7, true},
    };
}

TEST(HumanMayPlay, PlainSuitLedInEveryBlock) {
    for (int ledStart : {17, 9, 1})
        for (int other : {17, 9, 1}) {
            if (other == ledStart) continue;
            for (const LegalityCase& c : PlainLedCases(ledStart, other))
                EXPECT_EQ(c.Allowed, Allowed(c))
                    << c.What << ", led block " << ledStart << ", other " << other;
        }
}

TEST(HumanMayPlay, LeadingAndEmptyRows) {
    GameState state;
    GiveHand(state, Human, {31, 24, 3});
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(HumanMayPlay(state, row)) << "the human leads: row " << row;
    EXPECT_FALSE(HumanMayPlay(state, 4)) << "an empty row";
    state.LedCard = 20;
    state.TrickHighCode = 20;
    state.HandTable[2][Human] = 0; // the ace 24 was played
    EXPECT_FALSE(HumanMayPlay(state, 2));
    EXPECT_TRUE(HumanMayPlay(state, 1)) << "without the led suit any trump";
    const RowList accepted = AcceptedRows(state);
    EXPECT_EQ((std::vector<int>{1}), std::vector<int>(accepted.begin(), accepted.end()))
        << "the trump only: the empty row and the refused plain card are left out";
}

// ---- Card memory ----

TEST(NoteCardPlayed, FlagsByFaceAndTrumpsFallen) {
    struct Case {
        int Card;
        int FlagIndex; // 0 trump J, 1 trump 9, then 2 + 4 x face row (A K Q J 10 9 8 7) + column
        int TrumpsFallen;
    };
    const Case cases[] = {
        {32, 0, 1},             // the trump jack's own flag
        {31, 1, 1},             // the trump nine's own flag
        {16, 2 + 0 * 4 + 1, 0}, // ace of 9..16
        {30, 2 + 0 * 4 + 3, 1}, // trump ace
        {23, 2 + 4 * 4 + 0, 0}, // ten of 17..24
        {4, 2 + 3 * 4 + 2, 0},  // jack of 1..8
        {25, 2 + 7 * 4 + 3, 1}, // trump seven
    };
    for (const Case& c : cases) {
        GameState state;
        GiveHand(state, 3, {c.Card});
        state.ComputerTurn = 2;
        state.CardIndex = FirstRowOf(3);
        NoteCardPlayed(state);
        PlayedFlags expected{};
        expected[c.FlagIndex] = 1;
        EXPECT_EQ(expected, state.PlayedFlag) << "card " << c.Card;
        EXPECT_EQ(c.TrumpsFallen, state.TrumpsFallen) << "card " << c.Card;
        EXPECT_TRUE(HasFallen(state, c.Card));
        EXPECT_EQ(CodeBit(c.Card), FallenCodes(state)) << "card " << c.Card;
    }
}

TEST(NoteCardPlayed, AWholeHandAndAnEmptyRow) {
    GameState state;
    for (int seat = 1; seat <= 4; ++seat)
        GiveHand(state, seat,
                 {8 * seat, 8 * seat - 1, 8 * seat - 2, 8 * seat - 3, 8 * seat - 4, 8 * seat - 5,
                  8 * seat - 6, 8 * seat - 7});
    for (int seat = 1; seat <= 4; ++seat)
        for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row) {
            state.ComputerTurn = seat - 1;
            state.CardIndex = row;
            NoteCardPlayed(state);
        }
    EXPECT_EQ(8, state.TrumpsFallen);
    for (int code = 1; code <= 32; ++code)
        EXPECT_TRUE(HasFallen(state, code)) << code;
    EXPECT_EQ(CodesBetween(1, 32), FallenCodes(state));
    EXPECT_EQ(0, state.PlayedFlag[2 + 4 * 3 + 3]) << "the jack row's trump cell is never set";
    EXPECT_EQ(0, state.PlayedFlag[2 + 4 * 5 + 3]) << "the nine row's trump cell is never set";

    GameState empty;
    empty.CardIndex = 1;
    NoteCardPlayed(empty);
    EXPECT_EQ(PlayedFlags{}, empty.PlayedFlag);
    EXPECT_EQ(0, empty.TrumpsFallen);
    EXPECT_EQ(0u, FallenCodes(empty));
}

} // namespace
} // namespace quorvane
