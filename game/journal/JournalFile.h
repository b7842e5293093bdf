// The journal of the live match in a file of the player's state folder. Each record is handed to
// the system in one write, so a killed program leaves whole records behind; what was written is
// pushed to the disk before the game waits for the human, so a power cut loses at most his last
// answer. The file is only ever appended to; a journal that is replaced is first set aside.
#pragma once

#include "journal/Journal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane {

class JournalFile : public JournalSink {
public:
    explicit JournalFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~JournalFile() override;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Goes on with the journal on disk, whose records all replayed: new records follow them.
    void Continue();
    // A new journal holding `records` (the replayed part of a journal set aside), to go on with.
    void BeginWith(const std::vector<JournalRecord>& records);

    void Begin() override;
    void Write(std::string_view line) override;
    void Sync() override;
    void Finish() override;

    // True once the journal could not be written: the match goes on without it.
    bool Failed() const { return failed_; }

private:
    void Open(int flags);
    void Close();

    std::filesystem::path path_;
    int descriptor_ = -1;
    bool failed_ = false;
};

// Reads the journal at `path`; a path that cannot be read as a file is Unreadable.
JournalReading ReadJournalFile(const std::filesystem::path& path);

// Moves the file at `path` (or whatever stands in its place) aside in its folder,
// renamed with the date and time of now. Returns the new path, empty when it could not be moved.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

} // namespace quorvane
