#include "Scoring.h"
#include "Cards.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "Random.h"
#include "flow/HandFlow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

using Stage = EngineTestAccess::Stage;

struct RecordedEvents : GameEvents {
    std::vector<HandResult> Hands;
    std::vector<std::pair<int, PerSeat>> Wins;
    void HandScored(const GameState&, const HandResult& result) override { Hands.push_back(result); }
    void MatchWon(int winner, const PerSeat& scores) override { Wins.push_back({winner, scores}); }
};

// A hand after its eighth trick. A seat won a trick exactly when it has card points.
struct HandCase {
    const char* Name;
    int Taker;
    PerSeat CardPoints; // points of the tricks each seat won, as the hand-total lines show them
    int LastTrickHolder;
    PerSeat Belote;       // 20 for the seat holding trump queen and king
    PerSeat Declarations; // the best declarer's declaration points
    int DisputedBefore;
    // Expected.
    PerSeat Gain;  // increase of each MatchScore
    PerSeat Carry; // HandPointsOf left for the next hand
    int DisputedAfter;
    int Dedans; // the seat marked " DEDANS", 0 = none
};

constexpr int StartScore = 500;

struct ScoringTable {
    FakeTable Table;
    ScriptedRandom Random;
    Engine Game{Table, Random};
    RecordedEvents Events;

    explicit ScoringTable(const HandCase& hand) {
        Game.SetEvents(&Events);
        GameState& state = Game.State;
        state.Taker = hand.Taker;
        state.TrickHolder = hand.LastTrickHolder;
        state.DisputedPoints = hand.DisputedBefore;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const bool wonATrick = hand.CardPoints[seat] > 0;
            state.HandPointsOf[seat] = hand.CardPoints[seat];
            state.TrickWonFlag[seat] = wonATrick ? 1 : 0;
            state.BelotePoints[seat] = hand.Belote[seat];
            if (hand.Belote[seat] > 0) {
                state.BeloteSeat = seat;
                state.BeloteState = 2;
            }
            state.DeclarationPoints[1][seat] = hand.Declarations[seat];
            state.MatchScore[seat] = StartScore;
            Table.Texts[std::string(ControlName(HandTotalLine(seat)))] =
                wonATrick ? " " + std::to_string(seat) + " : Total = " + std::to_string(hand.CardPoints[seat])
                          : " ";
        }
    }
};

const HandCase HandCases[] = {
    {"EverySeatWinsTakerBestCollectsSuspense",
     1,
     {0, 60, 40, 30, 22},
     3,
     {},
     {},
     15,
     {0, 75, 40, 40, 22},
     {},
     0,
     0},
    {"TakerWinsAllTricks",
     2,
     {0, 0, 152, 0, 0},
     2,
     {0, 0, 20, 0, 0},
     {0, 0, 20, 0, 0},
     30,
     {0, 0, 310, 0, 0},
     {},
     0,
     0},
    {"TwoSeatsTrickless", 1, {0, 100, 0, 52, 0}, 3, {}, {}, 0, {0, 150, 0, 102, 0}, {}, 0, 0},
    {"OneSeatTrickless", 1, {0, 80, 40, 32, 0}, 2, {}, {}, 0, {0, 110, 70, 62, 0}, {}, 0, 0},
    // 40 + belote 20 = 60 for the taker, 50 + 10 for CESAR: the taker's 40 wait with the 25.
    {"TakerLevelWithOneSeatIsHeldInSuspense",
     1,
     {0, 40, 50, 30, 32},
     2,
     {0, 20, 0, 0, 0},
     {},
     25,
     {0, 20, 60, 30, 32},
     {},
     65,
     0},
    {"LaterTakerStrictlyBestCollectsSuspense",
     2,
     {0, 30, 80, 22, 20},
     2,
     {},
     {},
     40,
     {0, 30, 130, 22, 20},
     {},
     0,
     0},
    // The taker's 30 card points and the 25 in suspense go to CESAR; his declarations are lost,
    // his belote stays his; CESAR does not get them.
    {"DedansTakerWithTricksLosesPointsToSingleBestSeat",
     1,
     {0, 30, 72, 30, 20},
     2,
     {0, 20, 0, 0, 0},
     {0, 20, 0, 0, 0},
     25,
     {0, 20, 137, 30, 20},
     {},
     0,
     1},
    // Nobody above both other defenders: nothing moves, the taker's belote counts twice and the
    // points in suspense stay.
    {"DedansWithTwoSeatsLevelAtTheTop",
     1,
     {0, 30, 55, 65, 2},
     2,
     {0, 20, 0, 0, 0},
     {},
     10,
     {0, 70, 65, 65, 2},
     {},
     10,
     1},
    // The dedans taker is left with the 30 of the trickless bonus, which he does not score.
    {"DedansTakerKeepsNoTricklessBonus", 1, {0, 30, 92, 30, 0}, 2, {}, {}, 0, {0, 0, 152, 60, 0}, {}, 0, 1},
    {"TricklessDefenderScoresHisBelote",
     1,
     {0, 100, 0, 30, 22},
     1,
     {0, 0, 20, 0, 0},
     {},
     0,
     {0, 130, 20, 60, 52},
     {},
     0,
     0},
    // The taker won no trick, so his cent and belote were never in his points: the best defender
    // gets his own 60 + the bonus 30 + the 15 in suspense, nothing less. The taker's belote is
    // left in his points for the next hand.
    {"TricklessTakerWithBeloteAndBestDeclarations",
     2,
     {0, 60, 0, 50, 42},
     1,
     {0, 0, 20, 0, 0},
     {0, 0, 100, 0, 0},
     15,
     {0, 105, 0, 80, 72},
     {0, 0, 20, 0, 0},
     0,
     2},
    // In suspense the taker counts as having won a trick: with two trickless seats he gets their
    // 50 too, scores nothing of it and carries it into the next hand.
    {"SuspenseTakerBesideTwoTricklessSeatsCarriesTheirBonus",
     1,
     {0, 76, 76, 0, 0},
     2,
     {},
     {},
     10,
     {0, 0, 126, 0, 0},
     {0, 50, 0, 0, 0},
     86,
     0},
    // With one trickless seat the taker in suspense gets the 30, which a taker never scores.
    {"SuspenseTakerBesideOneTricklessSeatScoresHisBeloteOnly",
     2,
     {0, 60, 40, 52, 0},
     1,
     {0, 0, 20, 0, 0},
     {},
     0,
     {0, 90, 20, 82, 0},
     {},
     40,
     0},
    // A dedans taker keeps the 50 of two trickless seats (only a 30 is wiped) and his belote; his
    // declarations go, and the receiver gets none of them.
    {"DedansTakerKeepsTheFiftyOfTwoTricklessSeats",
     1,
     {0, 50, 102, 0, 0},
     2,
     {0, 20, 0, 0, 0},
     {0, 20, 0, 0, 0},
     10,
     {0, 70, 212, 0, 0},
     {},
     0,
     1},
    // A trickless defender scores his belote but loses his declarations.
    {"TricklessDefenderLosesHisDeclarationsKeepsHisBelote",
     1,
     {0, 30, 92, 30, 0},
     2,
     {0, 0, 0, 0, 20},
     {0, 0, 0, 0, 50},
     0,
     {0, 0, 152, 60, 20},
     {},
     0,
     1},
    // A defender takes every trick from a trickless taker: 152 + 88, his declarations and belote,
    // and the points in suspense.
    {"DefenderWinsEveryTrickWithDeclarationsAndBelote",
     1,
     {0, 0, 0, 152, 0},
     3,
     {0, 0, 0, 20, 0},
     {0, 0, 0, 20, 0},
     25,
     {0, 0, 0, 305, 0},
     {},
     0,
     1},
};

void PrintTo(const HandCase& hand, std::ostream* out) {
    *out << hand.Name;
}

class HandScoring : public testing::TestWithParam<HandCase> {};

TEST_P(HandScoring, ScoresTheHand) {
    const HandCase& hand = GetParam();
    ScoringTable table(hand);
    const GameState& state = table.Game.State;

    EXPECT_EQ(EngineTestAccess::ScoreHand(table.Game), Stage::CheckMatchEnd);

    ASSERT_EQ(table.Events.Hands.size(), 1u);
    const HandResult& result = table.Events.Hands[0];
    for (int seat = 1; seat <= SeatCount; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        EXPECT_EQ(result.Gain[seat], hand.Gain[seat]);
        EXPECT_EQ(state.MatchScore[seat], StartScore + hand.Gain[seat]);
        EXPECT_EQ(state.HandPointsOf[seat], hand.Carry[seat]);
        EXPECT_EQ(result.Capot[seat], hand.CardPoints[seat] == 0);
    }
    EXPECT_EQ(result.Dedans, hand.Dedans);
    EXPECT_EQ(state.DisputedPoints, hand.DisputedAfter);
    EXPECT_EQ(state.TricklessMark, 0);
    EXPECT_EQ(state.BeloteSeat, 0);
    EXPECT_EQ(state.BeloteState, 0);
}

// The expert's search scores its hands without a table: the same scores as the engine's.
TEST_P(HandScoring, ScoresTheSameWithoutATable) {
    const HandCase& hand = GetParam();
    GameState state = ScoringTable(hand).Game.State;

    ScorePlayedHand(state);

    for (int seat = 1; seat <= SeatCount; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        EXPECT_EQ(state.MatchScore[seat], StartScore + hand.Gain[seat]);
        EXPECT_EQ(state.HandPointsOf[seat], hand.Carry[seat]);
    }
    EXPECT_EQ(state.DisputedPoints, hand.DisputedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandScoring, testing::ValuesIn(HandCases),
                         [](const testing::TestParamInfo<HandCase>& info) { return info.param.Name; });

const HandCase& CaseNamed(const std::string& name) {
    for (const HandCase& hand : HandCases)
        if (name == hand.Name) return hand;
    throw std::invalid_argument(name);
}

// The account of a hand given to the player: what the contract moved and what was counted.
struct AccountCase {
    const char* Hand;
    int LastTrickSeat;
    int Receiver, Given, Suspended, Collected, TricklessBonus;
    PerSeat Declarations, Belote; // counted into the scores
};

TEST(HandScoringAccount, TellsWhatTheContractMovedAndWhatWasCounted) {
    const AccountCase cases[] = {
        {"EverySeatWinsTakerBestCollectsSuspense", 3, 0, 0, 0, 15, 0, {}, {}},
        {"TakerWinsAllTricks", 0, 0, 0, 0, 30, 88, {0, 0, 20, 0, 0}, {0, 0, 20, 0, 0}},
        {"TakerLevelWithOneSeatIsHeldInSuspense", 2, 0, 0, 40, 0, 0, {}, {0, 20, 0, 0, 0}},
        // 30 card points + 20 declarations + 20 belote + 25 in suspense - 40 held back.
        {"DedansTakerWithTricksLosesPointsToSingleBestSeat", 2, 2, 55, 0, 0, 0, {}, {0, 20, 0, 0, 0}},
        {"DedansTakerKeepsNoTricklessBonus", 0, 2, 30, 0, 0, 30, {}, {}},
        {"TricklessDefenderScoresHisBelote", 0, 0, 0, 0, 0, 30, {}, {0, 0, 20, 0, 0}},
    };
    for (const AccountCase& c : cases) {
        SCOPED_TRACE(c.Hand);
        ScoringTable table(CaseNamed(c.Hand));
        EngineTestAccess::ScoreHand(table.Game);
        ASSERT_EQ(table.Events.Hands.size(), 1u);
        const HandResult& result = table.Events.Hands[0];
        EXPECT_EQ(result.LastTrickSeat, c.LastTrickSeat);
        EXPECT_EQ(result.Settled.Receiver, c.Receiver);
        EXPECT_EQ(result.Settled.Given, c.Given);
        EXPECT_EQ(result.Settled.Suspended, c.Suspended);
        EXPECT_EQ(result.Settled.Collected, c.Collected);
        EXPECT_EQ(result.Settled.TricklessBonus, c.TricklessBonus);
        EXPECT_EQ(result.Settled.Declarations, c.Declarations);
        EXPECT_EQ(result.Settled.Belote, c.Belote);
    }
}

TEST(HandScoringDisplay, MarksCapotAndDedansAndShowsTheLastTrick) {
    ScoringTable table(CaseNamed("DedansTakerKeepsNoTricklessBonus"));
    EngineTestAccess::ScoreHand(table.Game);
    const std::vector<std::string> expected = {
        "SetText Label7 =  CAPOT",
        "SetText ET20 =  2 : Total = 92", // no last-trick bonus: PANISSE won no trick
        "Pause",
        "SetText Label4 =  ",
        "SetText Label5 =  ",
        "SetText Label6 =  ",
        "SetText Label7 =  ",
        "SetText Label4 =  DEDANS",
        "Pause",
        "Pause",
        "SetText Label4 =  ",
        "SetText Label5 =  ",
        "SetText Label6 =  ",
        "SetText Label7 =  ",
    };
    EXPECT_EQ(table.Table.Log, expected);
}

TEST(HandScoringDisplay, LastTrickTotalCountsTheTenWhenEverySeatWonATrick) {
    ScoringTable table(CaseNamed("EverySeatWinsTakerBestCollectsSuspense"));
    EngineTestAccess::ScoreHand(table.Game);
    EXPECT_EQ(table.Table.Texts["ET21"], " 3 : Total = 40");
    EXPECT_EQ(table.Table.Calls("SetText Label").size(), 8u); // only the two clearings
}

TEST(DedansTest, TakerBelowAnySeatIsDedans) {
    GameState state;
    state.Taker = 3;
    state.HandPointsOf = {0, 40, 20, 40, 39};
    EXPECT_FALSE(TakerIsDedans(state)); // level with the best is not below
    state.HandPointsOf[4] = 41;
    EXPECT_TRUE(TakerIsDedans(state));
}

struct WinnerCase {
    PerSeat Scores;
    int Target;
    int Winner;
};

TEST(MatchWinner, PastTheTargetAndStrictlyAheadOfAll) {
    const WinnerCase cases[] = {
        {{0, 2400, 2510, 2600, 100}, 2500, 3}, // both past the target: the higher wins
        {{0, 2700, 2700, 100, 0}, 2500, 0},    // level at the top: play goes on
        {{0, 2700, 2600, 2600, 0}, 2500, 1},   // a tie below the leader does not matter
        {{0, 2500, 2400, 0, 0}, 2500, 1},      // exactly at the target
        {{0, 2499, 100, 0, 0}, 2500, 0},       {{0, 0, 0, 0, 250}, 200, 4},
    };
    for (const WinnerCase& test : cases) {
        GameState state;
        state.MatchScore = test.Scores;
        state.TargetPoints = test.Target;
        EXPECT_EQ(MatchWinnerOf(state), test.Winner)
            << test.Scores[1] << " " << test.Scores[2] << " " << test.Scores[3] << " " << test.Scores[4];
    }
}

struct MatchTable {
    FakeTable Table;
    ScriptedRandom Random;
    Engine Game{Table, Random};
    RecordedEvents Events;

    explicit MatchTable(const PerSeat& scores) {
        Game.SetEvents(&Events);
        Game.State.PlayerName = "JEAN";
        Game.State.SoundOn = 1;
        Game.State.TargetPoints = 2500;
        Game.State.MatchScore = scores;
        Game.State.TrumpsFallen = 8;
        Game.State.TrickNumber = 9;
        Game.State.DisputedPoints = 40;
    }
};

TEST(CheckMatchEnd, WithoutWinnerShowsScoresAndDealsAgain) {
    MatchTable table({0, 120, 2700, 2700, -30});
    EXPECT_EQ(EngineTestAccess::CheckMatchEnd(table.Game), Stage::NewDeal);

    const std::vector<std::string> expected = {
        "SetText ET10 =  1 - SCORE de JEAN = 120",
        "SetText ET11 =  2 - SCORE de CESAR = 2700",
        "SetText ET12 =  3 - SCORE de MARIUS = 2700",
        "SetText ET13 =  4 - SCORE de PANISSE = -30",
    };
    EXPECT_EQ(table.Table.Log, expected);
    const GameState& state = table.Game.State;
    EXPECT_EQ(state.MatchWinner, 0);
    EXPECT_EQ(state.TrumpsFallen, 0);
    EXPECT_EQ(state.TrickNumber, 0);
    EXPECT_EQ(state.DialogAnswer, AnswerYes);
    EXPECT_EQ(state.MatchScore, (PerSeat{0, 120, 2700, 2700, -30}));
    EXPECT_TRUE(table.Events.Wins.empty());
}

TEST(CheckMatchEnd, WinnerIsAnnouncedAndTheReplayQuestionDecides) {
    struct AnswerCase {
        int Answer;
        Stage Next;
        bool Ended;
    };
    const AnswerCase cases[] = {
        {AnswerYes, Stage::NewMatch, false},
        {0, Stage::NewMatch, false}, // the box closed unanswered
        {AnswerNo, Stage::End, true},
    };
    for (const AnswerCase& test : cases) {
        SCOPED_TRACE("answer " + std::to_string(test.Answer));
        MatchTable table({0, 2400, 2510, 2600, 100});
        table.Table.Answers = {test.Answer};

        EXPECT_EQ(EngineTestAccess::CheckMatchEnd(table.Game), test.Next);

        const GameState& state = table.Game.State;
        EXPECT_EQ(state.MatchWinner, 3);
        EXPECT_EQ(table.Table.Texts["ET14"], "LE JOUEUR 3 EST LE MEILLEUR");
        EXPECT_EQ(table.Table.Texts["ET12"], " 3 - SCORE de MARIUS = 2600"); // the final score stays shown
        EXPECT_EQ(state.MatchScore, PerSeat{});
        ASSERT_EQ(table.Events.Wins.size(), 1u);
        EXPECT_EQ(table.Events.Wins[0].first, 3);
        EXPECT_EQ(table.Events.Wins[0].second, (PerSeat{0, 2400, 2510, 2600, 100}));
        EXPECT_EQ(table.Table.Calls("PlaySound"), std::vector<std::string>{"PlaySound E.wav"});
        EXPECT_EQ(table.Table.Calls("Ask"),
                  std::vector<std::string>{"Ask Centre:  On s'en fait une autre ?-> -> " +
                                           std::to_string(test.Answer)});
        EXPECT_EQ(state.DialogAnswer, test.Answer);
        EXPECT_EQ(table.Game.Ended(), test.Ended);
        EXPECT_EQ(table.Table.ProgramEnded, test.Ended);
    }
}

TEST(CheckMatchEnd, NonEndsTheProgramWithNothingAfter) {
    MatchTable table({0, 2600, 0, 0, 0});
    table.Table.Answers = {AnswerNo};

    EXPECT_EQ(EngineTestAccess::RunFrom(table.Game, Stage::CheckMatchEnd), Stage::End);
    table.Game.AdvanceGame(); // the table may still call in; nothing more happens

    ASSERT_FALSE(table.Table.Log.empty());
    EXPECT_EQ(table.Table.Log.back(), "EndProgram");
    EXPECT_TRUE(table.Game.Ended());
    EXPECT_EQ(table.Game.State.SoundOn, 0);
}

TEST(CheckMatchEnd, OuiStartsANewMatch) {
    MatchTable table({0, 2600, 0, 0, 0});
    table.Table.Answers = {AnswerYes};
    ASSERT_EQ(EngineTestAccess::CheckMatchEnd(table.Game), Stage::NewMatch);

    EXPECT_EQ(EngineTestAccess::NewMatch(table.Game), Stage::NewDeal);
    const GameState& state = table.Game.State;
    EXPECT_EQ(table.Table.Texts["ET10"], " 1 - SCORE de JEAN = 0000");
    EXPECT_EQ(state.DealOpener, 1);
    EXPECT_EQ(state.Speaker, 1);
    EXPECT_EQ(state.DisputedPoints, 0);
    EXPECT_EQ(state.MatchWinner, 0);
    EXPECT_EQ(state.SoundOn, 1);
}

} // namespace
} // namespace quorvane
