#include "variants/teams/TeamPlay.h"
#include "Cards.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "Random.h"
#include "TrickPlay.h"
#include "expert/SeatKnowledge.h"
#include "flow/HandFlow.h"
#include "variants/teams/TeamTricks.h"

#include "HandFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace quorvane {
namespace {

// Play codes used below. Trumps: 25 seven, 26 eight, 27 queen, 28 king, 29 ten, 30 ace, 31 nine,
// 32 jack. Plain blocks 17..24, 9..16 and 1..8: seven, eight, nine, jack, queen, king, ten, ace.

// A team hand under way: `taker` took, `leader` led the first card of `played`, the cards played
// so far in the order played (whole tricks first, then the trick under way). Each trick goes to
// its best card's seat, who leads the next. Returns the seat to play now.
int PlayTeamHand(GameState& state, int taker, int leader, const std::vector<int>& played) {
    state.Variant = GameVariant::Teams;
    state.Taker = taker;
    state.TrickNumber = 1;
    state.TrickPosition = 1;
    int seat = leader;
    for (const int card : played) {
        state.PlayOrder[FirstCardOfTrick(state) + state.TrickPosition - 1] = card;
        state.PlayedBy[card] = seat;
        state.PlayedFlag[PlayedFlagIndex(card)] = 1;
        state.TrumpsFallen += IsTrump(card) ? 1 : 0;
        if (state.TrickPosition == 1 || Beats(card, state.TrickBestCard)) {
            if (state.TrickPosition > 1 && IsTrump(card) && !IsTrump(state.TrickBestCard))
                state.BestBeforeTrump = state.TrickBestCard;
            state.TrickBestCard = card;
            state.TrickHolder = seat;
        }
        seat = NextSeat(seat);
        if (++state.TrickPosition <= SeatCount) continue;
        seat = state.TrickHolder;
        ++state.TrickNumber;
        state.TrickPosition = 1;
        state.TrickBestCard = 0;
        state.BestBeforeTrump = 0;
    }
    state.ComputerTurn = seat - 1;
    return seat;
}

struct Situation {
    const char* What;
    int Seat; // the seat to play
    int Taker;
    int Leader;
    std::vector<int> Played;
    std::vector<int> Hand;
    int Card; // the card the classic team player chooses
};

TEST(TeamCardRow, TestsInTheirOrder) {
    const Situation cases[] = {
        // Leading.
        {"the taker draws with the jack", 1, 1, 1, {}, {32, 27, 24, 3}, 32},
        {"the taker's partner leads the master trump", 3, 1, 3, {}, {32, 24, 2}, 32},
        {"a defender does not lead trumps to the takers", 2, 1, 2, {}, {32, 31, 30, 12, 3}, 3},
        {"no master trump: the taker flushes it low", 2, 2, 2, {}, {29, 27, 25, 24, 3}, 25},
        {"the taker's master ace of trumps", 1, 1, 1, {32, 25, 31, 26}, {30, 27, 16, 10}, 30},
        {"opponents out of trumps: an ace", 1, 1, 1, {32, 1, 31, 2}, {30, 27, 16, 10}, 16},
        {"the partner's suit before an ace", 1, 2, 3, {11, 12, 14, 9}, {24, 17, 10}, 10},
        {"the partner's suit returned with its master", 1, 2, 3, {11, 12, 14, 9}, {24, 16, 10}, 16},
        {"a defender cashes his ace", 1, 2, 1, {}, {24, 17, 1}, 24},
        {"no ace cashed in a suit an opponent trumps", 1, 3, 1, {17, 25, 18, 19, 1, 2, 3, 8}, {24, 9}, 9},
        {"the cheapest plain card, from the longest suit", 1, 2, 1, {}, {23, 17, 18, 9, 12}, 17},
        {"only trumps, the master one", 2, 1, 2, {}, {32, 26}, 32},
        // The partner holds the trick.
        {"last to play on the partner's ace: the ten", 1, 2, 2, {17, 24, 18}, {23, 19, 30}, 23},
        {"the partner's master, nobody able to beat it: the ten", 1, 2, 3, {24, 17}, {23, 19}, 23},
        {"the partner's king may be beaten: the cheapest", 1, 2, 3, {22, 17}, {21, 19}, 19},
        {"the partner's king may be beaten: a master above it", 1, 2, 3, {22, 17}, {24, 19}, 24},
        {"the last may trump: the cheapest", 1, 2, 3, {20, 21, 17, 25, 1, 8, 2, 3, 24, 18}, {23, 19}, 19},
        {"void, the partner's sure trick: a ten", 1, 2, 2, {17, 24, 18}, {30, 15, 9}, 15},
        {"void on the partner's unsure trick: the cheapest plain card", 1, 2, 3, {22, 17}, {30, 15, 9}, 9},
        {"the partner trumped and keeps the trick: charge the ace", 1, 2, 2, {17, 32, 18}, {24, 19}, 24},
        {"the partner's trump lead: the lowest trump allowed", 1, 2, 3, {27, 17}, {31, 29, 25}, 29},
        // An opponent holds the trick.
        {"last to play: the weakest card that wins", 1, 2, 2, {21, 17, 22}, {24, 23, 18}, 23},
        {"last to play, void: the weakest trump that wins", 1, 2, 2, {21, 17, 27}, {31, 30, 28, 9}, 28},
        {"unable to overtrump: the lowest trump", 1, 2, 2, {17, 18, 31}, {30, 26, 9}, 26},
        {"second to play without a master: the cheapest", 1, 2, 4, {17}, {22, 18}, 18},
        {"second to play with the master: it takes", 1, 2, 4, {17}, {24, 18}, 24},
        {"third to play: the weakest card that wins", 1, 2, 3, {17, 20}, {22, 21, 18}, 21},
        {"unable to win: the cheapest card", 1, 2, 2, {24, 17, 18}, {23, 19}, 19},
        {"an opponent's trump lead: the lowest trump above it", 1, 2, 4, {27}, {31, 29, 25}, 29},
    };
    for (const Situation& c : cases) {
        GameState state;
        const int seat = PlayTeamHand(state, c.Taker, c.Leader, c.Played);
        ASSERT_EQ(c.Seat, seat) << c.What;
        GiveHand(state, seat, c.Hand);
        const int row = TeamCardRow(state, seat);
        EXPECT_EQ(c.Card, state.HandTable[row][seat]) << c.What;
    }
}

// A team game dealt by the game's shuffle, completed for `taker`: the declarations compared as
// teams compare them, the opener to lead.
GameState TeamDeal(RandomSource& random, int opener, int taker) {
    GameState state;
    DealShuffledCards(state, random);
    SortFirstCards(state);
    TakeTrumpFromTurnedCard(state);
    state.Variant = GameVariant::Teams;
    state.DealOpener = opener;
    CompleteHand(state, taker);
    return state;
}

// Whole hands dealt by the game's shuffle, each seat in turn the taker and the opener, played by
// the classic team players: every card chosen is one the team rules allow, and the same state
// always gives the same card.
TEST(TeamCardRow, AlwaysALegalCardInRandomHands) {
    constexpr int Deals = 400;
    SeededRandom random(23);
    for (int deal = 0; deal < Deals; ++deal) {
        GameState state = TeamDeal(random, deal % SeatCount + 1, (deal / SeatCount) % SeatCount + 1);
        while (state.TrickNumber <= 8) {
            const int seat = state.ComputerTurn + 1;
            const int row = TeamCardRow(state, seat);
            ASSERT_GE(row, FirstRowOf(seat)) << "deal " << deal;
            ASSERT_LE(row, LastRowOf(seat)) << "deal " << deal;
            ASSERT_NE(0u, TeamPlayableCodes(state, seat) & CodeBit(state.HandTable[row][seat]))
                << "deal " << deal << ", trick " << state.TrickNumber << ", seat " << seat;
            ASSERT_EQ(row, TeamCardRow(state, seat));
            PlayCard(state, row);
        }
    }
}

// In teams both partners of the best declarer score their declarations, and their lines show them:
// an opponent knows the declared cards of each of them, and nothing they do not hold.
TEST(TeamKnowledge, BothPartnersOfTheBestTeamShowTheirDeclaredCards) {
    SeededRandom random(7);
    int checked = 0;
    for (int deal = 0; deal < 2000 && checked < 10; ++deal) {
        const GameState state = TeamDeal(random, 1, 1);
        const int first = DeclarationSum(state, 1) > 0 ? 1 : 2;
        if (DeclarationSum(state, first) == 0 || DeclarationSum(state, PartnerOf(first)) == 0) continue;
        ++checked;
        const int opponent = NextSeat(first);
        const SeatKnowledge knowledge = PlayKnowledge(state, opponent, ClassicSeats);
        for (const int declarer : {first, PartnerOf(first)}) {
            const CodeSet known = knowledge.Known[declarer];
            EXPECT_EQ(known, known & HeldCodes(state, declarer)) << "deal " << deal << ", seat " << declarer;
            // A tierce at least: three cards, which the belote or the turned card alone do not reach
            // for a seat that is not both the taker and the belote's holder.
            EXPECT_GE(std::popcount(known), 3) << "deal " << deal << ", seat " << declarer;
        }
    }
    EXPECT_EQ(10, checked);
}

} // namespace
} // namespace quorvane
