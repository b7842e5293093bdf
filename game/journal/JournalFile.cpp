/*
 * Writes the live match's journal through a raw file descriptor and reads a journal back whole.
 * Begin truncates the file and writes the header, Continue appends to it, and Write loops until
 * each line is fully handed over. A failed write sets failed_ and closes the descriptor, so later
 * writes and syncs do nothing until the file is opened again. Finish deletes the file, and
 * SetFileAside renames it to a sibling stamped with the time.
 */
#include "journal/JournalFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace quorvane {

// Closing here leaves the file on disk, so a journal dropped without Finish can still be read
// back.
JournalFile::~JournalFile() {
    Close();
}

void JournalFile::Open(int flags) {
    Close();
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
    failed_ = descriptor_ < 0;
}

void JournalFile::Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

void JournalFile::Continue() {
    Open(O_APPEND);
}

void JournalFile::BeginWith(const std::vector<JournalRecord>& records) {
    Begin();
    for (const JournalRecord& record : records)
        Write(RecordLine(record));
    Sync();
}

void JournalFile::Begin() {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    // O_TRUNC discards any earlier journal at this path; O_APPEND puts every later write at the
    // end.
    Open(O_CREAT | O_TRUNC | O_APPEND);
    Write(JournalHeader());
}

void JournalFile::Write(std::string_view line) {
    if (descriptor_ < 0) return;
    while (!line.empty()) {
        const ssize_t written = ::write(descriptor_, line.data(), line.size());
        // Only a write interrupted by a signal is retried; a zero result or any other error stops
        // the journal.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            Close();
            return;
        }
        line.remove_prefix(static_cast<std::size_t>(written));
    }
}

void JournalFile::Sync() {
    if (descriptor_ >= 0) ::fdatasync(descriptor_);
}

void JournalFile::Finish() {
    Close();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

JournalReading ReadJournalFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {{}, JournalDamage::Unreadable};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, JournalDamage::Unreadable};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) return {{}, JournalDamage::Unreadable};
    return ReadJournal(bytes.str());
}

std::filesystem::path SetFileAside(const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d-%H%M%S", &local);
    const std::string stem = path.stem().string() + "-" + date;
    std::error_code error;
    // Example: when <stem>-<date> already exists, <stem>-<date>-2 is tried, and so on up to 99
    // names; all taken, or a rename error, gives the empty path.
    for (int copy = 1; copy < 100; ++copy) {
        std::string name = stem;
        if (copy > 1) name.append("-").append(std::to_string(copy));
        std::filesystem::path aside = path.parent_path() / name;
        aside += path.extension();
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(path, aside, error);
        return error ? std::filesystem::path() : aside;
    }
    return {};
}

} // namespace quorvane
