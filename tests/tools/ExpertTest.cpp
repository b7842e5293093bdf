// The expert level: it decides only from what its seat knows, it plays within the rules, and the
// hand it plays in its head is the hand the engine plays.
#include "expert/Expert.h"
#include "ComputerPlay.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "Scoring.h"
#include "Simulator.h"
#include "TrickPlay.h"
#include "flow/HandFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
    CompleteHand(state, taker);
    for (int card = 0; card < cardsPlayed; ++card) {
        const int seat = state.ComputerTurn + 1;
        PlayCard(state, seat == Human ? AcceptedRows(state).front() : ComputerCardRow(state, seat));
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
        // What the declaration search left of the last seat it looked at is that seat's secret too.
        other.SequenceStart = AceOf(Pique);
        other.SecondSequenceStart = AceOf(Coeur) + 1;

        const SeatKnowledge knowledge = PlayKnowledge(real, seat, ClassicSeats);
        const SeatKnowledge otherKnowledge = PlayKnowledge(other, seat, ClassicSeats);
        for (int hidden = 1; hidden <= SeatCount; ++hidden) {
            if (hidden == seat) continue;
            EXPECT_EQ(HeldCodes(knowledge.Seen, hidden), 0u) << "seat " << hidden;
        }
        EXPECT_EQ(otherKnowledge.Seen.SequenceStart, 0);
        EXPECT_EQ(otherKnowledge.Seen.SecondSequenceStart, 0);
        const ExpertChoice choice = ExpertCardRow(knowledge, Quick);
        const ExpertChoice otherChoice = ExpertCardRow(otherKnowledge, Quick);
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

// A deal laid out by hand: each seat's eight deal codes, its five first cards and then its reserve
// (seat 4's last card is the turned card), taken by `taker` and dealt as the engine deals it.
GameState HandMadeHand(const std::array<std::array<int, 8>, 4>& hands, int taker) {
    DrawOrder order{};
    for (int seat = 0; seat < SeatCount; ++seat)
        std::copy(hands[seat].begin(), hands[seat].end(), order.begin() + 8 * seat);
    ScriptedRandom deals({order});
    GameState state = DealBeforeBidding(deals);
    state.DealOpener = taker; // the taker opened the bidding: nobody else spoke
    CompleteHand(state, taker);
    return state;
}

// Gives the card `dealA` of seat `a` to seat `b` and the card `dealB` of seat `b` to seat `a`.
void SwapDealCodes(GameState& state, int a, int dealA, int b, int dealB) {
    const auto rowOf = [&](int seat, int dealCode) {
        int row = FirstRowOf(seat);
        while (state.HandTable[row][seat] != PlayCodeOf(dealCode, state.TrumpSuit))
            ++row;
        return row;
    };
    SwapCards(state, a, rowOf(a, dealA), b, rowOf(b, dealB));
}

// The taker receives the turned card in either bidding round, and every seat saw it turned up: in
// the second round too, where TurnedCard stands for the ace of the suit named.
TEST(ExpertKnowledge, EverySeatKnowsTheTakerHoldsTheTurnedCard) {
    for (const bool secondRound : {false, true})
        for (int taker = 1; taker <= SeatCount; ++taker) {
            SCOPED_TRACE(testing::Message() << "taker " << taker << (secondRound ? ", second round" : ""));
            GameState state = BiddingState(29, taker);
            const int turned = state.TurnedCard;
            if (secondRound) {
                state.TrumpSuit = state.TurnedSuit % 4 + 1;
                state.TurnedCard = AceOf(state.TrumpSuit);
            }
            CompleteHand(state, taker);
            const CodeSet turnedCard = CodeBit(PlayCodeOf(turned, state.TrumpSuit));
            ASSERT_NE(HeldCodes(state, taker) & turnedCard, 0u);
            for (int seat = 1; seat <= SeatCount; ++seat) {
                if (seat == taker) continue;
                EXPECT_NE(PlayKnowledge(state, seat, ClassicSeats).Known[taker] & turnedCard, 0u)
                    << "seat " << seat;
            }
        }
}

TEST(ExpertKnowledge, OnlyTheBestDeclarationShowsItsCards) {
    // Deal codes: Coeur 1..8, Carreau 9..16, Pique 17..24, Trefle 25..32, each A K Q J 10 9 8 7.
    // Trefle is turned. Seat 3's tierce to the king of Coeur beats seat 2's tierce to the nine of
    // Carreau; seat 2's carré of kings with the tierce A K Q of Coeur beats any sequence.
    const std::array<std::array<int, 8>, 4> tierces = {{{1, 6, 9, 11, 17, 19, 27, 29},
                                                        {5, 10, 14, 15, 16, 18, 25, 26},
                                                        {2, 3, 4, 7, 13, 21, 23, 30},
                                                        {8, 12, 20, 22, 24, 28, 31, 32}}};
    const std::array<std::array<int, 8>, 4> carre = {{{4, 6, 9, 11, 17, 19, 25, 27},
                                                      {1, 2, 3, 10, 13, 18, 26, 31},
                                                      {5, 7, 12, 14, 20, 22, 28, 30},
                                                      {8, 15, 16, 21, 23, 24, 29, 32}}};
    struct Swap {
        int SeatA, DealA, SeatB, DealB; // two cards the seat cannot place, exchanged
    };
    struct Case {
        const char* Name;
        std::array<std::array<int, 8>, 4> Hands;
        int Seat;                              // deciding, and taker
        std::array<std::vector<int>, 5> Known; // [seat] deal codes the seat knows in other hands
        std::array<ShownLine, 5> Lines;
        Swap Unannounced;
    };
    const ShownLine tierceTooWeak{DeclarationKind::Tierce, false, 0, {}, 0};
    const ShownLine tierceToTheKing{DeclarationKind::Tierce, true, 0, {{{3, 2}, {}}}, 20};
    const Case cases[] = {
        {"a tierce",
         tierces,
         1,
         {{{}, {}, {}, {2, 3, 4}, {}}},
         {{{}, {}, tierceTooWeak, tierceToTheKing, {}}},
         {3, 13, 4, 22}},
        {"a carré and a tierce",
         carre,
         1,
         {{{}, {}, {1, 2, 3, 10, 18, 26}, {}, {}}},
         {{{}, {}, {DeclarationKind::Carre, true, 2, {{{3, 1}, {}}}, 120}, {}, {}}},
         {2, 13, 3, 22}},
        {"the seat's own tierce is the best",
         tierces,
         3,
         {{{}, {}, {}, {}, {}}},
         {{{}, {}, tierceTooWeak, tierceToTheKing, {}}},
         {2, 14, 4, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameState state = HandMadeHand(c.Hands, c.Seat);
        const SeatKnowledge knowledge = PlayKnowledge(state, c.Seat, ClassicSeats);
        for (int other = 1; other <= SeatCount; ++other) {
            EXPECT_EQ(knowledge.DeclarationLines[other], c.Lines[other]) << "seat " << other;
            if (other == c.Seat) continue;
            CodeSet expected = 0;
            for (const int dealCode : c.Known[other])
                expected |= CodeBit(PlayCodeOf(dealCode, state.TrumpSuit));
            EXPECT_EQ(knowledge.Known[other], expected) << "seat " << other;
        }

        // Cards the table did not show may lie anywhere: exchanged, they change no decision.
        const ExpertChoice choice = ExpertCardRow(knowledge, Quick);
        SwapDealCodes(state, c.Unannounced.SeatA, c.Unannounced.DealA, c.Unannounced.SeatB,
                      c.Unannounced.DealB);
        const ExpertChoice swapped = ExpertCardRow(PlayKnowledge(state, c.Seat, ClassicSeats), Quick);
        EXPECT_EQ(choice.Choice, swapped.Choice);
        EXPECT_EQ(choice.Gain, swapped.Gain);
    }
}

// Follows games of classic players and, at every turn of seat 1, asks the judge of that seat about
// the true deal, which it must accept, and about deals changed to contradict what the table
// showed, which it must refuse.
class TrueDealJudge : public SimWatcher {
public:
    std::map<std::string, int> Refused; // how often each contradiction could be made
    int Judged = 0;

    void Dealt(const GameState& state, int) override {
        for (int seat = 1; seat <= SeatCount; ++seat)
            for (int card = 0; card < FirstCardCount; ++card)
                truth_.FirstCards[seat][card] = state.DealCards[FirstRowOf(seat) + card][seat];
        passedTurnedCard_ = {};
    }
    void Bid(int round, int seat, int suit) override {
        if (round == 1 && suit == 0) passedTurnedCard_[seat] = true;
    }
    void HumanPlays(const GameState& state, const RowList&, int) override {
        for (int seat = 1; seat <= SeatCount; ++seat)
            truth_.Hands[seat] = HeldCodes(state, seat);
        for (int code = 1; code <= 32; ++code)
            if (state.PlayedBy[code] != 0) truth_.Hands[state.PlayedBy[code]] |= CodeBit(code);
        const SeatKnowledge knowledge = PlayKnowledge(state, Human, ClassicSeats);
        DealJudge judge(knowledge);
        ++Judged;
        EXPECT_TRUE(judge.Agrees(truth_)) << "trick " << state.TrickNumber;
        JudgeContradictions(state, Human, judge);
    }

private:
    // The first seat 1..4 that is none of `excluded`.
    static int SeatOtherThan(std::initializer_list<int> excluded) {
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (std::find(excluded.begin(), excluded.end(), seat) == excluded.end()) return seat;
        return 0;
    }

    // A classic seat other than `seat` (and not the human's), chosen by `wanted`, or 0.
    int ClassicSeat(int seat, const std::function<bool(int)>& wanted) const {
        for (int other = 2; other <= SeatCount; ++other)
            if (other != seat && wanted(other)) return other;
        return 0;
    }

    // Moves play code `code` from its holder into the hand of `to`, which gives its lowest other
    // card in exchange.
    void GiveCard(DealtCards& deal, int code, int to) const {
        for (int from = 1; from <= SeatCount; ++from)
            if (from != to && (deal.Hands[from] & CodeBit(code)) != 0) {
                const int exchanged = LowestCode(deal.Hands[to] & ~CodeBit(code));
                deal.Hands[from] ^= CodeBit(code) | CodeBit(exchanged);
                deal.Hands[to] ^= CodeBit(code) | CodeBit(exchanged);
            }
    }

    void Expect(const char* contradiction, bool refused) {
        EXPECT_TRUE(refused) << contradiction;
        ++Refused[contradiction];
    }

    void JudgeContradictions(const GameState& state, int seat, DealJudge& judge) {
        const int turned = state.TurnedSuit;
        const int trumpQueen = 27;
        const int trumpKing = 28;
        if (const int passer = ClassicSeat(seat, [&](int other) { return passedTurnedCard_[other]; })) {
            DealtCards deal = truth_;
            for (int card = 0; card < FirstCardCount; ++card)
                deal.FirstCards[passer][card] = AceOf(turned) + card;
            Expect("a seat passed the turned card with its five best cards", !judge.BidsAgree(deal));
        }
        if (const int taker = ClassicSeat(seat, [&](int other) { return other == state.Taker; })) {
            DealtCards deal = truth_;
            const int noGoodCard[FirstCardCount] = {7, 8, 15, 16, 23}; // eights and sevens
            std::copy(std::begin(noGoodCard), std::end(noGoodCard), deal.FirstCards[taker].begin());
            Expect(state.TrumpSuit == turned ? "a seat took the turned card without a good card"
                                             : "a seat named a suit without a good card",
                   !judge.BidsAgree(deal));
        }
        const int best = [&] {
            for (int other = 1; other <= SeatCount; ++other)
                if (DeclarationSum(state, other) > 0) return other;
            return 0;
        }();
        if (best != 0 && best != seat) {
            DealtCards deal = truth_;
            std::swap(deal.Hands[best], deal.Hands[SeatOtherThan({seat, best})]);
            Expect("the best declaration was in another hand", !judge.DeclarationsAgree(deal));
        }
        if (state.BeloteSeat != 0 && state.BeloteSeat != seat) {
            DealtCards deal = truth_;
            GiveCard(deal, trumpQueen, SeatOtherThan({seat, state.BeloteSeat}));
            Expect("the belote's holder lacked the trump queen", !judge.DeclarationsAgree(deal));
        }
        if (state.BeloteSeat == 0) {
            const int queenHolder = [&] {
                for (int other = 1; other <= SeatCount; ++other)
                    if ((truth_.Hands[other] & CodeBit(trumpQueen)) != 0) return other;
                return 0;
            }();
            if (queenHolder != seat) {
                DealtCards deal = truth_;
                GiveCard(deal, trumpKing, queenHolder);
                Expect("a seat held the belote nobody announced", !judge.DeclarationsAgree(deal));
            }
        }
        if (state.TrickNumber > 1) {
            const int first = state.PlayOrder[1];
            DealtCards deal = truth_;
            GiveCard(deal, first, NextSeat(state.PlayedBy[first]));
            Expect("a seat lacked the first card it played", !judge.PlaysAgree(deal));
        }
    }

    DealtCards truth_;
    std::array<bool, 5> passedTurnedCard_{};
};

TEST(ExpertKnowledge, TheTrueDealAgreesWithTheTableAndContradictionsDoNot) {
    SimOptions options;
    ShuffledDeals deals(150, 29);
    TrueDealJudge judge;
    RunSimulation(options, deals, nullptr, &judge);
    EXPECT_GT(judge.Judged, 800);
    for (const char* contradiction :
         {"a seat passed the turned card with its five best cards",
          "a seat took the turned card without a good card", "a seat named a suit without a good card",
          "the best declaration was in another hand", "the belote's holder lacked the trump queen",
          "a seat held the belote nobody announced", "a seat lacked the first card it played"})
        EXPECT_GT(judge.Refused[contradiction], 0) << contradiction;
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
    void CardPlayed(const PlayedCard& card) override {
        const int seat = card.Seat;
        const int playCode = card.PlayCode;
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
    WaitEnds Think(const std::function<void()>& search) override {
        ++Searches;
        search();
        return WaitEnds::Now;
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
// as dealt, completed for the same taker, played by the same rules) and expects the same deal
// completed, the same declarations and the same gains.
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
        CompleteHand(replay_, taker);
        completed_ = replay_;
        while (replay_.TrickNumber <= 8) {
            const int seat = replay_.ComputerTurn + 1;
            PlayCard(replay_, seat == Human ? HumanCardRow(replay_, AcceptedRows(replay_), PlayPolicy::Robot)
                                            : ComputerCardRow(replay_, seat));
        }
        ScoreHandPoints(replay_);
    }
    void DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) override {
        EXPECT_EQ(BestDeclarer(completed_), shown.Best);
        EXPECT_EQ(ShownDeclarationsOf(completed_, shown.Best).Lines, shown.Lines);
        EXPECT_EQ(completed_.DeclarationPoints, state.DeclarationPoints);
        EXPECT_EQ(completed_.BelotePoints, state.BelotePoints);
        EXPECT_EQ(completed_.BeloteSeat, state.BeloteSeat);
        EXPECT_EQ(completed_.DeclarationDescription, state.DeclarationDescription);
    }
    void HandScored(const GameState& state, const HandResult& result) override {
        ++Compared;
        EXPECT_EQ(completed_.DealCards, state.DealCards);
        EXPECT_EQ(completed_.CardPicture, state.CardPicture);
        EXPECT_EQ(completed_.TrumpCount, state.TrumpCount);
        for (int seat = 1; seat <= SeatCount; ++seat)
            EXPECT_EQ(replay_.MatchScore[seat] - deal_.MatchScore[seat], result.Gain[seat])
                << "seat " << seat;
        EXPECT_EQ(replay_.HandPointsOf, state.HandPointsOf);
        EXPECT_EQ(replay_.DisputedPoints, state.DisputedPoints);
    }

private:
    GameState deal_;
    GameState completed_; // the deal completed, before the first card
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
