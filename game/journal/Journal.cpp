#include "journal/Journal.h"

#include "Engine.h"
#include "TextNumbers.h"
#include "Words.h"
#include "journal/CallRecord.h"
#include "variants/VariantRegistry.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <zlib.h>

namespace quorvane {

namespace {

constexpr std::string_view HeaderWord = "QUORVANE-JOURNAL ";
constexpr std::size_t ChecksumDigits = 8;

// The CRC-32 of zip files and PNG pictures, zlib's.
std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

bool IsEscaped(unsigned char byte) {
    return byte <= ' ' || byte == '%' || byte == 0x7F;
}

std::string EscapedName(std::string_view name) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char byte : name) {
        if (IsEscaped(byte)) {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> UnescapedName(std::string_view text) {
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (IsEscaped(byte) && byte != '%') return std::nullopt;
        if (byte != '%') {
            name += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const auto high = HexDigit(text[i + 1]);
        const auto low = HexDigit(text[i + 2]);
        if (!high || !low) return std::nullopt;
        name += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return name;
}

// A whole number min..max, the whole of `text`.
std::optional<int> NumberIn(std::string_view text, int min, int max) {
    const auto value = WholeNumberIn(text, min, max);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// The first `count` words of `text` separated by single spaces; with `rest`, what follows the
// space after them.
std::optional<std::vector<std::string_view>> Words(std::string_view text, std::size_t count, bool rest) {
    std::vector<std::string_view> words;
    while (words.size() < count) {
        const std::size_t space = text.find(' ');
        const bool last = words.size() + 1 == count && !rest;
        if (last) {
            if (space != std::string_view::npos) return std::nullopt;
            words.push_back(text);
            text = {};
            break;
        }
        if (space == std::string_view::npos) return std::nullopt;
        words.push_back(text.substr(0, space));
        text.remove_prefix(space + 1);
    }
    if (rest) words.push_back(text);
    return words;
}

// A level in a levels record: c Classique, e Expert.
char LevelLetter(Level level) {
    return level == Level::Expert ? 'e' : 'c';
}

std::optional<Level> LevelOfLetter(std::string_view letter) {
    if (letter == "c") return Level::Classique;
    if (letter == "e") return Level::Expert;
    return std::nullopt;
}

std::optional<MatchOptions> OptionsIn(const std::vector<std::string_view>& words) {
    const auto target = NumberIn(words[1], MinTargetPoints, MaxTargetPoints);
    const auto sound = NumberIn(words[2], 0, 1);
    const auto animation = NumberIn(words[3], 0, 1);
    if (!target || !sound || !animation) return std::nullopt;
    return MatchOptions{"", *target, *sound, *animation};
}

// The record written as `payload` (the line without its checksum), or nothing when it is not one.
std::optional<JournalRecord> ParsePayload(std::string_view payload) {
    if (payload.size() < 2 || payload[1] != ' ') return std::nullopt;
    const std::string_view values = payload.substr(2);
    JournalRecord record;
    record.Kind = static_cast<RecordKind>(payload[0]);
    switch (record.Kind) {
    case RecordKind::Start:
    case RecordKind::Options: {
        const bool start = record.Kind == RecordKind::Start;
        std::vector<std::string_view> words{""};
        const auto found = Words(values, 3, start);
        if (!found) return std::nullopt;
        words.insert(words.end(), found->begin(), found->end());
        auto options = OptionsIn(words);
        if (!options) return std::nullopt;
        if (start) {
            auto name = UnescapedName(words[4]);
            if (!name) return std::nullopt;
            options->PlayerName = std::move(*name);
        }
        record.Options = std::move(*options);
        return record;
    }
    case RecordKind::Draw: {
        const auto words = Words(values, 2, false);
        if (!words) return std::nullopt;
        const auto range = NumberIn((*words)[0], 1, 1'000'000);
        if (!range) return std::nullopt;
        const auto value = NumberIn((*words)[1], 0, *range - 1);
        if (!value) return std::nullopt;
        record.Range = *range;
        record.Value = *value;
        return record;
    }
    case RecordKind::Levels: {
        const auto words = Words(values, 3, false);
        if (!words) return std::nullopt;
        for (int seat = 2; seat <= SeatCount; ++seat) {
            const auto level = LevelOfLetter((*words)[seat - 2]);
            if (!level) return std::nullopt;
            record.Levels[seat] = *level;
        }
        return record;
    }
    case RecordKind::Variant: {
        const Variant* variant = VariantNamed(values);
        if (variant == nullptr) return std::nullopt;
        record.Variant = variant->Id();
        return record;
    }
    case RecordKind::Call: {
        const auto call = CallOfRecordValues(values);
        if (!call) return std::nullopt;
        record.Call = *call;
        return record;
    }
    case RecordKind::Answer:
    case RecordKind::Suit:
    case RecordKind::Click: {
        const int max = record.Kind == RecordKind::Answer ? 99 : record.Kind == RecordKind::Suit ? 4 : 8;
        const int min = record.Kind == RecordKind::Click ? 1 : 0;
        const auto value = NumberIn(values, min, max);
        if (!value) return std::nullopt;
        record.Value = *value;
        return record;
    }
    }
    return std::nullopt;
}

std::optional<JournalRecord> ParseLine(std::string_view line) {
    if (line.size() < ChecksumDigits + 1 || line[ChecksumDigits] != ' ') return std::nullopt;
    std::uint32_t checksum = 0;
    const char* digitsEnd = line.data() + ChecksumDigits;
    const auto [stop, error] = std::from_chars(line.data(), digitsEnd, checksum, 16);
    if (error != std::errc() || stop != digitsEnd) return std::nullopt;
    const std::string_view payload = line.substr(ChecksumDigits + 1);
    if (Crc32(payload) != checksum) return std::nullopt;
    return ParsePayload(payload);
}

std::string Payload(const JournalRecord& record) {
    std::string payload(1, static_cast<char>(record.Kind));
    payload += ' ';
    const MatchOptions& options = record.Options;
    switch (record.Kind) {
    case RecordKind::Start:
    case RecordKind::Options:
        payload += std::to_string(options.TargetPoints) + ' ' + std::to_string(options.SoundOn) + ' ' +
                   std::to_string(options.AnimationOn);
        if (record.Kind == RecordKind::Start) payload += ' ' + EscapedName(options.PlayerName);
        break;
    case RecordKind::Draw:
        payload += std::to_string(record.Range) + ' ' + std::to_string(record.Value);
        break;
    case RecordKind::Answer:
    case RecordKind::Suit:
    case RecordKind::Click:
        payload += std::to_string(record.Value);
        break;
    case RecordKind::Levels:
        for (int seat = 2; seat <= SeatCount; ++seat) {
            if (seat > 2) payload += ' ';
            payload += LevelLetter(record.Levels[seat]);
        }
        break;
    case RecordKind::Variant:
        payload += VariantOf(record.Variant).Word();
        break;
    case RecordKind::Call:
        payload += CallRecordValues(record.Call);
        break;
    }
    return payload;
}

// The journal's first line read: nothing when it is fine, else the damage.
std::optional<JournalDamage> HeaderDamage(std::string_view header, bool complete) {
    if (!complete)
        return HeaderWord.starts_with(header) || header.starts_with(HeaderWord) ? JournalDamage::Truncated
                                                                                : JournalDamage::NotAJournal;
    if (!header.starts_with(HeaderWord)) return JournalDamage::NotAJournal;
    const auto version = NumberIn(header.substr(HeaderWord.size()), 1, 1'000'000);
    if (!version) return JournalDamage::NotAJournal;
    if (*version > JournalVersion) return JournalDamage::NewerVersion;
    return std::nullopt;
}

} // namespace

MatchOptions OptionsOf(const GameState& state) {
    return {state.PlayerName, state.TargetPoints, state.SoundOn, state.AnimationOn};
}

void ApplyOptions(GameState& state, const MatchOptions& options) {
    state.PlayerName = options.PlayerName;
    state.TargetPoints = options.TargetPoints;
    state.SoundOn = static_cast<unsigned char>(options.SoundOn);
    state.AnimationOn = options.AnimationOn;
}

std::string JournalHeader() {
    return std::string(HeaderWord) + std::to_string(JournalVersion) + '\n';
}

std::string RecordLine(const JournalRecord& record) {
    return ChecksummedLine(Payload(record));
}

std::string ChecksummedLine(std::string_view payload) {
    char checksum[ChecksumDigits + 1];
    std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(Crc32(payload)));
    return std::string(checksum) + ' ' + std::string(payload) + '\n';
}

JournalReading ReadJournal(std::string_view bytes) {
    JournalReading reading;
    if (bytes.empty()) {
        reading.Damage = JournalDamage::Empty;
        return reading;
    }
    std::size_t lineEnd = bytes.find('\n');
    if (const auto damage = HeaderDamage(bytes.substr(0, lineEnd), lineEnd != std::string_view::npos)) {
        reading.Damage = *damage;
        return reading;
    }
    bytes.remove_prefix(lineEnd + 1);
    while (!bytes.empty()) {
        lineEnd = bytes.find('\n');
        if (lineEnd == std::string_view::npos) {
            reading.Damage = JournalDamage::Truncated;
            break;
        }
        const auto record = ParseLine(bytes.substr(0, lineEnd));
        // A match has one start, its first record.
        const bool isStart = record && record->Kind == RecordKind::Start;
        if (!record || isStart != reading.Records.empty()) {
            reading.Damage = JournalDamage::BadRecord;
            break;
        }
        reading.Records.push_back(*record);
        bytes.remove_prefix(lineEnd + 1);
    }
    return reading;
}

std::string DamageMessage(JournalDamage damage, std::size_t kept) {
    const std::string notRestored =
        QUORVANE_WORDS("Engine", "La partie en cours n'a pas pu être reprise") + std::string(" : ");
    switch (damage) {
    case JournalDamage::None:
        return "";
    case JournalDamage::Unreadable:
        return notRestored + QUORVANE_WORDS("Engine", "son journal est illisible.");
    case JournalDamage::Empty:
        return notRestored + QUORVANE_WORDS("Engine", "son journal est vide.");
    case JournalDamage::NotAJournal:
        return notRestored + QUORVANE_WORDS("Engine", "son fichier n'est pas un journal de partie.");
    case JournalDamage::NewerVersion:
        return notRestored + QUORVANE_WORDS("Engine", "son journal vient d'une version plus récente du jeu.");
    case JournalDamage::Truncated:
    case JournalDamage::BadRecord:
    case JournalDamage::Refused:
        break;
    }
    const std::string why = damage == JournalDamage::Truncated
                                ? QUORVANE_WORDS("Engine", "la fin de son journal est coupée.")
                            : damage == JournalDamage::BadRecord
                                ? QUORVANE_WORDS("Engine", "la suite de son journal est abîmée.")
                                : QUORVANE_WORDS("Engine", "la suite de son journal ne se rejoue pas.");
    if (kept == 0) return notRestored + why;
    return QUORVANE_WORDS("Engine", "La partie a été reprise jusqu'à son action ") + std::to_string(kept) +
           " : " + why;
}

// ---------------------------------------------------------------------------------------------
// The table of a journaled match

void JournalTable::Write(const JournalRecord& record) {
    if (sink_ == nullptr) return;
    sink_->Write(RecordLine(record));
    unsynced_ = true;
}

void JournalTable::Sync() {
    if (sink_ != nullptr && unsynced_) sink_->Sync();
    unsynced_ = false;
}

void JournalTable::RecordStart(const MatchOptions& options, const SeatLevels& levels, GameVariant variant) {
    if (sink_ == nullptr) return;
    sink_->Begin();
    Write({RecordKind::Start, 0, 0, options});
    if (variant != DefaultGameVariant) Write({RecordKind::Variant, 0, 0, {}, ClassicSeats, variant});
    RecordLevels(levels);
}

void JournalTable::RecordOptions(const MatchOptions& options) {
    Write({RecordKind::Options, 0, 0, {"", options.TargetPoints, options.SoundOn, options.AnimationOn}});
}

void JournalTable::RecordLevels(const SeatLevels& levels) {
    Write({RecordKind::Levels, 0, 0, {}, levels});
}

bool JournalTable::ClickCard(Engine& engine, int row) {
    engine_ = &engine;
    if (replaying_) return false;
    if (engine.AcceptsClick(row)) Write({RecordKind::Click, 0, row, {}});
    return engine.ClickCard(row);
}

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
    while (engine.HumanCardFlying())
        engine.Timer1Timer();
}

const JournalRecord* JournalTable::NextReplayed(RecordKind kind) {
    if (!replaying_) return nullptr;
    if (next_ < records_->size() && (*records_)[next_].Kind == kind) return &(*records_)[next_++];
    GoLive(next_ < records_->size());
    return nullptr;
}

void JournalTable::GoLive(bool refused) {
    replaying_ = false;
    refused_ = refused;
    picture_.ShowOn(shown_);
    picture_ = {};
    if (goingLive_) goingLive_(Replay{next_, refused});
}

void JournalTable::SetText(TextId control, const TableText& text) {
    if (replaying_)
        picture_.SetText(control, text);
    else
        shown_.SetText(control, text);
}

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
    Sync();
    return shown_.ReadWinningHand();
}

std::optional<int> JournalTable::Ask(Question question, const TableText& text) {
    if (const JournalRecord* replayed = NextReplayed(RecordKind::Answer)) return replayed->Value;
    Sync();
    asked_ = question;
    const std::optional<int> answer = shown_.Ask(question, text);
    if (answer) RecordAnswer(*answer);
    return answer;
}

std::optional<int> JournalTable::ChooseSuit(int turnedSuit) {
    if (const JournalRecord* replayed = NextReplayed(RecordKind::Suit)) {
        if (replayed->Value == 0 || replayed->Value != turnedSuit) return replayed->Value;
        --next_; // the turned suit cannot be named: the record is refused
        GoLive(true);
    }
    Sync();
    asked_ = std::nullopt;
    const std::optional<int> suit = shown_.ChooseSuit(turnedSuit);
    if (suit) RecordAnswer(*suit);
    return suit;
}

std::optional<AuctionCall> JournalTable::ChooseCall(const ContractAuction& auction) {
    if (const JournalRecord* replayed = NextReplayed(RecordKind::Call)) {
        if (CallIsLegal(auction, Human, replayed->Call)) return replayed->Call;
        --next_;
        GoLive(true);
    }
    Sync();
    auction_ = &auction;
    const std::optional<AuctionCall> call = shown_.ChooseCall(auction);
    if (call) RecordCall(*call);
    return call;
}

void JournalTable::Answer(Engine& engine, int answer) {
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
        if (answer == AnswerYes && engine_ != nullptr)
            RecordStart(OptionsOf(engine_->State), engine_->Levels(), engine_->NextVariant());
        return;
    }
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
