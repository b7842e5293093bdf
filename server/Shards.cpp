/*
 * Turns the --shards text into a set of 1,024 bits, one per pair of code letters, numbered first
 * letter's index × 32 + second's. Read fills the bits item by item, while Hold and Nth only read
 * them.
 */
#include "Shards.h"

#include <QStringList>

namespace quorvane::server {

namespace {

// The letter's place among the code's letters, or -1.
int LetterIndex(QChar letter) {
    // A straight search that matches letters exactly as given, so callers upper-case first.
    for (int index = 0; index < CodeLetterCount; ++index)
        if (letter == QLatin1Char(CodeLetters[index])) return index;
    return -1;
}

// The first and last shard of an item: a shard (two letters) or a letter (its 32 shards).
std::optional<std::pair<int, int>> ShardsOf(const QString& item) {
    if (item.size() == 1) {
        const int letter = LetterIndex(item[0]);
        if (letter < 0) return std::nullopt;
        // A letter spans 32 shards in a row: "K" is index 9, so shards 288 to 319.
        return std::pair{letter * CodeLetterCount, letter * CodeLetterCount + CodeLetterCount - 1};
    }
    if (item.size() == 2) {
        const int first = LetterIndex(item[0]);
        const int second = LetterIndex(item[1]);
        if (first < 0 || second < 0) return std::nullopt;
        // "K7": K is 9 and 7 is 29, so shard 9 × 32 + 29 = 317.
        const int shard = first * CodeLetterCount + second;
        return std::pair{shard, shard};
    }
    return std::nullopt;
}

} // namespace

std::optional<Shards> Shards::Read(const QString& text, QString* failure) {
    Shards shards;
    // Cleared first, since a default Shards holds every shard and Read must hold only those
    // listed.
    shards.held_.reset();
    const auto refuse = [&](const QString& item) -> std::optional<Shards> {
        if (failure != nullptr)
            *failure = QStringLiteral("--shards takes shards (K7), letters (K) or ranges of them (A-R) "
                                      "of the code's letters %1, separated by commas, not \"%2\"")
                           .arg(QLatin1String(CodeLetters), item);
        return std::nullopt;
    };
    for (const QString& written : text.split(QLatin1Char(','))) {
        const QString item = written.trimmed().toUpper();
        const QStringList ends = item.split(QLatin1Char('-'));
        // "A-B-C" is refused. A lone item has one end, read as both ends.
        if (ends.size() > 2) return refuse(written);
        const auto from = ShardsOf(ends.front());
        const auto to = ShardsOf(ends.back());
        // "R-A" (480 to 31) is refused. "A-R" covers 0 to 15 × 32 + 31 = 511. An empty item, as
        // from a trailing comma, fails ShardsOf.
        if (!from || !to || from->first > to->second) return refuse(written);
        for (int shard = from->first; shard <= to->second; ++shard)
            shards.held_.set(std::size_t(shard));
    }
    return shards;
}

bool Shards::Hold(const QString& code) const {
    if (code.size() < 2) return false;
    // Only the first two letters count, in either case: "k7x" is shard 317.
    const int first = LetterIndex(code[0].toUpper());
    const int second = LetterIndex(code[1].toUpper());
    return first >= 0 && second >= 0 && held_.test(std::size_t(first * CodeLetterCount + second));
}

QString Shards::Nth(int index) const {
    // Counts held shards down in order. An index below zero or past Count() never reaches zero, so
    // it yields an empty string.
    for (int shard = 0; shard < ShardCount; ++shard)
        if (held_.test(std::size_t(shard)) && index-- == 0)
            return QString(QLatin1Char(CodeLetters[shard / CodeLetterCount])) +
                   QLatin1Char(CodeLetters[shard % CodeLetterCount]);
    return {};
}

} // namespace quorvane::server
