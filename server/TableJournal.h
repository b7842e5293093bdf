// A table's journal in the server's data folder, so that a server started again brings its tables
// back: the table (its code, variant, points, levels, seed, people, names, tokens, host) written
// once it starts, and every answer its people's seats took (a person's, or the computer's while he
// was away), one line each, written as it is taken. The match is played again from them: the same
// seed deals the same cards, the same answers make the same match.
#pragma once

#include "TableSetup.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace quorvane::server {

// A table as its journal keeps it.
struct JournaledTable {
    QString Code;
    TableSetup Setup;
    std::array<QString, 5> Names;  // [seat 1..4], empty for a computer's seat
    std::array<QString, 5> Tokens; // [seat 1..4]
    int Host = 0;
    int KeepMinutes = 5; // how long a person away keeps his token
};

// The table's file in `folder` and the file of its answers.
QString TableFilePath(const QString& folder, const QString& code);
std::string AnswersFilePath(const QString& folder, const QString& code);
// The simulator's trace of the table's match.
std::string TraceFilePath(const QString& folder, const QString& code);

// Makes `folder` if need be, readable by this user alone: the journals hold the seats' tokens.
bool PrivateFolder(const QString& folder);
// Makes the file at `path` readable and writable by this user alone.
void PrivateFile(const QString& path);

bool WriteTableFile(const QString& folder, const JournaledTable& table);
// Every table of `folder` whose match is not over, with its answers to play again. A table file
// that cannot be read is renamed NAME.table.damaged, out of the way, and its path added to
// `setAside`.
std::vector<JournaledTable> ReadTables(const QString& folder, QStringList* setAside = nullptr);
// A match over: its table is not brought back.
void MarkTableOver(const QString& folder, const QString& code);
// Removes the files of table `code`.
void ForgetTable(const QString& folder, const QString& code);
// Removes the files of every table of `folder` whose match is over.
void ForgetTablesOver(const QString& folder);
// Removes the files of every table of `folder` but those of table `kept` (none when empty).
void ForgetTablesBut(const QString& folder, const QString& kept);

// The answers of a table, appended as they are taken. A last line cut short (the server stopped
// while writing it) is cut off first, so that the next answer starts a line of its own.
class AnswersFile {
public:
    explicit AnswersFile(const std::string& path);
    ~AnswersFile();
    AnswersFile(const AnswersFile&) = delete;
    AnswersFile& operator=(const AnswersFile&) = delete;
    // `answer` nothing: the computer answered for the seat.
    void Append(int seat, Decision what, const std::optional<SeatAnswer>& answer);

private:
    std::FILE* file_ = nullptr;
};

// The answers written in a table's answers file, in order.
std::vector<RecordedAnswer> ReadAnswers(const std::string& path);

} // namespace quorvane::server
