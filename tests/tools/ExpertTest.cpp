// The expert level: it decides only from what its seat knows, it plays within the rules, and the
// hand it plays in its head is the hand the engine plays.
#include "Expert.h"
#include "ComputerPlay.h"
#include "DealAndBidding.h"
#include "Scoring.h"
#include "Simulator.h"
#include "TrickPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace quorvane {
namespace {

constexpr ExpertSettings Quick = {16, 5}; // few deals per decision: the sanitizer build is slow

// Deal number `number` (from 1) of the simulator's shuffle seeded by `seed`, dealt and sorted as
// the engine deals it, with the turned card proposed and seat 1 to open the bidding.
GameState BiddingState(std::uint32_t seed, int number) {
    ShuffledDeals deals(number, seed);
    for (int skipped = 1; skipped < number; ++skipped)
        for (int draw = 1; draw <= 32; ++draw)
            deals.Random(32);
    return DealBeforeBidding(deals);
}

// That deal taken by `taker` and played by the classic rules until `cardsPlayed` cards are down.
GameState PlayState(std::uint32_t seed, int number, int taker, int cardsPlayed) {
    GameState state = BiddingState(seed, number);
    StartHand(state, taker);
    for (int card = 0; card < cardsPlayed; ++card) {
        const int seat = state.ComputerTurn + 1;
        PlayRow(state, seat == Human ? AcceptedRows(state).front() : ComputerCardRow(state, seat));
    }
    return state;
}

// Gives the card in `rowA` of seat `a` to seat `b` and the card in `rowB` of seat `b` to seat `a`.
void SwapCards(GameState& state, int a, int rowA, int b, int rowB) {
    std::swap(state.HandTable[rowA][a], state.HandTable[rowB][b]);
    std::swap(state.CardPoints[rowA][a], state.CardPoints[rowB][b]);
}

// Swaps a card of each of two other seats that the deciding seat cannot tell apart: neither known
// to be where it is, each one a card the other seat could hold. False when there is none.
bool SwapUnknownCards(GameState& state, int seat) {
    const SeatKnowledge knowledge = PlayKnowledge(state, seat, ClassicSeats);
    for (int a = 1; a <= SeatCount; ++a)
        for (int b = a + 1; b <= SeatCount; ++b) {
            if (a == seat || b == seat) continue;
            for (int rowA = FirstRowOf(a); rowA <= LastRowOf(a); ++rowA)
                for (int rowB = FirstRowOf(b); rowB <= LastRowOf(b); ++rowB) {
                    const CodeSet cardA = CodeBit(state.HandTable[rowA][a]);
                    const CodeSet cardB = CodeBit(state.HandTable[rowB][b]);
                    const bool hidden = cardA != 0 && cardB != 0 && ((knowledge.Known[a] & cardA) == 0) &&
                                        ((knowledge.Known[b] & cardB) == 0);
                    const bool possible =
                        (knowledge.Impossible[b] & cardA) == 0 && (knowledge.Impossible[a] & cardB) == 0;
                    if (hidden && possible &&
                        !SameBlock(state.HandTable[rowA][a], state.HandTable[rowB][b])) {
                        SwapCards(state, a, rowA, b, rowB);
                        return true;
                    }
                }
        }
    return false;
}

TEST(ExpertFairness, CardsTheSeatCannotSeeDoNotChangeItsCard) {
    struct Case {
        int Deal;
        int Taker;
        int CardsPlayed;
    };
    const Case cases[] = {{1, 2, 0}, {2, 1, 1}, {3, 3, 2},  {4, 4, 3},
                          {5, 2, 5}, {6, 1, 9}, {7, 3, 14}, {8, 4, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "deal " << c.Deal << ", " << c.CardsPlayed << " cards played");
        const GameState real = PlayState(11, c.Deal, c.Taker, c.CardsPlayed);
        const int seat = real.ComputerTurn + 1;
        GameState other = real;
        ASSERT_TRUE(SwapUnknownCards(other, seat));

        const SeatKnowledge knowledge = PlayKnowledge(real, seat, ClassicSeats);
        for (int hidden = 1; hidden <= SeatCount; ++hidden) {
            if (hidden == seat) continue;
            EXPECT_EQ(HeldCodes(knowledge.Seen, hidden), 0u) << "seat " << hidden;
        }
        const ExpertChoice choice = ExpertCardRow(knowledge, Quick);
        const ExpertChoice otherChoice = ExpertCardRow(PlayKnowledge(other, seat, ClassicSeats), Quick);
        EXPECT_EQ(choice.Choice, otherChoice.Choice);
        EXPECT_EQ(choice.Gain, otherChoice.Gain);
        EXPECT_EQ(choice.NextBestGain, otherChoice.NextBestGain);
    }
}

TEST(ExpertFairness, CardsTheSeatCannotSeeDoNotChangeItsBid) {
    for (int deal = 1; deal <= 6; ++deal) {
        SCOPED_TRACE(testing::Message() << "deal " << deal);
        const int seat = deal % SeatCount + 1;
        GameState real = BiddingState(23, deal);
        real.Speaker = seat;
        // Another seat's first card and the seat's own first reserve card (which it has not seen) are
        // exchanged, and so are two reserve cards of the other seats.
        const int other = NextSeat(seat);
        const int third = NextSeat(other);
        GameState changed = real;
        std::swap(changed.DealCards[FirstRowOf(other)][other],
                  changed.CardPoints[FirstRowOf(seat) + 5][seat]);
        std::swap(changed.CardPoints[FirstRowOf(other) + 5][other],
                  changed.CardPoints[FirstRowOf(third) + 6][third]);
        SortFirstCards(changed);

        const ExpertChoice first = ExpertFirstRoundBid(BiddingKnowledge(real, seat), Quick);
        const ExpertChoice firstChanged = ExpertFirstRoundBid(BiddingKnowledge(changed, seat), Quick);
        EXPECT_EQ(first.Choice, firstChanged.Choice);
        EXPECT_EQ(first.Gain, firstChanged.Gain);

        for (GameState* state : {&real, &changed}) {
            for (int suit = Coeur; suit <= Trefle; ++suit)
                CountGoodCards(*state, suit);
            state->TrumpSuit = 0;
            state->TurnedCard = 0;
        }
        const ExpertChoice second = ExpertSecondRoundBid(BiddingKnowledge(real, seat), Quick);
        const ExpertChoice secondChanged = ExpertSecondRoundBid(BiddingKnowledge(changed, seat), Quick);
        EXPECT_EQ(second.Choice, secondChanged.Choice);
        EXPECT_EQ(second.Gain, secondChanged.Gain);
        EXPECT_NE(second.Choice, real.TurnedSuit);
    }
}

// The rules of the game in their plain form: follow the suit led; lacking it, trump; on a trick
// that holds a trump, go over it when you can.
bool ObeysThePlainRules(const GameState& state, int seat, int card) {
    const CodeSet held = HeldCodes(state, seat);
    if ((held & CodeBit(card)) == 0) return false;
    if (state.TrickPosition == 1) return true;
    const int first = FirstCardOfTrick(state);
    const int led = state.PlayOrder[first];
    int highestTrump = 0;
    for (int position = first; position < first + state.TrickPosition - 1; ++position)
        if (IsTrump(state.PlayOrder[position]))
            highestTrump = std::max(highestTrump, state.PlayOrder[position]);
    const CodeSet ledSuit = CodesBetween(BlockBaseOf(led) + 1, BlockBaseOf(led) + 8);
    const bool holdsTrump = HighestCode(held) > 24;
    if ((held & ledSuit) != 0) {
        if (!SameBlock(card, led)) return false;
        if (!IsTrump(led)) return true;
    } else if (!holdsTrump) {
        return true;
    } else if (!IsTrump(card)) {
        return false;
    }
    return HighestCode(held) <= highestTrump || card > highestTrump;
}

// Checks every card played against the rules and the game's own checks, as it is played.
class CardChecker : public GameEvents {
public:
    explicit CardChecker(const GameState& state) : state_(state) {}
    int Checked = 0;
    void CardPlayed(int seat, int playCode, int) override {
        ++Checked;
        EXPECT_TRUE(ObeysThePlainRules(state_, seat, playCode)) << "seat " << seat << " card " << playCode;
        EXPECT_NE(PlayableCodes(state_, seat) & CodeBit(playCode), 0u)
            << "seat " << seat << " card " << playCode;
    }

private:
    const GameState& state_;
};

// A silent table that counts the searches it was given.
class CountingTable : public SimTable {
public:
    using SimTable::SimTable;
    int Searches = 0;
    void Think(const std::function<void()>& search) override {
        ++Searches;
        search();
    }
};

TEST(ExpertPlay, ExpertsAtEverySeatPlayOnlyCardsTheRulesAllow) {
    constexpr ExpertSettings Fast = {6, 5};
    CountingTable table(BidPolicy::Expert, Fast);
    ShuffledDeals deals(40, 9);
    Engine engine(table, deals);
    table.Watch(engine.State);
    engine.State.TargetPoints = 2500;
    engine.State.PlayerName = DefaultPlayerName;
    engine.SetLevels({Level::Classique, Level::Expert, Level::Expert, Level::Expert, Level::Expert}, Fast);
    CardChecker checker(engine.State);
    engine.SetEvents(&checker);
    try {
        engine.AdvanceGame();
        while (engine.WaitsForHuman())
            ASSERT_TRUE(engine.ClickCard(
                HumanCardRow(engine.State, AcceptedRows(engine.State), PlayPolicy::Expert, Fast)));
    } catch (const NoDealLeft&) {
    }
    EXPECT_GT(checker.Checked, 32 * 25);
    EXPECT_GT(table.Searches, checker.Checked / 2); // the computer seats' cards and bids were searched
}

// Replays each hand the engine plays with the classic players in the search's own way (the deal
// as dealt, completed for the same taker, played by the same rules) and expects the same gains.
class HandReplayer : public SimWatcher {
public:
    int Compared = 0;
    void Dealt(const GameState& state, int opener) override {
        deal_ = state;
        deal_.DealOpener = opener;
    }
    void Contract(int taker, int trump) override {
        replay_ = deal_;
        replay_.TrumpSuit = trump;
        StartHand(replay_, taker);
        while (replay_.TrickNumber <= 8) {
            const int seat = replay_.ComputerTurn + 1;
            PlayRow(replay_, seat == Human ? HumanCardRow(replay_, AcceptedRows(replay_), PlayPolicy::Robot)
                                           : ComputerCardRow(replay_, seat));
        }
        ScoreHandPoints(replay_);
    }
    void HandScored(const GameState& state, const HandResult& result) override {
        ++Compared;
        for (int seat = 1; seat <= SeatCount; ++seat)
            EXPECT_EQ(replay_.MatchScore[seat] - deal_.MatchScore[seat], result.Gain[seat])
                << "seat " << seat;
        EXPECT_EQ(replay_.HandPointsOf, state.HandPointsOf);
        EXPECT_EQ(replay_.DisputedPoints, state.DisputedPoints);
    }

private:
    GameState deal_;
    GameState replay_;
};

TEST(ExpertPlay, TheHandPlayedWithoutATableIsTheEnginesHand) {
    SimOptions options;
    ShuffledDeals deals(400, 17);
    HandReplayer replayer;
    RunSimulation(options, deals, nullptr, &replayer);
    EXPECT_GT(replayer.Compared, 250);
}

} // namespace
} // namespace quorvane
