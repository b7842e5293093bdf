// The player's records over all his matches, one for each variant, kept from one game to the
// next in the save folder, in the file its presenter names (RecordFileName), each in the record's
// own text.
#pragma once

#include "record/PlayerRecord.h"
#include "variants/GameVariant.h"

#include <QString>

#include <map>

class TRecordFile {
public:
    // `folder`: the save folder; empty: nothing is read, counted or written.
    explicit TRecordFile(QString folder);

    // Reads the records kept. A damaged file is set aside and its record starts from zero: false.
    bool Load();
    const quorvane::PlayerRecord& Record(quorvane::GameVariant variant) const;
    // Counts the matches of `match` in the variant's record and writes it; false when it cannot
    // be written.
    bool Add(quorvane::GameVariant variant, const quorvane::PlayerRecord& match);
    // Sets the variant's record back to zero and writes it; false when it cannot be written.
    bool Reset(quorvane::GameVariant variant);
    QString Path(quorvane::GameVariant variant) const;

private:
    bool LoadRecord(quorvane::GameVariant variant);
    bool Save(quorvane::GameVariant variant);
    quorvane::PlayerRecord& RecordOf(quorvane::GameVariant variant);

    QString folder_;
    std::map<quorvane::GameVariant, quorvane::PlayerRecord> records_; // a variant's, once read or counted
};
