// The engine's trick steps: judging, committing and showing each card, the belote, the end of a
// trick, and the human's clicks while the engine waits for him.
#include "Cards.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "HandFixture.h"
#include "Random.h"
#include "TrickPlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Stage = EngineTestAccess::Stage;

struct Recorder : GameEvents {
    std::vector<std::string> Lines;
    std::function<void()> OnCard;
    void CardPlayed(const PlayedCard& card) override {
        Lines.push_back("card " + std::to_string(card.Seat) + " " + std::to_string(card.PlayCode) + " " +
                        std::to_string(card.DealCode) + " " + std::to_string(card.Points));
        if (OnCard) OnCard();
    }
    void TrickStands(int holder, int points) override {
        Lines.push_back("stands " + std::to_string(holder) + " " + std::to_string(points));
    }
    void BeloteAnnounced(int seat, bool rebelote) override {
        Lines.push_back((rebelote ? "rebelote " : "belote ") + std::to_string(seat));
    }
    void TrickEnded(int number, int winner, int points) override {
        Lines.push_back("trick " + std::to_string(number) + " " + std::to_string(winner) + " " +
                        std::to_string(points));
    }
};

class TrickTest : public ::testing::Test {
protected:
    TrickTest() {
        engine.SetEvents(&events);
        state.PlayerName = "ALBERT"; // the name box says "M° BRUN"
        state.TrickNumber = 1;
        state.TrickPosition = 1;
        state.SpriteFrame = 1;
        for (int code = 1; code <= 32; ++code)
            state.CardPicture[code] = 33 - code; // any picture other than the play code
    }

    // The card in row `row` is the one seat ComputerTurn + 1 plays now.
    void Playing(int seat, int row) {
        state.ComputerTurn = seat - 1;
        state.CardIndex = row;
    }

    FakeTable table;
    SeededRandom random{7};
    Recorder events;
    Engine engine{table, random};
    GameState& state = engine.State;
};

TEST_F(TrickTest, JudgeHumanCardAgainstTheTrick) {
    struct Case {
        const char* What;
        int Position;
        int Best;            // TrickBestCard
        int BeforeTrump;     // BestBeforeTrump
        int Card;            // the human's card
        bool Commits;        // the card becomes the best card
        int BeforeTrumpThen; // BestBeforeTrump afterwards
    };
    const Case cases[] = {
        {"leads", 1, 0, 0, 31, true, 0},
        {"trumped trick: follows the led suit", 3, 28, 21, 19, false, 21},
        {"trumped trick: over-trumps", 3, 28, 21, 30, true, 21},
        {"trumped trick: under-trumps", 3, 28, 21, 26, false, 21},
        {"trumped trick: discards", 3, 28, 21, 5, false, 21},
        {"trump led: higher trump", 2, 29, 0, 31, true, 0},
        {"trump led: lower trump", 2, 29, 0, 26, false, 0},
        {"trump led: plain card", 2, 29, 0, 12, false, 0},
        {"plain led: higher card of the suit", 2, 21, 0, 23, true, 0},
        {"plain led: lower card of the suit", 2, 21, 0, 19, false, 0},
        {"plain led: first trump", 4, 21, 0, 25, true, 21},
        {"plain led: another plain suit", 2, 21, 0, 16, false, 0},
        {"plain led in 1..8: higher card", 2, 3, 0, 8, true, 0},
        {"plain led in 9..16: another suit", 2, 11, 0, 24, false, 0},
    };
    for (const Case& c : cases) {
        GiveHand(state, Human, {c.Card});
        Playing(Human, 1);
        state.TrickPosition = c.Position;
        state.TrickBestCard = c.Best;
        state.BestBeforeTrump = c.BeforeTrump;
        state.PlayedFlag = {};
        state.TrumpsFallen = 0;
        const Stage next = EngineTestAccess::JudgeHumanCard(engine);
        EXPECT_EQ(c.Commits ? Stage::CommitBestCard : Stage::AccountPlayedCard, next) << c.What;
        EXPECT_EQ(c.BeforeTrumpThen, state.BestBeforeTrump) << c.What;
        EXPECT_TRUE(HasFallen(state, c.Card)) << c.What << ": the card memory is written in every branch";
        if (c.Commits) {
            state.TrickHolder = 3;
            EXPECT_EQ(Stage::AccountPlayedCard, EngineTestAccess::CommitBestCard(engine));
            EXPECT_EQ(c.Card, state.TrickBestCard) << c.What;
            EXPECT_EQ(Human, state.TrickHolder) << c.What;
        }
    }
}

TEST_F(TrickTest, ChooseComputerCardKeepsTheLedSuitsBestCardOnlyAtTheFirstTrump) {
    struct Case {
        const char* What;
        int Position;
        int Best;
        int BeforeTrump;
        std::vector<int> Hand; // MARIUS's cards
        int Card;              // the card he plays
        bool Commits;
        int BeforeTrumpThen;
    };
    const Case cases[] = {
        {"leads", 1, 0, 0, {24, 3}, 24, true, 0},
        {"first trump on a plain trick", 3, 21, 0, {30, 26, 12}, 26, true, 21},
        {"follows the trumped suit low", 3, 28, 21, {24, 20}, 20, false, 21},
        {"over-trumps: the led suit's card stays", 3, 28, 21, {30, 26}, 30, true, 21},
        {"trump led", 2, 29, 0, {31, 5}, 31, true, 0},
        {"plain card under the best", 2, 22, 0, {19, 3}, 19, false, 0},
    };
    for (const Case& c : cases) {
        GiveHand(state, 3, c.Hand);
        state.ComputerTurn = 2;
        state.TrickPosition = c.Position;
        state.TrickBestCard = c.Best;
        state.BestBeforeTrump = c.BeforeTrump;
        state.PlayedFlag = {};
        table.Texts.clear();
        const Stage next = EngineTestAccess::ChooseComputerCard(engine);
        EXPECT_EQ("LES ADVERSAIRES JOUENT", table.Text("ET14")) << c.What;
        EXPECT_EQ(c.Card, state.HandTable[state.CardIndex][3]) << c.What;
        EXPECT_TRUE(HasFallen(state, c.Card)) << c.What;
        EXPECT_EQ(c.Commits ? Stage::CommitBestCard : Stage::AccountPlayedCard, next) << c.What;
        EXPECT_EQ(c.BeforeTrumpThen, state.BestBeforeTrump) << c.What;
    }
}

TEST_F(TrickTest, ShowingThePlayedCard) {
    struct Case {
        const char* What;
        int Seat;
        int Animation;
        std::vector<std::string> Log;
    };
    const Case cases[] = {
        {"the human",
         1,
         1,
         {"ShowCard Image9 3", "ClearPicture Image2",
          "SetText ET15 =  1 - Valeur de la carte qu' il joue = 11", "Pause",
          "SetText ET2 = TENANT: M° BRUN - MAIN: 11"}},
        {"MARIUS without animation",
         3,
         0,
         {"ShowSpriteCell 3 5", "Pause", "ShowCard Image11 3", "Timer off", "MovePicture Image11 584,250",
          "SetText ET17 =  3 - Valeur de la carte qu' il joue = 11",
          "SetText ET2 = TENANT: M° BRUN - MAIN: 11"}},
        {"CESAR sliding in",
         2,
         1,
         {"ShowSpriteCell 2 5", "Pause", "ShowCard Image10 3", "MovePicture Image10 356,356", "Timer on",
          "Pause", "Timer off", "MovePicture Image10 456,356",
          "SetText ET16 =  2 - Valeur de la carte qu' il joue = 11",
          "SetText ET2 = TENANT: M° BRUN - MAIN: 11"}},
        {"PANISSE sliding in",
         4,
         1,
         {"ShowSpriteCell 4 5", "Pause", "ShowCard Image12 3", "MovePicture Image12 806,356", "Timer on",
          "Pause", "Timer off", "MovePicture Image12 706,356",
          "SetText ET18 =  4 - Valeur de la carte qu' il joue = 11",
          "SetText ET2 = TENANT: M° BRUN - MAIN: 11"}},
    };
    for (const Case& c : cases) {
        table.Log.clear();
        GiveHand(state, c.Seat, {31, 30});
        Playing(c.Seat, FirstRowOf(c.Seat) + 1); // the trump ace, 11 points, picture 3
        state.AnimationOn = c.Animation;
        state.SpriteFrame = 5;
        state.TrickPosition = 2;
        state.TrickPoints = 0;
        state.TrickHolder = Human;
        EngineTestAccess::AccountPlayedCard(engine);
        EXPECT_EQ(c.Log, table.Log) << c.What;
        EXPECT_EQ(0, state.HandTable[state.CardIndex][c.Seat]) << c.What << ": the card leaves the hand";
    }
}

TEST_F(TrickTest, LedCardHighCodePointsAndTheNextTurn) {
    // MARIUS leads 20, PANISSE discards 2, the human trumps with 31, CESAR plays 23.
    struct Step {
        int Seat;
        int Card;
        int LedCard;
        int HighCode;
        int Points;
        Stage Next;
        int ComputerTurn;
    };
    const Step steps[] = {
        {3, 20, 20, 20, 2, Stage::ChooseComputerCard, 3},
        {4, 2, 20, 20, 2, Stage::WaitForHuman, 0},
        {1, 31, 20, 20, 16, Stage::ChooseComputerCard, 1},
        {2, 23, 20, 23, 26, Stage::EndTrick, 1},
    };
    state.TrickPosition = 1;
    for (const Step& step : steps) {
        GiveHand(state, step.Seat, {step.Card});
        Playing(step.Seat, FirstRowOf(step.Seat));
        state.TrickHolder = 3;
        EXPECT_EQ(step.Next, EngineTestAccess::AccountPlayedCard(engine)) << "seat " << step.Seat;
        EXPECT_EQ(step.LedCard, state.LedCard) << "seat " << step.Seat;
        EXPECT_EQ(step.HighCode, state.TrickHighCode) << "seat " << step.Seat;
        EXPECT_EQ(step.Points, state.TrickPoints) << "seat " << step.Seat;
        EXPECT_EQ(step.ComputerTurn, state.ComputerTurn) << "seat " << step.Seat;
        EXPECT_EQ("TENANT: MARIUS - MAIN: " + std::to_string(step.Points), table.Text("ET2"));
    }
    EXPECT_EQ(4, state.TrickPosition);

    // The human's lead is not recorded as the led card.
    state.TrickPosition = 1;
    state.LedCard = 0;
    state.TrickHighCode = 0;
    GiveHand(state, Human, {30});
    Playing(Human, 1);
    EngineTestAccess::AccountPlayedCard(engine);
    EXPECT_EQ(0, state.LedCard);
    EXPECT_EQ(0, state.TrickHighCode);
}

TEST_F(TrickTest, BeloteAndRebelote) {
    struct Case {
        const char* What;
        int Seat; // BeloteSeat, who plays both cards
        int First;
        int Second;
        unsigned char Sound;
        int StateAfterFirst;
        std::vector<std::string> Log; // sounds, waits and Meilleur texts
    };
    const Case cases[] = {
        {"queen then king",
         2,
         27,
         28,
         1,
         1,
         {"PlaySound Bel.wav", "Wait 1000", "SetText Meilleur =    BELOTE      joueur 2",
          "PlaySound Rebel.wav", "Wait 1000", "SetText Meilleur = RE-BELOTE    joueur 2"}},
        {"king then queen, no sound",
         4,
         28,
         27,
         0,
         2,
         {"Wait 1000", "SetText Meilleur =    BELOTE      joueur 4", "Wait 1000",
          "SetText Meilleur = RE-BELOTE    joueur 4"}},
        {"the human's belote",
         1,
         28,
         27,
         1,
         2,
         {"PlaySound Bel.wav", "Wait 1000", "SetText Meilleur =    BELOTE      joueur 1",
          "PlaySound Rebel.wav", "Wait 1000", "SetText Meilleur = RE-BELOTE    joueur 1"}},
    };
    const auto announcements = [this] {
        std::vector<std::string> lines;
        for (const std::string& line : table.Log)
            if (line.rfind("PlaySound", 0) == 0 || line.rfind("Wait", 0) == 0 ||
                line.rfind("SetText Meilleur", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    for (const Case& c : cases) {
        table.Log.clear();
        state.BeloteSeat = c.Seat;
        state.BeloteState = 0;
        state.SoundOn = c.Sound;
        GiveHand(state, c.Seat, {c.First, c.Second});
        state.TrickPosition = 1;
        Playing(c.Seat, RowOf(state, c.Seat, c.First));
        EngineTestAccess::AccountPlayedCard(engine);
        EXPECT_EQ(c.StateAfterFirst, state.BeloteState) << c.What;
        state.TrickPosition = 1;
        Playing(c.Seat, RowOf(state, c.Seat, c.Second));
        EngineTestAccess::AccountPlayedCard(engine);
        EXPECT_EQ(c.Log, announcements()) << c.What;
        const std::string seat = std::to_string(c.Seat);
        std::vector<std::string> told;
        for (const std::string& line : events.Lines)
            if (line.find("belote") != std::string::npos) told.push_back(line);
        EXPECT_EQ(told, (std::vector<std::string>{"belote " + seat, "rebelote " + seat})) << c.What;
        events.Lines.clear();
    }

    // The queen and king of trumps of another seat are not announced.
    table.Log.clear();
    state.BeloteSeat = 3;
    state.BeloteState = 0;
    GiveHand(state, 2, {28, 27});
    state.TrickPosition = 1;
    Playing(2, FirstRowOf(2));
    EngineTestAccess::AccountPlayedCard(engine);
    EXPECT_TRUE(announcements().empty());
    EXPECT_EQ(0, state.BeloteState);
    for (const std::string& line : events.Lines)
        EXPECT_EQ(line.find("belote"), std::string::npos) << line;
}

TEST_F(TrickTest, EndTrick) {
    struct Case {
        int Holder;
        int TrickNumber;
        int SpriteFrame;
        Stage Next;
        int ComputerTurn;
        int SpriteFrameThen;
    };
    const Case cases[] = {
        {3, 2, 8, Stage::ChooseComputerCard, 2, 1},
        {1, 5, 3, Stage::WaitForHuman, 0, 4},
        {4, 8, 7, Stage::ScoreHand, 3, 8},
    };
    for (const Case& c : cases) {
        table.Log.clear();
        events.Lines.clear();
        state.TrickHolder = c.Holder;
        state.TrickNumber = c.TrickNumber;
        state.SpriteFrame = c.SpriteFrame;
        state.TrickPoints = 25;
        state.TrickPosition = 4;
        state.TrickBestCard = 30;
        state.BestBeforeTrump = 21;
        state.TrickHighCode = 30;
        state.LedCard = 21;
        state.ComputerTurn = 3;
        state.HandPointsOf = {0, 10, 10, 10, 10};
        state.TrickWonFlag = {};
        EXPECT_EQ(c.Next, EngineTestAccess::EndTrick(engine)) << "holder " << c.Holder;
        EXPECT_EQ(c.ComputerTurn, state.ComputerTurn) << "holder " << c.Holder;
        EXPECT_EQ(c.SpriteFrameThen, state.SpriteFrame) << "holder " << c.Holder;
        EXPECT_EQ(c.TrickNumber + 1, state.TrickNumber);
        EXPECT_EQ(35, state.HandPointsOf[c.Holder]);
        EXPECT_EQ(1, state.TrickWonFlag[c.Holder]);
        for (int field : {state.TrickPoints, state.TrickBestCard, state.BestBeforeTrump, state.TrickHighCode,
                          state.LedCard})
            EXPECT_EQ(0, field);
        EXPECT_EQ(1, state.TrickPosition);
        const std::string total = "SetText " + std::string(ControlName(HandTotalLine(c.Holder))) + " = " +
                                  " " + std::to_string(c.Holder) + " : Total = 35";
        const std::vector<std::string> expectedLog = {
            total,
            "Inform Table: Validez cette main",
            "SetText Meilleur =  ",
            "SetText Label4 =  ",
            "SetText Label5 =  ",
            "SetText Label6 =  ",
            "SetText Label7 =  ",
            "ClearPicture Image9",
            "ClearPicture Image10",
            "ClearPicture Image11",
            "ClearPicture Image12",
        };
        EXPECT_EQ(expectedLog, table.Log);
        EXPECT_EQ(std::vector<std::string>{"trick " + std::to_string(c.TrickNumber) + " " +
                                           std::to_string(c.Holder) + " 25"},
                  events.Lines);
    }
}

// The human leads 19; CESAR goes over with 21, MARIUS trumps with 25, PANISSE must follow with 23.
// MARIUS takes the trick and leads the next one; the engine then waits for the human again.
TEST_F(TrickTest, AWholeTrickFromTheHumansCard) {
    GiveHand(state, 1, {19, 4});
    GiveHand(state, 2, {21, 2});
    GiveHand(state, 3, {25, 10});
    GiveHand(state, 4, {23, 3});
    state.TrumpCount = {0, 0, 0, 1, 0};
    int beforeTrumpAtPanisse = -1;
    events.OnCard = [&] {
        if (state.ComputerTurn == 3 && state.TrickNumber == 1) beforeTrumpAtPanisse = state.BestBeforeTrump;
    };
    Playing(Human, 1);
    engine.AdvanceGame();
    EXPECT_TRUE(engine.WaitsForHuman());
    // Each card with its points, and who holds the trick after it with the trick's points so far.
    const std::vector<std::string> expected = {
        "card 1 19 14 0", "stands 1 0",      "card 2 21 12 3", "stands 2 3",   "card 3 25 8 0",
        "stands 3 3",     "card 4 23 10 10", "stands 3 13",    "trick 1 3 13", "card 3 10 23 0",
        "stands 3 0",     "card 4 3 30 0",   "stands 3 0",
    };
    EXPECT_EQ(expected, events.Lines);
    EXPECT_EQ(21, beforeTrumpAtPanisse);
    EXPECT_EQ(13, state.HandPointsOf[3]);
    EXPECT_EQ(" 3 : Total = 13", table.Text("ET21"));
    EXPECT_EQ(2, state.TrickNumber);
    EXPECT_EQ(3, state.TrickPosition);
    EXPECT_EQ(10, state.LedCard);
    EXPECT_EQ(3, state.TrickHolder);
    EXPECT_EQ(0, state.ComputerTurn);
    EXPECT_EQ(2, state.SpriteFrame);
}

// The first trick of a hand, where CESAR led the ace 24 and the human plays the last card.
void HumanPlaysLastOnCesarsAce(GameState& state) {
    state.TrickNumber = 1;
    state.SpriteFrame = 1;
    state.TrickPosition = 4;
    state.TrickBestCard = 24;
    state.TrickHolder = 2;
    state.LedCard = 24;
    state.TrickHighCode = 24;
}

// A table on which the human tries to click during the belote wait, when no box covers the table.
class ClickingTable : public FakeTable {
public:
    WaitEnds Wait(int milliseconds) override {
        FakeTable::Wait(milliseconds);
        if (engine) ClicksDuringWaits.push_back(engine->ClickCard(row));
        return WaitEnds::Now;
    }
    Engine* engine = nullptr;
    int row = 0;
    std::vector<bool> ClicksDuringWaits;
};

TEST(TrickClicks, ACardIsTakenOnlyWhileTheEngineWaitsForTheHuman) {
    ClickingTable table;
    SeededRandom random{3};
    Engine engine(table, random);
    table.engine = &engine;
    GameState& state = engine.State;
    // The human holds the trump king and queen and plays the last card of a trick he wins.
    GiveHand(state, 1, {28, 27, 3});
    GiveHand(state, 2, {1});
    GiveHand(state, 3, {2});
    GiveHand(state, 4, {9});
    state.BeloteSeat = Human;
    HumanPlaysLastOnCesarsAce(state);

    EXPECT_FALSE(engine.ClickCard(1)) << "the engine has not asked for a card yet";
    EXPECT_EQ(28, state.HandTable[1][Human]);

    table.row = 3;
    state.CardIndex = 1;
    engine.AdvanceGame(); // plays the king: belote; the human wins and leads
    EXPECT_TRUE(engine.WaitsForHuman());
    EXPECT_EQ(2, state.TrickNumber);
    EXPECT_EQ(std::vector<bool>{false}, table.ClicksDuringWaits);
    EXPECT_EQ(3, state.HandTable[3][Human]) << "the click during the wait played nothing";

    EXPECT_FALSE(engine.ClickCard(1)) << "an empty row";
    EXPECT_TRUE(engine.ClickCard(2)); // the queen: rebelote; the others discard, he wins again
    EXPECT_EQ(std::vector<bool>({false, false}), table.ClicksDuringWaits);
    EXPECT_TRUE(engine.WaitsForHuman());
    EXPECT_EQ(3, state.TrickNumber);
    EXPECT_EQ(3, state.HandTable[3][Human]);
}

// Whose turn it is and what became of the human's clicks, as the table is told.
struct TurnRecorder : GameEvents {
    const Engine* engine = nullptr;
    std::vector<std::string> Lines;
    void TurnStarted(const GameState&, int seat) override {
        Lines.push_back("turn " + std::to_string(seat));
        EXPECT_EQ(seat == Human, engine->WaitsForHuman()) << "the human's turn is told once he may click";
    }
    void CardRefused(const GameState&, int row, Refusal reason) override {
        Lines.push_back("refused " + std::to_string(row) + " " + std::to_string(static_cast<int>(reason)));
    }
    void CardAccepted(int row) override { Lines.push_back("accepted " + std::to_string(row)); }
};

TEST(TrickClicks, TurnsAndTheHumansClicksAreTold) {
    FakeTable table;
    SeededRandom random{3};
    Engine engine(table, random);
    TurnRecorder events;
    events.engine = &engine;
    engine.SetEvents(&events);
    GameState& state = engine.State;
    // CESAR led the ace 24 and the human trumps it with the last card of the trick, then leads 3;
    // CESAR's 8 takes that trick and he leads 16, of a suit the human holds.
    GiveHand(state, 1, {28, 27, 12, 3});
    GiveHand(state, 2, {16, 8});
    GiveHand(state, 3, {10, 2});
    GiveHand(state, 4, {11, 4});
    HumanPlaysLastOnCesarsAce(state);
    state.CardIndex = 1;

    engine.AdvanceGame();
    EXPECT_EQ(std::vector<std::string>{"turn 1"}, events.Lines);
    events.Lines.clear();
    EXPECT_TRUE(engine.ClickCard(4));
    EXPECT_EQ((std::vector<std::string>{"accepted 4", "turn 2", "turn 3", "turn 4", "turn 2", "turn 3",
                                        "turn 4", "turn 1"}),
              events.Lines);

    events.Lines.clear();
    const CardTable before = state.HandTable;
    EXPECT_FALSE(engine.ClickCard(2)) << "a trump while holding the suit led";
    EXPECT_FALSE(engine.ClickCard(4)) << "an empty row is no card: nothing to tell";
    EXPECT_EQ(std::vector<std::string>{"refused 2 " + std::to_string(static_cast<int>(Refusal::FollowSuit))},
              events.Lines);
    EXPECT_EQ(before, state.HandTable);
    EXPECT_TRUE(engine.WaitsForHuman());
}

} // namespace
} // namespace quorvane
