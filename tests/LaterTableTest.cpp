// A table that ends its waits and answers its questions later, as a window or a server does: the
// engine returns at each of them and goes on from there when told, and the match is the very same
// one a table answering at once sees.
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "TrickPlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Writes down every wait and question as the fake table does, and gives the same answers, but
// only when Deliver is called.
class LaterTable : public FakeTable {
public:
    WaitEnds Pause() override {
        return Later([this] { FakeTable::Pause(); });
    }
    WaitEnds Wait(int milliseconds) override {
        return Later([this, milliseconds] { FakeTable::Wait(milliseconds); });
    }
    WaitEnds Inform(const TableText& text, BoxSpot spot) override {
        FakeTable::Inform(text, spot);
        return Later([] {});
    }
    WaitEnds Think(const std::function<void()>& search) override {
        ++Searches;
        return Later(search);
    }
    std::optional<int> Ask(Question question, const TableText& text) override {
        answer_ = FakeTable::Ask(question, text);
        ++Held;
        return std::nullopt;
    }
    std::optional<int> ChooseSuit(int turnedSuit) override {
        answer_ = FakeTable::ChooseSuit(turnedSuit);
        ++Held;
        return std::nullopt;
    }
    std::optional<AuctionCall> ChooseCall(const ContractAuction& auction) override {
        call_ = FakeTable::ChooseCall(auction);
        ++Held;
        return std::nullopt;
    }

    // Ends the wait or answers the question the engine is held at.
    void Deliver(Engine& engine) {
        if (answer_) {
            engine.Answer(*std::exchange(answer_, std::nullopt));
        } else if (call_) {
            engine.Answer(*std::exchange(call_, std::nullopt));
        } else {
            const std::function<void()> done = std::exchange(done_, nullptr);
            done();
            engine.EndWait();
        }
    }

    int Held = 0;     // waits and questions held for later
    int Searches = 0; // searches run at the end of their wait

private:
    WaitEnds Later(std::function<void()> done) {
        done_ = std::move(done);
        ++Held;
        return WaitEnds::Later;
    }
    std::function<void()> done_;
    std::optional<int> answer_;
    std::optional<AuctionCall> call_;
};

int FirstLegalRow(const GameState& state) {
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] != 0 && HumanMayPlay(state, row)) return row;
    return 0;
}

struct MatchSetup {
    GameVariant Variant;
    SeatLevels Levels;
    std::uint32_t Seed;
};

constexpr SeatLevels ExpertOpponents = {Level::Classique, Level::Classique, Level::Expert, Level::Classique,
                                        Level::Expert};

void Prepare(Engine& engine, FakeTable& table, const MatchSetup& setup) {
    engine.State.PlayerName = "M° BRUN";
    engine.State.SoundOn = 1;
    engine.State.AnimationOn = 0;
    engine.State.TargetPoints = 300;
    engine.State.SpriteFrame = 1;
    engine.SetVariant(setup.Variant);
    engine.SetLevels(setup.Levels, ExpertSettings{8, setup.Seed});
    // The human takes when he is asked first, names hearts, calls 80 at the coinche, and plays no
    // other match.
    table.AskPolicy = [](const std::string& question) {
        return question == " On s'en fait une autre ?->" ? AnswerNo : AnswerYes;
    };
    table.Suits = {1, 2, 1, 2, 1, 2};
    table.CallAnswers = {BidCall(80, 1)};
}

// Plays a whole match, clicking the human's first legal card; `held` answers what the engine waits
// for when the table said later.
template <typename Held> std::vector<std::string> PlayMatch(Engine& engine, FakeTable& table, Held held) {
    engine.AdvanceGame();
    for (int steps = 0; !engine.Ended() && steps < 100000; ++steps) {
        if (engine.WaitsForTable()) {
            EXPECT_FALSE(engine.WaitsForHuman());
            EXPECT_FALSE(engine.ClickCard(FirstLegalRow(engine.State))) << "a click taken during a wait";
            held();
            continue;
        }
        EXPECT_TRUE(engine.WaitsForHuman());
        if (!engine.ClickCard(FirstLegalRow(engine.State))) break;
    }
    EXPECT_TRUE(engine.Ended());
    return table.Log;
}

TEST(LaterTable, EveryVariantPlaysTheSameMatchAsWhenTheTableAnswersAtOnce) {
    const std::vector<MatchSetup> setups = {
        {GameVariant::Individual, ClassicSeats, 3}, {GameVariant::Individual, ExpertOpponents, 4},
        {GameVariant::Teams, ExpertOpponents, 5},   {GameVariant::Coinche, ClassicSeats, 6},
        {GameVariant::Coinche, ExpertOpponents, 7},
    };
    for (const MatchSetup& setup : setups) {
        SCOPED_TRACE("variant " + std::to_string(static_cast<int>(setup.Variant)) + ", seed " +
                     std::to_string(setup.Seed));
        FakeTable atOnce;
        SeededRandom randomAtOnce(setup.Seed);
        Engine engineAtOnce(atOnce, randomAtOnce);
        Prepare(engineAtOnce, atOnce, setup);
        const std::vector<std::string> expected = PlayMatch(engineAtOnce, atOnce, [] {});

        LaterTable later;
        SeededRandom randomLater(setup.Seed);
        Engine engineLater(later, randomLater);
        Prepare(engineLater, later, setup);
        const std::vector<std::string> played =
            PlayMatch(engineLater, later, [&] { later.Deliver(engineLater); });

        EXPECT_EQ(expected, played);
        EXPECT_GT(later.Held, 100) << "the table was asked to wait too seldom to tell anything";
        EXPECT_EQ(engineAtOnce.State.MatchWinner, engineLater.State.MatchWinner);
        if (setup.Levels[2] == Level::Expert) {
            EXPECT_GT(later.Searches, 0);
        }
    }
}

// A table closed during a wait it ends later: the engine is dropped where it stopped, or the wait
// throws when it is ended, and nothing of the match is run again or leaks.
TEST(LaterTable, AMatchHeldAtAWaitIsDroppedOrEndedByTheTablesClosing) {
    struct ClosingTable : LaterTable {
        bool Closed = false;
        WaitEnds Inform(const TableText& text, BoxSpot spot) override {
            if (Closed) throw TableClosed();
            return LaterTable::Inform(text, spot);
        }
    };
    {
        LaterTable table;
        SeededRandom random(2);
        auto engine = std::make_unique<Engine>(table, random);
        Prepare(*engine, table, {GameVariant::Teams, ExpertOpponents, 2});
        engine->AdvanceGame();
        ASSERT_TRUE(engine->WaitsForTable());
        EXPECT_TRUE(EngineTestAccess::Running(*engine));
        engine->AdvanceGame(); // a routine held at a wait is not started twice
        EXPECT_EQ(1, table.Held);
        engine.reset(); // the window closes: the held routine goes with the engine
    }
    ClosingTable table;
    SeededRandom random(2);
    Engine engine(table, random);
    Prepare(engine, table, {GameVariant::Individual, ClassicSeats, 2});
    engine.AdvanceGame();
    while (!table.Log.empty() && table.Log.back().rfind("Inform", 0) != 0 && !engine.WaitsForHuman())
        table.Deliver(engine);
    // Held at the box that a trick or a redeal asks to dismiss, the next box throws.
    table.Closed = true;
    try {
        while (engine.WaitsForTable() || engine.WaitsForHuman()) {
            if (engine.WaitsForHuman())
                engine.ClickCard(FirstLegalRow(engine.State));
            else
                table.Deliver(engine);
        }
        ADD_FAILURE() << "the closed table's box did not end the match";
    } catch (const TableClosed&) {
    }
    EXPECT_FALSE(EngineTestAccess::Running(engine)) << "a routine that threw is over";
    EXPECT_FALSE(engine.WaitsForTable());
}

} // namespace
} // namespace quorvane
