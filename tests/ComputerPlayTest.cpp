#include "ComputerPlay.h"
#include "Cards.h"
#include "TrickPlay.h"

#include "HandFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace quorvane {
namespace {

// Cards played earlier in the hand by the other seats, recorded as the card memory records them.
void Fallen(GameState& state, const std::vector<int>& cards) {
    for (int card : cards) {
        state.PlayedFlag[PlayedFlagIndex(card)] = 1;
        state.TrumpsFallen += IsTrump(card) ? 1 : 0;
    }
}

// The card the rules choose for `seat`.
int CardOf(const GameState& state, int seat) {
    const int row = ComputerCardRow(state, seat);
    EXPECT_GE(row, FirstRowOf(seat));
    EXPECT_LE(row, LastRowOf(seat));
    return state.HandTable[row][seat];
}

// ---- Leading ----

struct LeadCase {
    const char* What;
    std::vector<int> Hand;
    int TrumpsDealt;
    std::vector<int> Fallen;
    int TrickNumber;
    int Card;
};

TEST(ComputerLead, RulesInTheirOrder) {
    const LeadCase cases[] = {
        {"two trumps dealt, the jack leads", {32, 25, 24, 3}, 2, {}, 1, 32},
        {"one trump dealt: no trump drawing", {32, 24, 3}, 1, {}, 1, 24},
        {"every other trump fallen: an ace first", {32, 25, 24, 3}, 2, {26, 27, 28, 29, 30, 31}, 4, 24},
        {"every other trump fallen: the lowest plain card",
         {32, 25, 5, 2},
         2,
         {26, 27, 28, 29, 30, 31},
         4,
         2},
        {"every other trump fallen: the seven before the jack", {32, 25}, 2, {26, 27, 28, 29, 30, 31}, 7, 25},
        {"the jack fell: the nine", {31, 25, 16}, 2, {32}, 2, 31},
        {"the jack fell, one trump dealt: the ace", {31, 16}, 1, {32}, 2, 16},
        {"jack and nine fell: the trump ace", {30, 29, 26, 16}, 3, {32, 31}, 2, 30},
        {"jack and nine fell, two trumps dealt: no ace of trumps", {30, 26, 16}, 2, {32, 31}, 2, 16},
        {"jack, nine and ace fell: the trump ten", {29, 26, 16}, 3, {32, 31, 30}, 3, 29},
        {"ten held, the trump ace still out: a plain ace", {29, 26, 16}, 3, {32, 31}, 3, 16},
        {"no jack or nine, jack out, first trick: an ace", {29, 27, 26, 16}, 3, {}, 1, 16},
        {"no jack or nine, jack out, second trick: an ace", {29, 27, 26, 16}, 3, {}, 2, 16},
        {"no jack or nine, jack out, third trick: the lowest trump", {29, 27, 26, 16}, 3, {}, 3, 26},
        {"three dealt, two played, jack out: still flushes", {26, 16}, 3, {27, 28}, 3, 26},
        {"jack fell, nine out, third trick: the lowest trump", {30, 26, 16}, 3, {32}, 3, 26},
        {"jack and nine fell, third trick: no flushing", {28, 26, 16}, 3, {32, 31}, 3, 16},
        {"aces: 24 first", {24, 16, 8}, 0, {}, 1, 24},
        {"aces: 16 before 8", {16, 8, 1}, 0, {}, 1, 16},
        {"master ten: not 23 while 24 is out", {23, 15, 3}, 0, {16}, 1, 15},
        {"master ten: the block 17..24 first", {23, 15, 3}, 0, {24, 16}, 1, 23},
        {"master ten before a master king", {22, 15, 3}, 0, {24, 23, 16}, 1, 15},
        {"a king is master once its ace and ten fell", {22, 21, 3}, 0, {24, 23}, 1, 22},
        {"a king is not master while the ten is out", {22, 21, 3}, 0, {24}, 1, 3},
        {"the king below a master ten is not master yet", {23, 22}, 0, {24}, 1, 23},
        {"a master seven of 1..8 before the seven of 17..24", {17, 1}, 0, {8, 7, 6, 5, 4, 3, 2}, 5, 1},
        {"lowest plain: seven of 17..24 first", {18, 17, 10, 9, 2, 1}, 0, {}, 1, 17},
        {"lowest plain: the sevens before any eight", {18, 10, 9, 1}, 0, {}, 1, 9},
        {"lowest plain: a ten last", {23, 7, 6}, 0, {}, 1, 6},
        {"only low trumps, jack out, first trick: the lowest", {28, 26, 25}, 3, {}, 1, 25},
    };
    for (int seat = 1; seat <= 4; ++seat)
        for (const LeadCase& c : cases) {
            GameState state;
            GiveHand(state, seat, c.Hand);
            Fallen(state, c.Fallen);
            state.TrumpCount[seat] = c.TrumpsDealt;
            state.TrickNumber = c.TrickNumber;
            state.TrickPosition = 1;
            state.ComputerTurn = seat - 1;
            EXPECT_EQ(c.Card, CardOf(state, seat)) << c.What << ", seat " << seat;
        }
}

// ---- Following a trick that holds a trump ----

struct FollowCase {
    const char* What;
    int Best;        // TrickBestCard
    int BeforeTrump; // BestBeforeTrump
    std::vector<int> Hand;
    int Card;
};

TEST(ComputerFollow, TrumpedTrickAndTrumpLead) {
    const FollowCase cases[] = {
        {"trumped: the lowest card of the led suit, not its ace", 28, 21, {31, 24, 20}, 20},
        {"trumped: the lowest over-trump", 28, 21, {30, 26, 12}, 30},
        {"trumped: under-trump rather than discard", 28, 21, {26, 25, 12}, 25},
        {"trumped: discard the lower of two sevens and nines", 28, 21, {9, 3}, 3},
        {"trumped: a ten before an ace", 28, 21, {16, 15, 8}, 15},
        {"trumped: a jack before a queen", 28, 21, {13, 4}, 4},
        {"trumped in 9..16: follows 9..16", 29, 13, {16, 10, 2}, 10},
        {"trumped in 1..8: follows 1..8", 25, 7, {26, 8, 23}, 8},
        {"trump led: the lowest higher trump", 29, 0, {32, 31, 25}, 31},
        {"trump led: a lower trump", 29, 0, {26, 25, 3}, 25},
        {"trump led: the cheapest plain card", 29, 0, {24, 15, 10}, 10},
        {"trump led: an ace last", 29, 0, {24, 23}, 23},
        {"trump led: of two aces the lower code", 29, 0, {24, 8}, 8},
    };
    for (int seat = 1; seat <= 4; ++seat)
        for (const FollowCase& c : cases) {
            GameState state;
            GiveHand(state, seat, c.Hand);
            state.TrickPosition = 3;
            state.TrickBestCard = c.Best;
            state.BestBeforeTrump = c.BeforeTrump;
            state.ComputerTurn = seat - 1;
            EXPECT_EQ(c.Card, CardOf(state, seat)) << c.What << ", seat " << seat;
        }
}

// ---- Following a plain-suit trick not yet trumped ----

// Cards of the led block by offset 0..7 (7, 8, 9, J, Q, K, 10, A); codes above 24 are trumps.
struct BestCardCase {
    const char* What;
    int Best;
    std::vector<int> Hand;
    std::vector<int> Fallen;
    int Card;
};

constexpr int Seven = 0, Eight = 1, Nine = 2, Jack = 3, Queen = 4, King = 5, Ten = 6, Ace = 7;

TEST(ComputerFollow, ByTheBestCardInEveryPlainBlock) {
    const BestCardCase cases[] = {
        {"ace best: the lowest below", Ace, {Ten, Eight}, {}, Eight},
        {"ace best: the ten as the only card", Ace, {Ten}, {}, Ten},
        {"ten best: the ace takes", Ten, {Ace, Seven}, {}, Ace},
        {"ten best: the lowest below", Ten, {King, Nine}, {}, Nine},
        {"king best, ace out: under", King, {Ten, Nine}, {}, Nine},
        {"king best, ace fallen: the master ten", King, {Ten, Nine}, {Ace}, Ten},
        {"king best: forced over with the ten", King, {Ten}, {}, Ten},
        {"queen best: the ace, strongest master", Queen, {Ace, Ten}, {}, Ace},
        {"queen best, ace fallen: the ten", Queen, {Ten, King}, {Ace}, Ten},
        {"queen best, ace fallen: the king not master", Queen, {King, Jack}, {Ace}, Jack},
        {"queen best, ace and ten fallen: the master king", Queen, {King, Jack}, {Ace, Ten}, King},
        {"jack best, ace, ten, king fallen: the master queen", Jack, {Queen, Seven}, {Ace, Ten, King}, Queen},
        {"jack best, only higher cards: the lowest of them", Jack, {Ten, King, Queen}, {}, Queen},
        {"nine best, four above fallen: the master jack", Nine, {Jack, Eight}, {Ace, Ten, King, Queen}, Jack},
        {"nine best: the eight under", Nine, {Jack, Eight}, {Ace, Ten, King}, Eight},
        {"eight best, five above fallen: the master nine",
         Eight,
         {Nine, Seven},
         {Ace, Ten, King, Queen, Jack},
         Nine},
        {"eight best: the seven under", Eight, {Nine, Seven}, {Ace, Ten, King, Queen}, Seven},
        {"seven best: the lowest goes over", Seven, {Jack, Eight}, {}, Eight},
        {"seven best: a master jack first", Seven, {Jack, Eight}, {Ace, Ten, King, Queen}, Jack},
        {"seven best: the master eight", Seven, {Eight}, {Ace, Ten, King, Queen, Jack, Nine}, Eight},
        {"void: the lowest trump", Queen, {30, 26}, {}, 26},
        {"void: trumps whatever the trick", Ace, {32}, {}, 32},
    };
    for (int start : {17, 9, 1}) {
        const auto code = [start](int card) { return card > 24 ? card : start + card; };
        for (int seat = 1; seat <= 4; ++seat)
            for (const BestCardCase& c : cases) {
                GameState state;
                std::vector<int> hand;
                for (int card : c.Hand)
                    hand.push_back(code(card));
                GiveHand(state, seat, hand);
                for (int card : c.Fallen)
                    Fallen(state, {code(card)});
                state.TrickPosition = 2;
                state.TrickBestCard = code(c.Best);
                state.ComputerTurn = seat - 1;
                EXPECT_EQ(code(c.Card), CardOf(state, seat))
                    << c.What << ", block " << start << ", seat " << seat;
            }
    }
}

TEST(ComputerFollow, DiscardWithoutTheLedSuitOrATrump) {
    const FollowCase cases[] = {
        {"two cards of no points: the lower code", 21, 0, {12, 3}, 3},
        {"two aces and a ten: the ten", 21, 0, {16, 15, 8}, 15},
        {"a jack before a king", 13, 0, {22, 4}, 4},
        {"a queen before a king of a lower code", 21, 0, {13, 6}, 13},
        {"of two equal cards the lower code", 5, 0, {22, 14}, 14},
    };
    for (const FollowCase& c : cases) {
        GameState state;
        GiveHand(state, 2, c.Hand);
        state.TrickPosition = 4;
        state.TrickBestCard = c.Best;
        state.ComputerTurn = 1;
        EXPECT_EQ(c.Card, CardOf(state, 2)) << c.What;
    }
}

TEST(ComputerFollow, TheSameCardWhateverThePositionAndTheHolder) {
    GameState state;
    GiveHand(state, 4, {23, 22, 19, 12});
    state.TrickBestCard = 21;
    for (int position = 2; position <= 4; ++position)
        for (int holder = 1; holder <= 3; ++holder) {
            state.TrickPosition = position;
            state.TrickHolder = holder;
            EXPECT_EQ(19, CardOf(state, 4)) << "position " << position << ", holder " << holder;
        }
}

} // namespace
} // namespace quorvane
