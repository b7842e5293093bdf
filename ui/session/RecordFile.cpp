#include "session/RecordFile.h"

#include "variants/VariantPresenters.h"

#include "journal/JournalFile.h"
#include "variants/VariantRegistry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <utility>

TRecordFile::TRecordFile(QString folder) : folder_(std::move(folder)) {}

QString TRecordFile::Path(quorvane::GameVariant variant) const {
    return QDir(folder_).filePath(PresenterOf(variant).RecordFileName());
}

const quorvane::PlayerRecord& TRecordFile::Record(quorvane::GameVariant variant) const {
    static const quorvane::PlayerRecord none;
    const auto record = records_.find(variant);
    return record == records_.end() ? none : record->second;
}

quorvane::PlayerRecord& TRecordFile::RecordOf(quorvane::GameVariant variant) {
    return records_[variant];
}

bool TRecordFile::Load() {
    bool whole = true;
    for (const quorvane::Variant* variant : quorvane::Variants())
        whole = LoadRecord(variant->Id()) && whole;
    return whole;
}

bool TRecordFile::LoadRecord(quorvane::GameVariant variant) {
    if (folder_.isEmpty()) return true;
    QFile file(Path(variant));
    if (!file.exists()) return true;
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (const auto record = quorvane::ReadRecord(std::string_view(text.constData(), text.size()))) {
        RecordOf(variant) = *record;
        return true;
    }
    quorvane::SetFileAside(Path(variant).toStdString());
    return false;
}

bool TRecordFile::Add(quorvane::GameVariant variant, const quorvane::PlayerRecord& match) {
    if (folder_.isEmpty()) return true;
    quorvane::AddMatches(RecordOf(variant), match);
    return Save(variant);
}

bool TRecordFile::Reset(quorvane::GameVariant variant) {
    RecordOf(variant) = {};
    return Save(variant);
}

bool TRecordFile::Save(quorvane::GameVariant variant) {
    if (folder_.isEmpty()) return true;
    QDir().mkpath(folder_);
    QSaveFile file(Path(variant));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray::fromStdString(quorvane::RecordText(Record(variant))));
    return file.commit();
}
