// The table of a journaled match: what the player decides is written as it happens, and a journal
// read back is played again into the engine until it goes on live.
#include "journal/Journal.h"

#include "Engine.h"
#include "auction/ContractAuction.h"

#include <optional>

namespace quorvane {

// Each record is one line handed to the sink in one Write call; unsynced_ notes that something
// waits for Sync.
void JournalTable::Write(const JournalRecord& record) {
    if (sink_ == nullptr) return;
    sink_->Write(RecordLine(record));
    unsynced_ = true;
}

// Syncs only if something was written since the last sync, so two waits in a row cost one flush to
// disk.
void JournalTable::Sync() {
    if (sink_ != nullptr && unsynced_) sink_->Sync();
    unsynced_ = false;
}

// Begin truncates the journal before the Start record. A Variant record is written only for a
// variant other than the default, because Restore resets to the default and changes it only when
// such a record is found.
void JournalTable::RecordStart(const MatchOptions& options, const SeatLevels& levels, GameVariant variant) {
    if (sink_ == nullptr) return;
    sink_->Begin();
    Write({RecordKind::Start, 0, 0, options});
    if (variant != DefaultGameVariant) Write({RecordKind::Variant, 0, 0, {}, ClassicSeats, variant});
    RecordLevels(levels);
}

// The name is left empty: a replayed Options record keeps the state's own name, which only the
// Start record sets.
void JournalTable::RecordOptions(const MatchOptions& options) {
    Write({RecordKind::Options, 0, 0, {"", options.TargetPoints, options.SoundOn, options.AnimationOn}});
}

void JournalTable::RecordLevels(const SeatLevels& levels) {
    Write({RecordKind::Levels, 0, 0, {}, levels});
}

// A click during replay is ignored and returns false. An accepted click is written before the
// engine acts on it, so its record comes ahead of any draw written while it is played.
bool JournalTable::ClickCard(Engine& engine, int row) {
    engine_ = &engine;
    if (replaying_) return false;
    if (engine.AcceptsClick(row)) Write({RecordKind::Click, 0, row, {}});
    return engine.ClickCard(row);
}

// Precondition: records is not empty, since front() is read. Record 0 is the Start record whose
// options seed the state, so replay begins at index 1. Each pass applies option, level and variant
// records, then plays the next record if it is a click the engine accepts. Any other record there
// goes live refused, with next_ still on it. Running out of records, or the match ending, goes
// live unrefused. Returns the records used and whether one was refused.
JournalTable::Replay JournalTable::Restore(Engine& engine, const std::vector<JournalRecord>& records,
                                           const GoingLive& goingLive) {
    engine_ = &engine;
    records_ = &records;
    goingLive_ = goingLive;
    picture_ = {};
    refused_ = false;
    replaying_ = true;
    next_ = 1;
    const MatchOptions& start = records.front().Options;
    ApplyOptions(engine.State, start);
    replayedName_ = start.PlayerName;
    // Levels and variant are reset so that only the recorded Levels and Variant records decide
    // them, and not the engine's settings before the restore.
    engine.SetLevels(ClassicSeats, engine.ExpertEffort());
    engine.SetVariant(DefaultGameVariant);
    ApplyReplayedChanges(engine);
    engine.AdvanceGame();
    while (replaying_) {
        ApplyReplayedChanges(engine);
        if (next_ == records.size() || engine.Ended()) {
            GoLive(false);
            break;
        }
        const JournalRecord& record = records[next_];
        if (record.Kind == RecordKind::Click && engine.AcceptsClick(record.Value)) {
            ++next_;
            PlayReplayedClick(engine, record.Value);
        } else {
            GoLive(true);
        }
    }
    return {next_, refused_};
}

void JournalTable::ApplyReplayedChanges(Engine& engine) {
    for (; replaying_ && next_ < records_->size(); ++next_) {
        const JournalRecord& record = (*records_)[next_];
        GameState& state = engine.State;
        if (record.Kind == RecordKind::Options)
            ApplyOptions(state, {state.PlayerName, record.Options.TargetPoints, record.Options.SoundOn,
                                 record.Options.AnimationOn});
        else if (record.Kind == RecordKind::Levels)
            engine.SetLevels(record.Levels, engine.ExpertEffort());
        else if (record.Kind == RecordKind::Variant)
            engine.SetVariant(record.Variant);
        else
            break;
    }
}

void JournalTable::PlayReplayedClick(Engine& engine, int row) {
    engine.ClickCard(row);
    // Options and levels changed while the card flew were taken before it landed.
    ApplyReplayedChanges(engine);
    // Runs the flight timer by hand so the card lands before the next record is read, without
    // waiting on the window.
    while (engine.HumanCardFlying())
        engine.Timer1Timer();
}

// Consumes and returns the next record only when it is of the expected kind. Otherwise the replay
// ends, refused only if a record of another kind remained.
const JournalRecord* JournalTable::NextReplayed(RecordKind kind) {
    if (!replaying_) return nullptr;
    if (next_ < records_->size() && (*records_)[next_].Kind == kind) return &(*records_)[next_++];
    GoLive(next_ < records_->size());
    return nullptr;
}

// The picture buffered during replay is shown on the real table in one go, so the live game starts
// where the replay reached. The buffer is then cleared.
void JournalTable::GoLive(bool refused) {
    replaying_ = false;
    refused_ = refused;
    picture_.ShowOn(shown_);
    picture_ = {};
    if (goingLive_) goingLive_(Replay{next_, refused});
}

// During replay each drawing call goes to the buffer picture_ instead of the screen; the methods
// below make the same choice.
void JournalTable::SetText(TextId control, const TableText& text) {
    if (replaying_)
        picture_.SetText(control, text);
    else
        shown_.SetText(control, text);
}

// During replay the name comes from the Start record, not from the window.
std::string_view JournalTable::NameBoxText() {
    return replaying_ ? std::string_view(replayedName_) : shown_.NameBoxText();
}

void JournalTable::ShowCard(ImageId image, int picture) {
    if (replaying_)
        picture_.ShowCard(image, picture);
    else
        shown_.ShowCard(image, picture);
}

void JournalTable::ClearPicture(ImageId image) {
    if (replaying_)
        picture_.ClearPicture(image);
    else
        shown_.ClearPicture(image);
}

void JournalTable::ShowSpriteCell(int seat, int cell) {
    if (replaying_)
        picture_.ShowSpriteCell(seat, cell);
    else
        shown_.ShowSpriteCell(seat, cell);
}

void JournalTable::MovePicture(ImageId image, int left, int top) {
    if (replaying_)
        picture_.MovePicture(image, left, top);
    else
        shown_.MovePicture(image, left, top);
}

void JournalTable::SetAnimationTimer(bool on) {
    if (replaying_)
        picture_.SetAnimationTimer(on);
    else
        shown_.SetAnimationTimer(on);
}

// Pauses and waits end at once during replay, so a long match restores without delay.
WaitEnds JournalTable::Pause() {
    return replaying_ ? WaitEnds::Now : shown_.Pause();
}

WaitEnds JournalTable::Wait(int milliseconds) {
    return replaying_ ? WaitEnds::Now : shown_.Wait(milliseconds);
}

// A restore searches at once; a live game searches as its table does, beside the window.
WaitEnds JournalTable::Think(const std::function<void()>& search) {
    if (!replaying_) return shown_.Think(search);
    search();
    return WaitEnds::Now;
}

WaitEnds JournalTable::Inform(const TableText& text, BoxSpot spot) {
    return replaying_ ? WaitEnds::Now : shown_.Inform(text, spot);
}

WaitEnds JournalTable::ReadWinningHand() {
    if (replaying_) {
        if (next_ < records_->size()) return WaitEnds::Now;
        // The match was cut while its winning hand was read: it is taken up there.
        GoLive(false);
    }
    // Syncing before the human reads means everything written so far survives a power cut while
    // the game waits.
    Sync();
    return shown_.ReadWinningHand();
}

// A replayed Answer is returned without asking. Otherwise asked_ keeps the question, so
// RecordAnswer writes an Answer and not a Suit, and can tell when the answer ends the match.
std::optional<int> JournalTable::Ask(Question question, const TableText& text) {
    if (const JournalRecord* replayed = NextReplayed(RecordKind::Answer)) return replayed->Value;
    Sync();
    asked_ = question;
    const std::optional<int> answer = shown_.Ask(question, text);
    if (answer) RecordAnswer(*answer);
    return answer;
}

// A recorded 0 is always returned. A recorded suit equal to the turned suit is put back, and the
// human is asked live.
std::optional<int> JournalTable::ChooseSuit(int turnedSuit) {
    if (const JournalRecord* replayed = NextReplayed(RecordKind::Suit)) {
        if (replayed->Value == 0 || replayed->Value != turnedSuit) return replayed->Value;
        --next_; // the turned suit cannot be named: the record is refused
        GoLive(true);
    }
    Sync();
    // An empty asked_ makes RecordAnswer write a Suit record.
    asked_ = std::nullopt;
    const std::optional<int> suit = shown_.ChooseSuit(turnedSuit);
    if (suit) RecordAnswer(*suit);
    return suit;
}

std::optional<AuctionCall> JournalTable::ChooseCall(const ContractAuction& auction) {
    if (const JournalRecord* replayed = NextReplayed(RecordKind::Call)) {
        // A recorded call that this auction does not allow is put back, and the replay ends
        // refused before the human is asked.
        if (CallIsLegal(auction, Human, replayed->Call)) return replayed->Call;
        --next_;
        GoLive(true);
    }
    Sync();
    // RecordCall checks legality against auction_. Answer(Engine&, const AuctionCall&) also relies
    // on the auction kept by the last ChooseCall.
    auction_ = &auction;
    const std::optional<AuctionCall> call = shown_.ChooseCall(auction);
    if (call) RecordCall(*call);
    return call;
}

void JournalTable::Answer(Engine& engine, int answer) {
    // Recording first puts the answer in the journal ahead of anything written while the engine
    // acts on it.
    RecordAnswer(answer);
    engine.Answer(answer);
}

void JournalTable::Answer(Engine& engine, const AuctionCall& call) {
    RecordCall(call);
    engine.Answer(call);
}

void JournalTable::RecordAnswer(int answer) {
    // Another match is asked once a match is won: that match's journal is done.
    if (asked_ == Question::AnotherMatch) {
        if (sink_ != nullptr) sink_->Finish();
        unsynced_ = false;
        // The answer itself is never written. A yes begins the next match's journal with the
        // engine's current options, levels and next variant.
        if (answer == AnswerYes && engine_ != nullptr)
            RecordStart(OptionsOf(engine_->State), engine_->Levels(), engine_->NextVariant());
        return;
    }
    // An empty asked_ means the answer came from ChooseSuit.
    Write({asked_ ? RecordKind::Answer : RecordKind::Suit, 0, answer, {}});
}

// Only a call the engine takes is written: a refused one is asked again.
void JournalTable::RecordCall(const AuctionCall& call) {
    if (CallIsLegal(*auction_, Human, call)) Write({.Kind = RecordKind::Call, .Options = {}, .Call = call});
}

void JournalTable::PlaySound(const std::string& fileName) {
    if (!replaying_) shown_.PlaySound(fileName);
}

void JournalTable::EndProgram() {
    shown_.EndProgram();
}

void JournalTable::SeedRandom() {
    live_.SeedRandom();
}

// During replay, a recorded Draw with the same range is returned instead of a new draw. Example:
// Random(32) meeting Draw range 32, value 7 returns 7. Meeting range 8 instead, the record is put
// back, the game goes live refused and draws anew. Each live draw is written with its range so a
// later replay can check it.
int JournalTable::Random(int n) {
    if (replaying_) {
        const JournalRecord* replayed = NextReplayed(RecordKind::Draw);
        if (replayed != nullptr && replayed->Range == n) return replayed->Value;
        if (replayed != nullptr) {
            --next_;
            GoLive(true);
        }
    }
    const int value = live_.Random(n);
    Write({RecordKind::Draw, n, value, {}});
    return value;
}

} // namespace quorvane
