// The match journal: records read back as written, damaged files, and restored matches that end
// exactly as the uninterrupted ones.
#include "journal/Journal.h"
#include "Engine.h"
#include "FakeTable.h"
#include "HumanPolicy.h"
#include "JournalMatches.h"
#include "SimRun.h"
#include "SimTable.h"
#include "Simulator.h"
#include "TablePicture.h"
#include "TrickPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

struct CutCase {
    std::uint32_t Seed;
    int Animation;
};

class JournalCut : public testing::TestWithParam<CutCase> {};

TEST_P(JournalCut, MatchRestoredFromEveryCutEndsAsTheUncutOne) {
    const LiveMatch uncut = PlayLiveMatch({8, GetParam().Seed, GetParam().Animation});
    ASSERT_GT(uncut.Records.size(), 300u);
    for (std::size_t cut = 1; cut <= uncut.Records.size(); ++cut) {
        ExpectRestoredEndsAsUncut(uncut, cut, ClassicSeats);
        if (testing::Test::HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, JournalCut, testing::Values(CutCase{7, 0}, CutCase{11, 1}));

// The human's calls are written and played again: a coinche match cut anywhere, in an auction too.
TEST(JournalCoinche, MatchRestoredFromEveryCutEndsAsTheUncutOne) {
    MatchPlan plan;
    plan.Seed = 5;
    plan.Variant = GameVariant::Coinche;
    const LiveMatch uncut = PlayLiveMatch(plan);
    ASSERT_GT(CountOf(uncut.Records, uncut.Records.size(), RecordKind::Call), 8u);
    // From the variant's record on, written with the start's: a journal cut before it is one of
    // an individual match.
    ASSERT_EQ(uncut.Records[1].Kind, RecordKind::Variant);
    for (std::size_t cut = 2; cut <= uncut.Records.size(); ++cut) {
        ExpectRestoredEndsAsUncut(uncut, cut, ClassicSeats);
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(Journal, RecordsReadBackAsWritten) {
    const std::vector<JournalRecord> records = {
        {RecordKind::Start, 0, 0, {"M° %BRUN\n x", 2500, 1, 0}},
        {RecordKind::Start, 0, 0, {"", 200, 0, 1}},
        {RecordKind::Options, 0, 0, {"", 10000, 0, 1}},
        {RecordKind::Draw, 32, 31, {}},
        {RecordKind::Answer, 0, AnswerNo, {}},
        {RecordKind::Suit, 0, 0, {}},
        {RecordKind::Click, 0, 8, {}},
        {RecordKind::Levels,
         0,
         0,
         {},
         {Level::Classique, Level::Classique, Level::Expert, Level::Classique, Level::Expert}},
        {RecordKind::Levels, 0, 0, {}, ClassicSeats},
        {RecordKind::Variant, 0, 0, {}, ClassicSeats, GameVariant::Teams},
        {RecordKind::Variant, 0, 0, {}, ClassicSeats, GameVariant::Coinche},
        {.Kind = RecordKind::Call, .Options = {}, .Call = PassCall},
        {.Kind = RecordKind::Call, .Options = {}, .Call = BidCall(100, Pique)},
        {.Kind = RecordKind::Call, .Options = {}, .Call = BidCall(CapotBid, Trefle)},
        {.Kind = RecordKind::Call, .Options = {}, .Call = DoubleCall},
        {.Kind = RecordKind::Call, .Options = {}, .Call = RedoubleCall},
    };
    for (const JournalRecord& record : records) {
        const bool start = record.Kind == RecordKind::Start;
        const JournalReading reading = ReadJournal(JournalHeader() + RecordLine(start ? record : records[0]) +
                                                   (start ? "" : RecordLine(record)));
        EXPECT_EQ(reading.Damage, JournalDamage::None) << RecordLine(record);
        EXPECT_EQ(reading.Records.back(), record) << RecordLine(record);
    }
}

TEST(Journal, ChecksumIsTheStandardCrc32AndEarlierJournalsStillRead) {
    EXPECT_EQ(ChecksummedLine("123456789"), "cbf43926 123456789\n");
    // A journal as the game wrote it before its checksum was zlib's.
    const JournalReading earlier = ReadJournal("QUORVANE-JOURNAL 1\n"
                                               "0d2beb07 S 2500 1 0 Fanny\n"
                                               "c87d31fe V coinche\n"
                                               "d48434f7 R 32 17\n"
                                               "81b0d873 C b 100 3\n"
                                               "a9dafe87 K 3\n");
    EXPECT_EQ(earlier.Damage, JournalDamage::None);
    const std::vector<JournalRecord> records = {
        {RecordKind::Start, 0, 0, {"Fanny", 2500, 1, 0}},
        {RecordKind::Variant, 0, 0, {}, ClassicSeats, GameVariant::Coinche},
        {RecordKind::Draw, 32, 17, {}},
        {.Kind = RecordKind::Call, .Options = {}, .Call = BidCall(100, Pique)},
        {RecordKind::Click, 0, 3, {}},
    };
    EXPECT_EQ(earlier.Records, records);
}

std::string JournalOf(const std::vector<JournalRecord>& records) {
    std::string text = JournalHeader();
    for (const JournalRecord& record : records)
        text += RecordLine(record);
    return text;
}

TEST(Journal, DamagedFilesKeepTheRecordsBeforeTheDamage) {
    const std::vector<JournalRecord> records = {
        {RecordKind::Start, 0, 0, {"Paul", 2500, 0, 0}},
        {RecordKind::Draw, 32, 4, {}},
        {RecordKind::Draw, 3, 2, {}},
        {RecordKind::Click, 0, 3, {}},
    };
    const std::string whole = JournalOf(records);
    const std::size_t header = JournalHeader().size();
    const std::size_t secondRecordEnd =
        header + RecordLine(records[0]).size() + RecordLine(records[1]).size();
    std::string flipped = whole;
    flipped[secondRecordEnd - 3] ^= 0x01; // inside the second record
    std::string badValue = whole;
    badValue.replace(header, RecordLine(records[0]).size(),
                     RecordLine(records[0]).substr(0, 9) +
                         "X 2500 0 0 Paul\n"); // checksum kept, kind changed
    struct Case {
        const char* Name;
        std::string Bytes;
        std::size_t Kept;
        JournalDamage Damage;
    };
    const Case cases[] = {
        {"whole", whole, 4, JournalDamage::None},
        {"empty", "", 0, JournalDamage::Empty},
        {"header cut", whole.substr(0, 7), 0, JournalDamage::Truncated},
        {"header only", whole.substr(0, header), 0, JournalDamage::None},
        {"cut at a record's end", whole.substr(0, secondRecordEnd), 2, JournalDamage::None},
        {"cut inside a record", whole.substr(0, secondRecordEnd + 4), 2, JournalDamage::Truncated},
        {"cut before the last end of line", whole.substr(0, whole.size() - 1), 3, JournalDamage::Truncated},
        {"flipped byte", flipped, 1, JournalDamage::BadRecord},
        {"record changed under its checksum", badValue, 0, JournalDamage::BadRecord},
        {"newer version", "QUORVANE-JOURNAL 2\n" + whole.substr(header), 0, JournalDamage::NewerVersion},
        {"another program's file", "[Desktop Entry]\nName=Quorvane\n", 0, JournalDamage::NotAJournal},
        {"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 0, JournalDamage::NotAJournal},
        {"a second start", whole + RecordLine(records[0]), 4, JournalDamage::BadRecord},
        {"no start first", JournalHeader() + RecordLine(records[1]), 0, JournalDamage::BadRecord},
        {"draw out of its range",
         JournalHeader() + RecordLine(records[0]) + RecordLine({RecordKind::Draw, 3, 3, {}}), 1,
         JournalDamage::BadRecord},
        {"a level unknown", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("L c x c"), 1,
         JournalDamage::BadRecord},
        {"a level missing", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("L c e"), 1,
         JournalDamage::BadRecord},
        {"a level too many", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("L c e c e"), 1,
         JournalDamage::BadRecord},
        {"a level in capitals", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("L C E C"), 1,
         JournalDamage::BadRecord},
        {"a variant unknown", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("V equipes"), 1,
         JournalDamage::BadRecord},
        {"a bid off the steps of 10", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("C b 85 3"),
         1, JournalDamage::BadRecord},
        {"a bid without its suit", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("C b 100"), 1,
         JournalDamage::BadRecord},
        {"a call unknown", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("C x"), 1,
         JournalDamage::BadRecord},
        {"a pass with a value", JournalHeader() + RecordLine(records[0]) + ChecksummedLine("C p 80"), 1,
         JournalDamage::BadRecord},
        {"levels cut short",
         JournalHeader() + RecordLine(records[0]) + ChecksummedLine("L c e c").substr(0, 14), 1,
         JournalDamage::Truncated},
    };
    for (const Case& c : cases) {
        const JournalReading reading = ReadJournal(c.Bytes);
        EXPECT_EQ(reading.Damage, c.Damage) << c.Name;
        ASSERT_EQ(reading.Records.size(), c.Kept) << c.Name;
        EXPECT_TRUE(std::equal(reading.Records.begin(), reading.Records.end(), records.begin())) << c.Name;
        EXPECT_EQ(DamageMessage(c.Damage, c.Kept).empty(), c.Damage == JournalDamage::None) << c.Name;
    }
}

// Cut at any byte, a journal keeps exactly its whole records, and says it was cut unless the cut
// falls at the end of a line.
TEST(Journal, CutAtEveryByteKeepsTheWholeRecords) {
    const LiveMatch match = PlayLiveMatch({1, 4, 1});
    const std::string whole = JournalOf(match.Records);
    std::size_t wholeLines = 0;
    for (std::size_t length = 1; length <= whole.size(); ++length) {
        const bool atLineEnd = whole[length - 1] == '\n';
        wholeLines += atLineEnd;
        const JournalReading reading = ReadJournal(whole.substr(0, length));
        ASSERT_EQ(reading.Damage, atLineEnd ? JournalDamage::None : JournalDamage::Truncated) << length;
        const std::size_t records = wholeLines == 0 ? 0 : wholeLines - 1;
        ASSERT_EQ(reading.Records.size(), records) << length;
        ASSERT_TRUE(std::equal(reading.Records.begin(), reading.Records.end(), match.Records.begin()))
            << length;
    }
}

// A record the match could not have taken where it stands: the records before it are replayed,
// the match goes on live from there, and it is a match the rules reach.
TEST(Journal, RestoreStopsAtARecordTheMatchRefuses) {
    const LiveMatch uncut = PlayLiveMatch({2, 3, 0});
    std::size_t firstClick = 0;
    while (uncut.Records[firstClick].Kind != RecordKind::Click)
        ++firstClick;
    struct Case {
        const char* Name;
        std::size_t At;
        JournalRecord Record;
    };
    const Case cases[] = {
        {"a draw of another range", 1, {RecordKind::Draw, 31, 0, {}}},
        {"a click while the cards are dealt", 1, {RecordKind::Click, 0, 1, {}}},
        {"a card already played", firstClick + 1, uncut.Records[firstClick]},
    };
    for (const Case& c : cases) {
        std::vector<JournalRecord> records = uncut.Records;
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(c.At), c.Record);
        SeededRandom live(5);
        JournaledGame restored(live);
        const JournalTable::Replay replay = restored.Journal.Restore(restored.Game, records, {});
        EXPECT_TRUE(replay.Refused) << c.Name;
        EXPECT_EQ(replay.Replayed, c.At) << c.Name;
        EXPECT_TRUE(restored.Game.WaitsForHuman()) << c.Name;
    }
}

constexpr SeatLevels CesarExpert = {Level::Classique, Level::Classique, Level::Expert, Level::Classique,
                                    Level::Classique};
constexpr SeatLevels MariusAndPanisseExperts = {Level::Classique, Level::Classique, Level::Classique,
                                                Level::Expert, Level::Expert};
constexpr SeatLevels AllExperts = {Level::Classique, Level::Expert, Level::Expert, Level::Expert,
                                   Level::Expert};

// A match whose opponents' levels were changed while it was played, restored by a game set to
// other levels: every opponent plays at the level he had at that point of the match, before and
// after the change, and the restored game keeps the match's levels.
TEST(JournalLevels, MatchWithLevelsChangedIsRestoredAtItsOwnLevels) {
    const LiveMatch uncut = PlayLiveMatch({3, 7, 0, CesarExpert, MariusAndPanisseExperts});
    std::vector<std::size_t> levelRecords;
    for (std::size_t at = 0; at < uncut.Records.size(); ++at)
        if (uncut.Records[at].Kind == RecordKind::Levels) levelRecords.push_back(at);
    ASSERT_EQ(levelRecords.size(), 2u);
    EXPECT_EQ(levelRecords[0], 1u); // right after the start
    EXPECT_EQ(uncut.Records[levelRecords[1]].Levels, MariusAndPanisseExperts);
    // The change goes with the sounds switched on just before it: cut before both, or after both.
    const std::size_t changed = levelRecords[1];
    ASSERT_EQ(uncut.Records[changed - 1].Kind, RecordKind::Options);
    for (const std::size_t cut : {levelRecords[0] + 1, changed - 1, changed + 1, uncut.Records.size()}) {
        ExpectRestoredEndsAsUncut(uncut, cut, AllExperts);
        if (testing::Test::HasFatalFailure()) return;
    }
    DrawsOf noDraw(uncut.Records, SIZE_MAX);
    JournaledGame restored(noDraw, AllExperts);
    try {
        restored.Journal.Restore(restored.Game, uncut.Records, {});
    } catch (const NoDealLeft&) {
    }
    EXPECT_EQ(restored.Game.Levels(), MariusAndPanisseExperts);
}

// A journal written before the opponents had levels has no levels record: its match was played
// by classic opponents, and is restored so, whatever the restoring game's levels.
TEST(JournalLevels, JournalWithoutLevelsIsRestoredWithClassicOpponents) {
    const LiveMatch uncut = PlayLiveMatch({2, 3, 0});
    std::vector<JournalRecord> records = uncut.Records;
    ASSERT_EQ(
        std::erase_if(records, [](const JournalRecord& record) { return record.Kind == RecordKind::Levels; }),
        1u);
    const LiveMatch old{uncut.Plan, records, uncut.Trace, uncut.Pictures};
    for (const std::size_t cut : {std::size_t{1}, records.size() / 2, records.size()}) {
        ExpectRestoredEndsAsUncut(old, cut, AllExperts);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Once a match is won and another one begun on "Oui", the journal holds the new match alone,
// which a fresh game restores to the very same play.
TEST(Journal, WonMatchEndsItsJournalAndTheNextMatchStartsOne) {
    struct CountingSink : StringSink {
        int Finished = 0;
        void Finish() override {
            ++Finished;
            StringSink::Finish();
        }
    } sink;
    ShuffledDeals live(13, 5);
    JournaledGame game(live);
    game.Journal.SetSink(&sink);
    const MatchOptions options{DefaultPlayerName, 200, 0, 0};
    game.Journal.RecordStart(options, ClassicSeats);
    ApplyOptions(game.Game.State, options);
    game.Game.AdvanceGame();
    game.PlayOn(nullptr, SIZE_MAX);
    ASSERT_GE(sink.Finished, 1);
    const std::string uncut = game.Events.Text;
    const std::size_t matchEnd = uncut.rfind("match ");
    const std::string secondMatch = uncut.substr(uncut.find('\n', matchEnd) + 1);
    ASSERT_NE(secondMatch.find("card "), std::string::npos);

    const JournalReading reading = ReadJournal(sink.Text);
    ASSERT_EQ(reading.Damage, JournalDamage::None);
    EXPECT_EQ(reading.Records.front().Options, options);
    ScriptedRandom noDeal; // the uncut run had no deal left either
    JournaledGame restored(noDeal);
    try {
        restored.Journal.Restore(restored.Game, reading.Records, {});
    } catch (const NoDealLeft&) {
    }
    restored.PlayOn(nullptr, SIZE_MAX);
    EXPECT_EQ(restored.Events.Text, secondMatch);
}

std::string WithoutSeatOneChoices(const std::string& trace) {
    std::istringstream lines(trace);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find(R"("ev":"legal")") == std::string::npos) kept += line + '\n';
    return kept;
}

// A player's journal played again headless gives the trace of the match as it was played (seat
// 1's choices aside: they come from the journal, not from a policy).
TEST(SimJournal, WritesAJournalAndPlaysItAgainToTheSameTrace) {
    // The opponents' levels and the variant come from the journal: a replay given others plays the
    // match's.
    struct Case {
        const char* Written;
        const char* Replayed;
    };
    const Case cases[] = {
        {"", ""},
        {"--level 2=expert,4=expert --expert-worlds 4", "--level 3=expert --expert-worlds 4"},
        {"--variant equipe", ""},
        {"", "--variant equipe"},
    };
    const std::string journal = TestPath("match.journal");
    for (const Case& c : cases) {
        std::remove(journal.c_str());
        const ProgramRun written = RunSimProgram(std::string("--random 3 --seed 9 --trace ") + c.Written +
                                                 " --journal '" + journal + "'");
        ASSERT_EQ(written.Status, 0) << written.Err;
        const ProgramRun replayed =
            RunSimProgram(std::string("--trace ") + c.Replayed + " --journal '" + journal + "'");
        ASSERT_EQ(replayed.Status, 0) << replayed.Err;
        EXPECT_EQ(WithoutSeatOneChoices(replayed.Out), WithoutSeatOneChoices(written.Out)) << c.Written;
        EXPECT_NE(replayed.Out.find(R"("ev":"trick")"), std::string::npos) << c.Written;
    }

    const ProgramRun missing = RunSimProgram("--journal '" + TestPath("none.journal") + "'");
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find("no journal"), std::string::npos);
}

} // namespace
} // namespace quorvane
