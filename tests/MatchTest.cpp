// Whole hands and matches through the engine, the human clicking his first legal card.
#include "Cards.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "TrickPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Follows a match hand by hand and checks what must hold after every hand.
class HandChecker : public GameEvents {
public:
    void MatchStarted() override {
        EXPECT_EQ(started, matches) << "a match starts once the last one is won";
        ++started;
    }
    void Dealt(const GameState&, int) override { turned = 0; }
    void CardTurned(int dealCode) override { turned = dealCode; }
    void Bid(int, int, int) override { EXPECT_NE(0, turned) << "a bid before the turned card is shown"; }
    void DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) override {
        EXPECT_EQ(state.BeloteSeat, shown.BeloteSeat);
        beloteSeat = shown.BeloteSeat;
        announced.clear();
    }
    void BeloteAnnounced(int seat, bool rebelote) override {
        EXPECT_EQ(beloteSeat, seat);
        EXPECT_EQ(rebelote, !announced.empty());
        announced.push_back(seat);
    }
    void CardPlayed(const PlayedCard& card) override {
        cardsOfHand.push_back(card.DealCode);
        EXPECT_GE(card.Seat, 1);
        EXPECT_LE(card.Seat, 4);
        EXPECT_GE(card.PlayCode, 1);
        EXPECT_LE(card.PlayCode, 32);
    }
    void TrickEnded(int /*number*/, int winner, int points) override {
        pointsOfHand += points;
        ++tricksOf[winner];
        pointsOf[winner] += points;
    }
    void HandScored(const GameState& state, const HandResult& result) override {
        EXPECT_EQ(tricksOf, result.Tricks) << "the hand's account counts every seat's tricks";
        EXPECT_EQ(pointsOf, result.TrickPoints);
        tricksOf = {};
        pointsOf = {};
        EXPECT_EQ(32u, cardsOfHand.size());
        EXPECT_EQ(32u, std::set<int>(cardsOfHand.begin(), cardsOfHand.end()).size()) << "a card played twice";
        EXPECT_EQ(152, pointsOfHand);
        EXPECT_EQ(8, state.TrumpsFallen);
        for (int code = 1; code <= 32; ++code)
            EXPECT_EQ(1, state.PlayedFlag[PlayedFlagIndex(code)]) << "card " << code;
        EXPECT_EQ(announced.size(), beloteSeat != 0 ? 2u : 0u) << "the belote and the rebelote, once each";
        cardsOfHand.clear();
        pointsOfHand = 0;
        ++hands;
    }
    void MatchWon(int winner, const PerSeat& scores) override {
        for (int seat = 1; seat <= 4; ++seat) {
            if (seat != winner) {
                EXPECT_GT(scores[winner], scores[seat]);
            }
        }
        winnerScore = scores[winner];
        ++matches;
    }

    std::vector<int> cardsOfHand;
    int turned = 0;
    int beloteSeat = 0;
    std::vector<int> announced;
    int started = 0;
    int pointsOfHand = 0;
    PerSeat tricksOf{};
    PerSeat pointsOf{};
    int hands = 0;
    int matches = 0;
    int winnerScore = 0;
};

int FirstLegalRow(const GameState& state) {
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] != 0 && HumanMayPlay(state, row)) return row;
    return 0;
}

// Plays until the program is told to end; returns the number of clicks.
int PlayToTheEnd(Engine& engine) {
    int clicks = 0;
    engine.AdvanceGame();
    while (!engine.Ended()) {
        EXPECT_TRUE(engine.WaitsForHuman());
        const int row = FirstLegalRow(engine.State);
        EXPECT_NE(0, row) << "the human has no legal card";
        if (row == 0 || !engine.ClickCard(row)) break;
        ++clicks;
    }
    return clicks;
}

void StartAsTheOptionsPanelDoes(Engine& engine, int targetPoints) {
    engine.State.PlayerName = "M° BRUN";
    engine.State.SoundOn = 0;
    engine.State.AnimationOn = 0;
    engine.State.TargetPoints = targetPoints;
    engine.State.SpriteFrame = 1;
}

// The engine itself refuses a card click whenever the human may not play it: outside his fan, on
// an empty row, against the rules of the trick, or while his card flies to the centre. Checked at
// every wait of a whole match, each refused click leaving the game and the table untouched.
TEST(ClickGuard, EveryRefusedClickOfAMatchChangesNothing) {
    FakeTable table;
    SeededRandom random(5);
    Engine engine(table, random);
    StartAsTheOptionsPanelDoes(engine, 200);
    engine.State.AnimationOn = 1;
    const GameState& state = engine.State;

    int illegalCardsRefused = 0;
    int flights = 0;
    // Clicks that must all be refused now, and change nothing.
    const auto refuseAll = [&](const std::vector<int>& rows) {
        const CardTable hands = state.HandTable;
        const std::size_t calls = table.Log.size();
        for (const int row : rows) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_FALSE(engine.ClickCard(row));
        }
        EXPECT_EQ(state.HandTable, hands);
        EXPECT_EQ(table.Log.size(), calls);
    };

    engine.AdvanceGame();
    while (!engine.Ended()) {
        ASSERT_TRUE(engine.WaitsForHuman());
        std::vector<int> refused = {-1, 0, 9, 33};
        for (int row = 1; row <= 8; ++row)
            if (state.HandTable[row][Human] == 0 || !HumanMayPlay(state, row)) {
                refused.push_back(row);
                if (state.HandTable[row][Human] != 0) ++illegalCardsRefused;
            }
        refuseAll(refused);

        const int row = FirstLegalRow(state);
        ASSERT_NE(row, 0) << "the human has no legal card";
        ASSERT_TRUE(engine.ClickCard(row));
        ASSERT_TRUE(EngineTestAccess::Flying(engine));
        ++flights;
        EXPECT_FALSE(engine.WaitsForHuman());
        refuseAll({row, FirstLegalRow(state)});
        while (EngineTestAccess::Flying(engine))
            engine.Timer1Timer();
    }
    EXPECT_GT(flights, 8);
    EXPECT_GT(illegalCardsRefused, 0) << "no card against the rules was ever tried";
}

TEST(Match, WholeMatchesEndAtTheTargetWithAStrictLeader) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        FakeTable table; // answers "Non" to every question: the replay question ends the program
        SeededRandom random(seed);
        Engine engine(table, random);
        HandChecker checker;
        engine.SetEvents(&checker);
        StartAsTheOptionsPanelDoes(engine, 1000);

        PlayToTheEnd(engine);

        EXPECT_EQ(1, checker.matches) << "seed " << seed;
        EXPECT_GE(checker.winnerScore, 1000);
        EXPECT_GT(checker.hands, 0);
        EXPECT_TRUE(table.ProgramEnded);
        EXPECT_EQ("EndProgram", table.Log.back()) << "nothing may happen after the end";
    }
}

TEST(Match, OuiToTheReplayQuestionStartsANewMatch) {
    FakeTable table;
    int replayQuestions = 0;
    table.AskPolicy = [&replayQuestions](const std::string& question) {
        if (question != " On s'en fait une autre ?->") return AnswerNo;
        return ++replayQuestions == 1 ? AnswerYes : AnswerNo;
    };
    SeededRandom random(7);
    Engine engine(table, random);
    HandChecker checker;
    engine.SetEvents(&checker);
    StartAsTheOptionsPanelDoes(engine, 200);

    PlayToTheEnd(engine);

    EXPECT_EQ(2, checker.matches);
    EXPECT_EQ(2, checker.started);
    EXPECT_EQ(2, replayQuestions);
    std::vector<std::string> afterFirstReplay;
    bool replayed = false;
    for (const std::string& line : table.Log) {
        if (line.find("On s'en fait une autre") != std::string::npos) {
            if (replayed) break;
            replayed = true;
        } else if (replayed) {
            afterFirstReplay.push_back(line);
        }
    }
    ASSERT_FALSE(afterFirstReplay.empty());
    EXPECT_NE(afterFirstReplay.end(), std::find(afterFirstReplay.begin(), afterFirstReplay.end(),
                                                "SetText ET10 =  1 - SCORE de M° BRUN = 0000"));
}

// A table that shows no text, hence no picture (the simulator's kind).
class TableShowingNothing : public FakeTable {
public:
    bool ShowsTexts() const override { return false; }
};

// The calls of a table's log that are not about what it shows: its questions, sounds and the end.
std::vector<std::string> CallsBesidesTheShow(const FakeTable& table) {
    std::vector<std::string> calls;
    for (const std::string& line : table.Log)
        for (const char* kind : {"Ask ", "ChooseSuit ", "PlaySound ", "EndProgram"})
            if (line.starts_with(kind)) calls.push_back(line);
    return calls;
}

// A table that shows nothing is sent no text, picture, pause, wait or box, and the match goes on
// as on a table that shows everything: the same questions and sounds, the same winner and scores.
TEST(Match, ATableThatShowsNothingIsSentOnlyItsQuestionsAndSounds) {
    FakeTable shown;
    TableShowingNothing silent;
    std::array<HandChecker, 2> checkers;
    std::array<FakeTable*, 2> tables = {&shown, &silent};
    for (int i = 0; i < 2; ++i) {
        SeededRandom random(5);
        Engine engine(*tables[i], random);
        engine.SetEvents(&checkers[i]);
        StartAsTheOptionsPanelDoes(engine, 1000);
        engine.State.SoundOn = 1;
        PlayToTheEnd(engine);
    }
    EXPECT_EQ(CallsBesidesTheShow(shown), silent.Log);
    EXPECT_LT(CallsBesidesTheShow(shown).size(), shown.Log.size());
    EXPECT_EQ(1, checkers[1].matches);
    EXPECT_EQ(checkers[0].hands, checkers[1].hands);
    EXPECT_EQ(checkers[0].winnerScore, checkers[1].winnerScore);
}

} // namespace
} // namespace quorvane
