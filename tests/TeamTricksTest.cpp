// The cards a seat may play in the team game, and the rule told for a refused card.
#include "variants/teams/TeamTricks.h"

#include "Cards.h"
#include "HandFixture.h"
#include "variants/VariantRules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// Play codes: trumps 25..32 are 7, 8, Q, K, 10, A, 9, J; the plain blocks 17..24, 9..16 and 1..8
// each 7, 8, 9, J, Q, K, 10, A.
struct TrickCase {
    const char* What;
    int Seat;               // the seat to play
    std::vector<int> Trick; // the cards already on the trick, the led card first
    std::vector<int> Hand;
    std::vector<std::pair<int, Refusal>> Refused; // the cards of Hand refused, and why; the rest are allowed
};

// The first trick of a hand with `c.Trick` on it, played by the seats before `c.Seat`, and the seat's
// cards; the trick's holder as the hand flow leaves it.
GameState TrickBefore(const TrickCase& c) {
    GameState state;
    state.Variant = GameVariant::Teams;
    state.TrickNumber = 1;
    state.TrickPosition = static_cast<int>(c.Trick.size()) + 1;
    GiveHand(state, c.Seat, c.Hand);
    int seat = (c.Seat + 3 * static_cast<int>(c.Trick.size()) - 1) % SeatCount + 1; // the leader
    for (std::size_t i = 0; i < c.Trick.size(); ++i, seat = NextSeat(seat)) {
        const int card = c.Trick[i];
        state.PlayOrder[i + 1] = card;
        state.PlayedBy[card] = seat;
        if (i == 0 || Beats(card, state.TrickBestCard)) {
            state.TrickBestCard = card;
            state.TrickHolder = seat;
        }
    }
    return state;
}

std::vector<int> CodesOf(CodeSet codes) {
    std::vector<int> list;
    for (int code = 32; code >= 1; --code)
        if ((codes & CodeBit(code)) != 0) list.push_back(code);
    return list;
}

Refusal ExpectedRefusal(const TrickCase& c, int card) {
    for (const auto& [refused, rule] : c.Refused)
        if (refused == card) return rule;
    return Refusal::None;
}

void ExpectAllowedAndRefused(const TrickCase& c) {
    SCOPED_TRACE(c.What);
    const GameState state = TrickBefore(c);
    CodeSet allowed = 0;
    for (const int card : c.Hand)
        if (ExpectedRefusal(c, card) == Refusal::None) allowed |= CodeBit(card);
    EXPECT_EQ(CodesOf(RulesOf(state).PlayableCodes(state, c.Seat)), CodesOf(allowed));
    for (const int card : c.Hand) {
        SCOPED_TRACE("card " + std::to_string(card));
        EXPECT_EQ(TeamRefusal(state, c.Seat, card), ExpectedRefusal(c, card));
        if (c.Seat != Human) continue;
        EXPECT_EQ(RulesOf(state).HumanRefusal(state, RowOf(state, Human, card)), ExpectedRefusal(c, card));
    }
    if (c.Seat == Human) {
        EXPECT_EQ(CodesOf(RulesOf(state).HumanPlayableCodes(state)), CodesOf(allowed));
    }
}

TEST(TeamPlayableCodes, Leading) {
    ExpectAllowedAndRefused({"the leader plays anything", 1, {}, {31, 24, 12, 3}, {}});
}

TEST(TeamPlayableCodes, TrumpLed) {
    const TrickCase cases[] = {
        {"above the best trump, even over the partner's",
         1,
         {27, 30, 25}, // CESAR leads the queen, MARIUS the ace, PANISSE the 7
         {31, 28, 5},
         {{28, Refusal::GoAbove}, {5, Refusal::FollowTrump}}},
        {"no trump above the best: any trump", 1, {32}, {31, 26, 12}, {{12, Refusal::FollowTrump}}},
        {"no trump at all: any card", 1, {29}, {20, 12, 3}, {}},
        {"second seat, holding the only higher trump",
         3,
         {28},
         {29, 26, 17},
         {{26, Refusal::GoAbove}, {17, Refusal::FollowTrump}}},
    };
    for (const TrickCase& c : cases)
        ExpectAllowedAndRefused(c);
}

TEST(TeamPlayableCodes, PlainSuitLed) {
    const TrickCase cases[] = {
        {"follows suit, any card of it after an opponent's trump",
         1,
         {20, 26}, // MARIUS leads, PANISSE trumps
         {23, 18, 30, 5},
         {{30, Refusal::FollowSuit}, {5, Refusal::FollowSuit}}},
        {"void, the partner holds with the suit: anything", 1, {24, 18}, {31, 26, 12, 5}, {}},
        {"void, the partner holds with a trump: no need to overtrump him",
         1,
         {20, 30, 26}, // MARIUS trumps with the ace, PANISSE underneath
         {31, 25, 5},
         {}},
        {"void, an opponent holds, nobody trumped: any trump",
         1,
         {18, 22}, // PANISSE's jack above MARIUS's 8
         {31, 25, 5},
         {{5, Refusal::Trump}}},
        {"void, an opponent trumped, overtrump possible",
         1,
         {20, 23, 28},
         {30, 26, 5},
         {{26, Refusal::GoAbove}, {5, Refusal::GoAbove}}},
        {"void, an opponent trumped, no higher trump: a lower one (pisser)",
         1,
         {20, 23, 31},
         {30, 26, 5},
         {{5, Refusal::UnderTrump}}},
        {"the partner's trump overtrumped by an opponent: go above the opponent",
         1,
         {20, 27, 29}, // MARIUS trumps with the queen, PANISSE overtrumps with the 10
         {30, 28, 26, 5},
         {{28, Refusal::GoAbove}, {26, Refusal::GoAbove}, {5, Refusal::GoAbove}}},
        {"void and no trump: anything", 1, {20, 23, 31}, {12, 3}, {}},
        {"PANISSE void, CESAR his partner holds: anything", 4, {9, 16, 10}, {25, 3}, {}},
        {"PANISSE void, MARIUS holds: he must trump", 4, {12, 16}, {25, 3}, {{3, Refusal::Trump}}},
    };
    for (const TrickCase& c : cases)
        ExpectAllowedAndRefused(c);
}

} // namespace
} // namespace quorvane
