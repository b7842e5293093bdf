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

} // namespace quorvane
