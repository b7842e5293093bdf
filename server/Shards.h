// The shards of a server among many behind one address (docs/SCALING.md): the first two letters of
// a table's code name its shard, 32 × 32 = 1,024 of them, and each process is given some. A process
// makes its codes only in its shards, and a router (HAProxy) sends a connection that names a table
// to the process holding its shard.
//
// Written for --shards as a list of items separated by commas, in the order of the code's letters
// (ABCDEFGHJKLMNPQRSTUVWXYZ23456789): a shard "K7", a letter "K" (its 32 shards, K2 to KZ), or a
// range of either, both ends in: "A-R" (the first half), "K2-K9", "A-K7".
#pragma once

#include <QString>

#include <bitset>
#include <optional>

namespace quorvane::server {

// The letters of a table's code: no 0 and O, no 1 and I, to be read aloud and typed without a doubt.
inline constexpr char CodeLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr int CodeLetterCount = 32;
inline constexpr int ShardCount = CodeLetterCount * CodeLetterCount;

class Shards {
public:
    // Every shard: a server alone.
    Shards() { held_.set(); }
    // The shards `text` writes, or nothing when it is not such a list (`failure` tells why).
    static std::optional<Shards> Read(const QString& text, QString* failure = nullptr);

    // Whether table code `code` is of one of these shards (a code shorter than two letters, or of
    // other letters, is of none).
    bool Hold(const QString& code) const;
    bool All() const { return held_.all(); }
    int Count() const { return int(held_.count()); }
    // The two letters of the `index`-th shard held, 0 <= index < Count().
    QString Nth(int index) const;

private:
    std::bitset<ShardCount> held_;
};

} // namespace quorvane::server
