// The shuffle's deal pattern, the sorts, the good-card counts and computer bids, the completion of
// the deal and the renumbering for the trump.
#include "DealAndBidding.h"
#include "Cards.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace quorvane {
namespace {

// The card drawn as draw 1..32: the five first cards are in DealCards, the reserve in CardPoints.
int DrawnCard(const GameState& state, int draw) {
    const int seat = (draw - 1) / 8 + 1;
    const bool firstCard = draw <= FirstRowOf(seat) + 4;
    return firstCard ? state.DealCards[draw][seat] : state.CardPoints[draw][seat];
}

// A completed deal of mixed suits: draw k gives deal code (5k mod 32) + 1.
GameState MixedDeal(int taker) {
    GameState state;
    for (int draw = 1; draw <= 32; ++draw)
        PlaceDrawnCard(state, draw, 5 * draw % 32 + 1);
    CompleteDeal(state, taker);
    return state;
}

// Every deal code 1..32 once in the seats' own cells of DealCards, nothing elsewhere.
void ExpectEveryCardOnce(const GameState& state) {
    std::multiset<int> codes;
    for (int row = 1; row <= 32; ++row)
        for (int seat = 1; seat <= 4; ++seat) {
            const bool own = row >= FirstRowOf(seat) && row <= LastRowOf(seat);
            if (own)
                codes.insert(state.DealCards[row][seat]);
            else
                EXPECT_EQ(0, state.DealCards[row][seat]) << "row " << row << " seat " << seat;
        }
    std::multiset<int> all;
    for (int code = 1; code <= 32; ++code)
        all.insert(code);
    EXPECT_EQ(all, codes);
}

TEST(Shuffle, DealsFiveCardsAndThreeReservePerSeatInDrawOrder) {
    DrawOrder draws{};
    for (int draw = 1; draw <= 32; ++draw)
        draws[draw - 1] = 33 - draw;
    FakeTable table;
    ScriptedRandom random({draws});
    Engine engine(table, random);
    EngineTestAccess::ShuffleAndDeal(engine);
    const GameState& state = engine.State;

    for (int seat = 1; seat <= 4; ++seat)
        for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row) {
            const bool firstCard = row <= FirstRowOf(seat) + 4;
            EXPECT_EQ(firstCard ? 33 - row : 0, state.DealCards[row][seat]) << "row " << row;
            EXPECT_EQ(firstCard ? 0 : 33 - row, state.CardPoints[row][seat]) << "row " << row;
        }
    EXPECT_EQ(1, state.TurnedCard);
    EXPECT_EQ(state.TurnedCard, state.CardPoints[32][4]);
    for (int code = 1; code <= 32; ++code)
        EXPECT_EQ(1, state.DealtFlag[code]);
    EXPECT_EQ(0, state.CardIndex);
}

TEST(Shuffle, DrawsAgainWhenTheCardIsAlreadyDealt) {
    DrawOrder twice{}; // 1, 1, 2, 2, ... 16, 16
    DrawOrder rest{};  // 17 .. 32, then draws that are never needed
    for (int i = 0; i < 32; ++i) {
        twice[i] = i / 2 + 1;
        rest[i] = i < 16 ? 17 + i : 1;
    }
    FakeTable table;
    ScriptedRandom random({twice, rest});
    Engine engine(table, random);
    EngineTestAccess::ShuffleAndDeal(engine);

    for (int draw = 1; draw <= 32; ++draw)
        EXPECT_EQ(draw, DrawnCard(engine.State, draw)) << "draw " << draw;
    EXPECT_EQ(32, engine.State.TurnedCard);
    EXPECT_TRUE(random.HasDealLeft());
}

TEST(Sorting, FirstCardsAscendingPerSeat) {
    GameState state;
    // Coeur 7, Trefle A, Coeur A, Pique 9, Carreau K for the human; another hand for MARIUS.
    const int human[5] = {8, 25, 1, 22, 10};
    const int marius[5] = {32, 17, 16, 2, 9};
    for (int i = 0; i < 5; ++i) {
        state.DealCards[1 + i][1] = human[i];
        state.DealCards[17 + i][3] = marius[i];
    }
    state.CardPoints[6][1] = 3; // the reserve stays where it is
    SortFirstCards(state);

    const int humanSorted[5] = {1, 8, 10, 22, 25};
    const int mariusSorted[5] = {2, 9, 16, 17, 32};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(humanSorted[i], state.DealCards[1 + i][1]);
        EXPECT_EQ(mariusSorted[i], state.DealCards[17 + i][3]);
    }
    EXPECT_EQ(0, state.DealCards[6][1]);
    EXPECT_EQ(3, state.CardPoints[6][1]);
}

TEST(Sorting, EightDealtCardsAscendingPerSeat) {
    GameState state = MixedDeal(2);
    SortDealtCards(state);
    ExpectEveryCardOnce(state);
    for (int seat = 1; seat <= 4; ++seat)
        for (int row = FirstRowOf(seat); row < LastRowOf(seat); ++row)
            EXPECT_LT(state.DealCards[row][seat], state.DealCards[row + 1][seat]) << "seat " << seat;
}

TEST(TurnedCard, GivesTheTrumpSuit) {
    const struct {
        int turned;
        int suit;
    } cases[] = {{1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {24, 3}, {25, 4}, {32, 4}};
    for (const auto& c : cases) {
        GameState state;
        state.TurnedCard = c.turned;
        TakeTrumpFromTurnedCard(state);
        EXPECT_EQ(c.suit, state.TrumpSuit) << "turned " << c.turned;
        EXPECT_EQ(c.suit, state.TurnedSuit) << "turned " << c.turned;
    }
}

TEST(TurnedCard, CountsGoodCardsOfItsSuitAndComputersTakeWithTwo) {
    GameState state;
    // Coeur turned (Coeur 10). Good cards are the A, K, Q, J, 10 and 9; the 8 and 7 do not count.
    const int hands[5][5] = {{},
                             {2, 3, 17, 25, 26},   // human: Coeur K, Q
                             {4, 6, 7, 20, 30},    // CESAR: Coeur J, 9 and 8
                             {8, 12, 13, 14, 21},  // MARIUS: Coeur 7 only
                             {1, 15, 16, 23, 24}}; // PANISSE: Coeur A
    for (int seat = 1; seat <= 4; ++seat)
        for (int i = 0; i < 5; ++i)
            state.DealCards[FirstRowOf(seat) + i][seat] = hands[seat][i];
    state.TurnedCard = 5; // in the reserve: counted for nobody
    state.CardPoints[32][4] = 5;
    TakeTrumpFromTurnedCard(state);

    const int expected[5] = {0, 2, 2, 0, 1};
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(expected[seat], state.GoodCardCount[Coeur][seat]) << "seat " << seat;
        for (int suit = 2; suit <= 4; ++suit)
            EXPECT_EQ(0, state.GoodCardCount[suit][seat]);
    }
    EXPECT_TRUE(ComputerTakesTurnedCard(state, 2));
    EXPECT_FALSE(ComputerTakesTurnedCard(state, 3));
    EXPECT_FALSE(ComputerTakesTurnedCard(state, 4));
}

// The counts of the second round: those of the first round plus every suit counted once more.
int SecondRoundSuitOf(const int (&hand)[5], int turned) {
    GameState state;
    for (int i = 0; i < 5; ++i)
        state.DealCards[9 + i][2] = hand[i];
    state.TurnedCard = turned;
    TakeTrumpFromTurnedCard(state);
    for (int suit = 1; suit <= 4; ++suit)
        CountGoodCards(state, suit);
    return ComputerSecondRoundSuit(state, 2);
}

TEST(SecondRound, ComputerNamesTheFirstSuitWithThreeGoodCards) {
    // Coeur A, Coeur 10, Pique K, Pique Q, Pique 9 with Trefle turned: Pique (3), not Coeur (2).
    EXPECT_EQ(Pique, SecondRoundSuitOf({1, 5, 18, 19, 22}, 32));
    // Coeur turned; Carreau 9, 8, 7 make one good card only.
    EXPECT_EQ(0, SecondRoundSuitOf({14, 15, 16, 17, 25}, 8));
    // Coeur A held and Coeur turned: counted twice it makes 2, never enough to name the turned suit.
    EXPECT_EQ(0, SecondRoundSuitOf({1, 14, 15, 16, 32}, 8));
    // Trefle A, K, 9 and Coeur turned.
    EXPECT_EQ(Trefle, SecondRoundSuitOf({25, 26, 30, 8, 16}, 7));

    GameState state;
    state.GoodCardCount[Carreau][3] = 3;
    state.GoodCardCount[Trefle][3] = 3;
    EXPECT_EQ(Carreau, ComputerSecondRoundSuit(state, 3)); // the lower suit number first
    EXPECT_EQ(0, ComputerSecondRoundSuit(state, 2));
}

TEST(CompleteDeal, TakerGetsTheTurnedCardAndSeat4HisLastReserveCard) {
    // Draw k gives deal code k, so the turned card is 32 and each reserve cell holds its row.
    const struct {
        int taker;
        int takerRow;
    } cases[] = {{1, 8}, {2, 16}, {3, 24}, {4, 32}};
    for (const auto& c : cases) {
        GameState state;
        for (int draw = 1; draw <= 32; ++draw)
            PlaceDrawnCard(state, draw, draw);
        CompleteDeal(state, c.taker);

        EXPECT_EQ(32, state.DealCards[c.takerRow][c.taker]) << "taker " << c.taker;
        EXPECT_EQ(c.takerRow, state.DealCards[32][4]) << "taker " << c.taker;
        for (int seat = 1; seat <= 4; ++seat)
            for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row)
                if (row != c.takerRow && row != 32) {
                    EXPECT_EQ(row, state.DealCards[row][seat]) << "taker " << c.taker << " row " << row;
                }
        ExpectEveryCardOnce(state);
    }
}

TEST(Renumbering, EveryCellGetsItsPlayCodePointsKeyAndPicture) {
    for (int trump = 1; trump <= 4; ++trump) {
        GameState state = MixedDeal(3);
        state.TrumpSuit = trump;
        state.CardPoints[1][2] = 99; // a cell outside every seat's block is left alone
        RenumberForTrump(state);

        std::set<int> playCodes;
        int points = 0;
        for (int seat = 1; seat <= 4; ++seat)
            for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row) {
                const int dealCode = state.DealCards[row][seat];
                const int playCode = state.HandTable[row][seat];
                playCodes.insert(playCode);
                points += state.CardPoints[row][seat];
                EXPECT_EQ(dealCode, state.CardPicture[playCode]) << "trump " << trump << " row " << row;
                EXPECT_EQ(SuitOfDealCode(dealCode) == trump, IsTrump(playCode)) << "trump " << trump;
                EXPECT_EQ(PointsOf(dealCode, trump), state.CardPoints[row][seat]);
                EXPECT_EQ(SequenceKeyOf(dealCode, trump), state.SequenceKey[row][seat]);
            }
        EXPECT_EQ(32u, playCodes.size()) << "trump " << trump;
        EXPECT_EQ(152, points) << "trump " << trump;
        EXPECT_EQ(99, state.CardPoints[1][2]);
        EXPECT_EQ(0, state.HandTable[1][2]);
    }
}

TEST(Renumbering, PiqueTrumpExamples) {
    GameState state;
    state.TrumpSuit = Pique;
    state.DealCards[1][1] = 20; // Pique J
    state.DealCards[2][1] = 1;  // Coeur A
    state.DealCards[3][1] = 32; // Trefle 7
    RenumberForTrump(state);
    const struct {
        int row, playCode, points, key;
    } cases[] = {{1, 32, 20, 20}, {2, 16, 11, 30}, {3, 17, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.playCode, state.HandTable[c.row][1]) << "row " << c.row;
        EXPECT_EQ(c.points, state.CardPoints[c.row][1]) << "row " << c.row;
        EXPECT_EQ(c.key, state.SequenceKey[c.row][1]) << "row " << c.row;
    }
}

TEST(Sorting, HandsDescendingWithTheirPointsAndTrumpsCounted) {
    for (int trump = 1; trump <= 4; ++trump) {
        GameState state = MixedDeal(1);
        state.TrumpSuit = trump;
        RenumberForTrump(state);
        const CardTable keys = state.SequenceKey;
        SortHandTable(state);
        CountTrumps(state);

        for (int seat = 1; seat <= 4; ++seat) {
            int trumps = 0;
            for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row) {
                const int playCode = state.HandTable[row][seat];
                if (row < LastRowOf(seat)) {
                    EXPECT_GT(playCode, state.HandTable[row + 1][seat]) << "trump " << trump;
                }
                EXPECT_EQ(PointsOf(state.CardPicture[playCode], trump), state.CardPoints[row][seat])
                    << "trump " << trump << " row " << row;
                trumps += IsTrump(playCode) ? 1 : 0;
            }
            EXPECT_EQ(trumps, state.TrumpCount[seat]) << "trump " << trump << " seat " << seat;
        }
        EXPECT_EQ(keys, state.SequenceKey); // the keys stay where the renumbering wrote them
    }
}

TEST(Sorting, SeatWithoutTrumpLeadsWithItsHighestBlock) {
    GameState state;
    // PANISSE holds no Trefle, and Trefle is trump: Coeur comes first after it (17..24).
    const int hand[8] = {24, 16, 1, 9, 17, 8, 12, 20};
    for (int i = 0; i < 8; ++i)
        state.DealCards[25 + i][4] = hand[i];
    state.TrumpSuit = Trefle;
    RenumberForTrump(state);
    SortHandTable(state);
    CountTrumps(state);
    EXPECT_EQ(0, state.TrumpCount[4]);
    EXPECT_EQ(24, state.HandTable[25][4]); // Coeur A
    EXPECT_EQ(1, state.CardPicture[state.HandTable[25][4]]);
    EXPECT_EQ(24, state.CardPicture[state.HandTable[32][4]]); // Pique 7, the lowest
}

} // namespace
} // namespace quorvane
