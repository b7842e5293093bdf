// The player's record over all his matches, kept from one game to the next in the save folder.
#pragma once

#include "record/PlayerRecord.h"

#include <QString>

class TRecordFile {
public:
    // `folder`: the save folder; empty: nothing is read, counted or written.
    explicit TRecordFile(QString folder);

    // Reads the record kept. A damaged file is set aside and the record starts from zero: false.
    bool Load();
    const quorvane::PlayerRecord& Record() const { return record_; }
    // Counts the matches of `match` and writes the record; false when it cannot be written.
    bool Add(const quorvane::PlayerRecord& match);
    // Sets the record back to zero and writes it; false when it cannot be written.
    bool Reset();
    QString Path() const;

private:
    bool Save();

    QString folder_;
    quorvane::PlayerRecord record_;
};
