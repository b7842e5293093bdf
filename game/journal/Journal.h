// The match journal: a match is its random draws and the human's answers. While a match runs,
// each of them is appended to the journal as one record; restoring plays the records again through
// the engine on a table that shows nothing, which brings back the very state of the match, then
// shows it.
//
// The file is text: a first line "QUORVANE-JOURNAL 1" (the version), then one line per record,
// the CRC-32 of the record in 8 hex digits, a space, and the record:
//   S target sound animation name   a match starts, with the options of the start button
//   O target sound animation        the options changed during the match
//   R n value                       random(n) gave value 0..n-1
//   A answer                        the answer to a question box (6 "Oui", 7 "Non", other: closed)
//   U suit                          the suit window: suit 1..4 named, 0 a pass
//   K row                           the human's card of row 1..8 was clicked and accepted
//   L cesar marius panisse          the opponents' levels, each c (Classique) or e (Expert): written
//                                   after every start, and when the player changes them
//   V variant                       the match is played in a variant (its Word()): written after the
//                                   start of a match in any but the default; a match without it is
//                                   played in the default
//   C call                          the human's call in an auction, taken by the engine: "p" pass,
//                                   "b value suit" a bid, "c" a double, "s" a redouble
// The name is written with '%' and the bytes up to ' ' as %XX. A record is one line written at
// once and never rewritten, so an interruption at any byte loses at most the record being written.
// A journal without levels was written before the opponents had any: they are all Classique.
#pragma once

#include "Random.h"
#include "Table.h"
#include "TablePicture.h"
#include "expert/Expert.h"
#include "variants/GameVariant.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Engine;
struct GameState;

constexpr int JournalVersion = 1;

// The options a match is played with.
struct MatchOptions {
    std::string PlayerName;
    int TargetPoints = 0; // 200..10000
    int SoundOn = 0;      // 0..1
    int AnimationOn = 0;  // 0..1
    bool operator==(const MatchOptions&) const = default;
};

// The options of the engine's state.
MatchOptions OptionsOf(const GameState& state);
// Puts the options into the engine's state.
void ApplyOptions(GameState& state, const MatchOptions& options);

enum class RecordKind : char {
    Start = 'S',
    Options = 'O',
    Draw = 'R',
    Answer = 'A',
    Suit = 'U',
    Click = 'K',
    Levels = 'L',
    Variant = 'V',
    Call = 'C',
};

struct JournalRecord {
    RecordKind Kind = RecordKind::Start;
    int Range = 0;                    // Draw: n of random(n)
    int Value = 0;                    // Draw: the value drawn; Answer, Suit, Click: the answer, suit or row
    MatchOptions Options;             // Start, Options
    SeatLevels Levels = ClassicSeats; // Levels: seats 2..4
    GameVariant Variant = DefaultGameVariant; // Variant
    AuctionCall Call = PassCall;              // Call
    bool operator==(const JournalRecord&) const = default;
};

// The first line of a journal, and a record as its line (with the end of line).
std::string JournalHeader();
std::string RecordLine(const JournalRecord& record);
// A line of `payload` (a record's kind and values) framed by its checksum: any contents, good or not.
std::string ChecksummedLine(std::string_view payload);

// What kept a journal from being restored whole.
enum class JournalDamage {
    None,
    Unreadable,   // the file could not be read (a folder in its place, no permission)
    Empty,        // an empty file
    NotAJournal,  // the first line is not a journal's
    NewerVersion, // written by a newer version of the game
    Truncated,    // the last record is cut short
    BadRecord,    // a record's checksum or contents are wrong
    Refused,      // a record the match could not have taken at that point
};

// A journal as read: the records before the first damaged one.
struct JournalReading {
    std::vector<JournalRecord> Records;
    JournalDamage Damage = JournalDamage::None;
};

// Reads the bytes of a journal file; never throws on bad contents.
JournalReading ReadJournal(std::string_view bytes);

// The one line said to the player when a journal could not be restored whole, `kept` records
// replayed (a match is restored when the start record is kept); empty for no damage.
std::string DamageMessage(JournalDamage damage, std::size_t kept);

// Where the records of a live match go.
class JournalSink {
public:
    virtual ~JournalSink() = default;
    // A new match: a new journal, with its first line.
    virtual void Begin() = 0;
    // One record line, handed to the system when this returns.
    virtual void Write(std::string_view line) = 0;
    // Makes what was written survive a power cut: called before the game waits for the human.
    virtual void Sync() {}
    // The match is over: its journal goes.
    virtual void Finish() = 0;
};

// The journal in memory: for tests and the benchmark.
class StringSink : public JournalSink {
public:
    void Begin() override { Text = JournalHeader(); }
    void Write(std::string_view line) override { Text += line; }
    void Finish() override { Text.clear(); }
    std::string Text;
};

// The engine's table and random source for a journaled match. Live, it hands everything to the
// shown table and the live source and writes each draw and answer to the sink. While restoring,
// the answers come from the records and the shown table gets nothing: the last state of every
// control is kept and shown at once when the replay ends, when the match goes on live.
class JournalTable : public Table, public RandomSource {
public:
    JournalTable(Table& shown, RandomSource& live) : shown_(shown), live_(live) {}

    // Where live records go; nullptr for none.
    void SetSink(JournalSink* sink) { sink_ = sink; }
    // The engine this table serves: its options and levels start the journal of the next match.
    void Watch(const Engine& engine) { engine_ = &engine; }
    // Makes the records written so far survive a power cut; done before every wait for the human.
    void Sync();

    // The start button: a new match with these options, opponents' levels and variant begins its
    // journal.
    void RecordStart(const MatchOptions& options, const SeatLevels& levels,
                     GameVariant variant = DefaultGameVariant);
    // The player changed the options during the match.
    void RecordOptions(const MatchOptions& options);
    // The player changed the opponents' levels during the match.
    void RecordLevels(const SeatLevels& levels);
    // The human clicks his card of row 1..8: recorded when the engine accepts it, then played.
    bool ClickCard(Engine& engine, int row);

    // How a restore ended.
    struct Replay {
        std::size_t Replayed = 0; // records played again
        bool Refused = false;     // a record was refused: those after it were not played
    };
    // Called once when a restore goes live, before the table shows anything or a record is
    // written: the journal's file is readied for the records that follow the replayed ones.
    using GoingLive = std::function<void(const Replay& replay)>;

    // Plays `records` again into `engine`, whose state holds the start-up values; the first record
    // must start a match. The opponents play at the levels the journal gives them, whatever the
    // engine's were, and keep the last of them. The match then goes on live, where the records end
    // or a record is refused (inside the engine when it asks what no record answers). Returns once
    // the engine waits for the human's card (or ended).
    Replay Restore(Engine& engine, const std::vector<JournalRecord>& records, const GoingLive& goingLive);

    // True while a restore plays records.
    bool Replaying() const { return replaying_; }

    void SetText(TextId control, const TableText& text) override;
    bool ShowsTexts() const override { return shown_.ShowsTexts(); }
    bool ShowsPictures() const override { return shown_.ShowsPictures(); }
    std::string_view NameBoxText() override;
    void ShowCard(ImageId image, int picture) override;
    void ClearPicture(ImageId image) override;
    void ShowSpriteCell(int seat, int cell) override;
    void MovePicture(ImageId image, int left, int top) override;
    void SetAnimationTimer(bool on) override;
    WaitEnds Pause() override;
    WaitEnds Wait(int milliseconds) override;
    WaitEnds Think(const std::function<void()>& search) override;
    WaitEnds Inform(const TableText& text, BoxSpot spot) override;
    WaitEnds ReadWinningHand() override;
    std::optional<int> Ask(Question question, const TableText& text) override;
    std::optional<int> ChooseSuit(int turnedSuit) override;
    std::optional<AuctionCall> ChooseCall(const ContractAuction& auction) override;
    // The shown table's answer to the question it answers later: recorded, then given to `engine`.
    void Answer(Engine& engine, int answer);
    void Answer(Engine& engine, const AuctionCall& call);
    void PlaySound(const std::string& fileName) override;
    void EndProgram() override;

    void SeedRandom() override;
    int Random(int n) override;

private:
    void Write(const JournalRecord& record);
    // The player's answer to the question asked last, and his call in the auction asked last.
    void RecordAnswer(int answer);
    void RecordCall(const AuctionCall& call);
    // The next record when it is of `kind`, else nullptr: the replay then goes live.
    const JournalRecord* NextReplayed(RecordKind kind);
    void GoLive(bool refused);
    // Takes the options and levels the player changed at this point of the match.
    void ApplyReplayedChanges(Engine& engine);
    void PlayReplayedClick(Engine& engine, int row);

    Table& shown_;
    RandomSource& live_;
    JournalSink* sink_ = nullptr;
    bool unsynced_ = false;
    const Engine* engine_ = nullptr;

    bool replaying_ = false;
    const std::vector<JournalRecord>* records_ = nullptr;
    std::size_t next_ = 0; // the record played next
    bool refused_ = false;
    std::string replayedName_;
    TablePicture picture_;
    GoingLive goingLive_;
    std::optional<Question> asked_;            // the question asked last; none for the suit
    const ContractAuction* auction_ = nullptr; // the auction the last call was asked in
};

} // namespace quorvane
