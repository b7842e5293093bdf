// The journal beyond a single match: the file a fresh start writes over, the clicks the engine
// refused (never journaled), and the journal of the next match, begun with the options and the
// opponents' levels in force when it starts.
#include "Engine.h"
#include "SimRun.h"
#include "SimTable.h"
#include "Simulator.h"
#include "TrickPlay.h"
#include "journal/Journal.h"
#include "journal/JournalFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

constexpr ExpertSettings FastExpert = {6, 5};
constexpr SeatLevels CesarExpert = {Level::Classique, Level::Classique, Level::Expert, Level::Classique,
                                    Level::Classique};

const JournalRecord OldStart = {RecordKind::Start, 0, 0, {"ancien", 3000, 1, 1}};
const JournalRecord OldDraw = {RecordKind::Draw, 32, 7, {}};
const JournalRecord NewStart = {RecordKind::Start, 0, 0, {"lola", 2500, 0, 0}};
const JournalRecord NewClick = {RecordKind::Click, 0, 3, {}};

std::string Lines(const std::vector<JournalRecord>& records) {
    std::string text;
    for (const JournalRecord& record : records)
        text += RecordLine(record);
    return text;
}

// Every way the game opens its journal file, over an old journal or none: what the file holds
// once the next record is written.
TEST(JournalFileOpening, FreshStartsEmptyTheOldFileAndContinuingKeepsIt) {
    enum Opening { Begin, BeginWithTheReplayed, Continue };
    struct Case {
        const char* Name;
        bool OldFile;
        Opening Opens;
        std::string Holds;
    };
    const Case cases[] = {
        {"a new match over an old journal", true, Begin, JournalHeader() + Lines({NewClick})},
        {"a new match where there was none", false, Begin, JournalHeader() + Lines({NewClick})},
        {"the replayed part of a damaged journal", true, BeginWithTheReplayed,
         JournalHeader() + Lines({NewStart, NewClick})},
        {"the whole journal replayed", true, Continue,
         JournalHeader() + Lines({OldStart, OldDraw, NewClick})},
    };
    const std::filesystem::path folder = TestPath("journals");
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        const std::filesystem::path path = folder / "partie-en-cours.journal";
        if (c.OldFile) {
            std::filesystem::create_directories(folder);
            std::ofstream(path) << JournalHeader() + Lines({OldStart, OldDraw});
        }
        {
            JournalFile file(path);
            if (c.Opens == Begin) file.Begin();
            if (c.Opens == BeginWithTheReplayed) file.BeginWith({NewStart});
            if (c.Opens == Continue) file.Continue();
            file.Write(RecordLine(NewClick));
            EXPECT_FALSE(file.Failed()) << c.Name;
        }
        EXPECT_EQ(FileText(path.string()), c.Holds) << c.Name;
        JournalFile finished(path);
        finished.Continue();
        finished.Finish();
        EXPECT_FALSE(std::filesystem::exists(path)) << c.Name << ": the finished match leaves no journal";
    }
    std::filesystem::remove_all(folder);
}

// The policies' table, "Non" to another match when told so.
class MatchTable : public SimTable {
public:
    MatchTable() : SimTable(BidPolicy::Robot, ExpertSettings{}) {}
    bool AnotherMatch = true;
    std::optional<int> Ask(Question question, const TableText& text) override {
        if (question == Question::AnotherMatch) return AnotherMatch ? AnswerYes : AnswerNo;
        return SimTable::Ask(question, text);
    }
};

// The journal in memory, counting the matches it saw end.
struct CountingSink : StringSink {
    int Finished = 0;
    void Finish() override {
        ++Finished;
        StringSink::Finish();
    }
};

// A journaled game whose seat 1 plays its first playable card.
struct JournaledGame {
    JournaledGame(int deals, std::uint32_t seed)
        : Live(deals, seed), Journal(Table, Live), Game(Journal, Journal) {
        Table.Watch(Game.State);
        Journal.Watch(Game);
        Journal.SetSink(&Sink);
        Game.SetLevels(ClassicSeats, FastExpert);
        SetStartValues(Game.State);
    }

    void Start(const MatchOptions& options) {
        Journal.RecordStart(options, ClassicSeats);
        ApplyOptions(Game.State, options);
        Advance([&] { Game.AdvanceGame(); });
    }

    // Runs the engine until the deals are used up.
    template <typename Step> void Advance(Step step) {
        try {
            step();
        } catch (const NoDealLeft&) {
        }
    }

    void LandTheCard() {
        Advance([&] {
            while (Game.HumanCardFlying())
                Game.Timer1Timer();
        });
    }

    std::vector<JournalRecord> Records() const { return ReadJournal(Sink.Text).Records; }

    ShuffledDeals Live;
    MatchTable Table;
    JournalTable Journal;
    Engine Game;
    CountingSink Sink;
};

// The rows of seat 1's hand the engine refuses now: empty places, cards against the rules, and
// places that are no place of the fan.
std::vector<int> RefusedRows(const GameState& state) {
    std::vector<int> rows = {0, 9, -1};
    const RowList accepted = AcceptedRows(state);
    for (int row = 1; row <= 8; ++row)
        if (std::find(accepted.begin(), accepted.end(), row) == accepted.end()) rows.push_back(row);
    return rows;
}

// Clicks refused before each card and, with the cards flying, a second card clicked while the
// first flies: the journal holds the accepted clicks alone, and a fresh game plays it again.
TEST(JournalClicks, RefusedClicksAreNotJournaled) {
    struct Case {
        std::uint32_t Seed;
        int Animation;
    };
    for (const Case c : {Case{3, 0}, Case{8, 1}}) {
        JournaledGame game(3, c.Seed);
        game.Start({"lola", 2500, 0, c.Animation});
        std::vector<int> accepted;
        int refused = 0;
        while (game.Game.WaitsForHuman()) {
            for (const int row : RefusedRows(game.Game.State)) {
                EXPECT_FALSE(game.Journal.ClickCard(game.Game, row)) << "row " << row;
                ++refused;
            }
            const RowList rows = AcceptedRows(game.Game.State);
            accepted.push_back(rows.front());
            game.Advance([&] { EXPECT_TRUE(game.Journal.ClickCard(game.Game, rows.front())); });
            if (game.Game.HumanCardFlying() && rows.back() != rows.front()) {
                EXPECT_FALSE(game.Journal.ClickCard(game.Game, rows.back()));
                ++refused;
            }
            game.LandTheCard();
        }
        ASSERT_GE(accepted.size(), 8u) << "seed " << c.Seed;
        ASSERT_GT(refused, 8 * 3);
        std::vector<int> journaled;
        for (const JournalRecord& record : game.Records())
            if (record.Kind == RecordKind::Click) journaled.push_back(record.Value);
        EXPECT_EQ(journaled, accepted) << "seed " << c.Seed;

        JournaledGame again(0, c.Seed);
        JournalTable::Replay replay;
        const std::vector<JournalRecord> records = game.Records();
        again.Advance([&] {
            again.Journal.Restore(again.Game, records,
                                  [&](const JournalTable::Replay& live) { replay = live; });
        });
        EXPECT_FALSE(replay.Refused) << "seed " << c.Seed;
        EXPECT_EQ(replay.Replayed, records.size()) << "seed " << c.Seed;
    }
}

// A short match whose player switched the sounds on and made CESAR an expert during it: on "Oui"
// the journal holds the next match alone, begun with those options and levels; on "Non" the
// journal is gone.
TEST(JournalAcrossMatches, NextMatchBeginsWithTheOptionsAndLevelsInForce) {
    for (const bool another : {true, false}) {
        JournaledGame game(12, 4);
        game.Table.AnotherMatch = another;
        game.Start({"lola", 200, 0, 0});
        // Played until the first match is over and, on "Oui", the next one waits for a card.
        for (int card = 0; game.Game.WaitsForHuman() && game.Sink.Finished == 0; ++card) {
            if (card == 2) {
                game.Game.State.SoundOn = 1;
                game.Journal.RecordOptions(OptionsOf(game.Game.State));
                game.Game.SetLevels(CesarExpert, FastExpert);
                game.Journal.RecordLevels(CesarExpert);
            }
            game.Advance([&] { game.Journal.ClickCard(game.Game, AcceptedRows(game.Game.State).front()); });
        }
        ASSERT_GT(game.Sink.Finished, 0) << "a match was won";
        if (!another) {
            EXPECT_TRUE(game.Game.Ended());
            EXPECT_EQ(game.Sink.Text, "");
            continue;
        }
        const JournalReading reading = ReadJournal(game.Sink.Text);
        ASSERT_EQ(reading.Damage, JournalDamage::None);
        ASSERT_GT(reading.Records.size(), 3u);
        EXPECT_EQ(reading.Records[0], (JournalRecord{RecordKind::Start, 0, 0, {"lola", 200, 1, 0}}));
        EXPECT_EQ(reading.Records[1], (JournalRecord{RecordKind::Levels, 0, 0, {}, CesarExpert}));
        EXPECT_EQ(reading.Records[2].Kind, RecordKind::Draw);
    }
}

} // namespace
} // namespace quorvane
