#include "session/RecordFile.h"

#include "journal/JournalFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <utility>

TRecordFile::TRecordFile(QString folder) : folder_(std::move(folder)) {}

QString TRecordFile::Path(quorvane::GameVariant variant) const {
    if (variant == quorvane::GameVariant::Individual)
        return QDir(folder_).filePath(QStringLiteral("statistiques.txt"));
    const std::string_view word = quorvane::VariantWord(variant);
    return QDir(folder_).filePath(
        QStringLiteral("statistiques-%1.txt").arg(QLatin1String(word.data(), qsizetype(word.size()))));
}

const quorvane::PlayerRecord& TRecordFile::Record(quorvane::GameVariant variant) const {
    return records_[static_cast<std::size_t>(variant)];
}

quorvane::PlayerRecord& TRecordFile::RecordOf(quorvane::GameVariant variant) {
    return records_[static_cast<std::size_t>(variant)];
}

bool TRecordFile::Load() {
    bool whole = true;
    for (const quorvane::GameVariant variant : quorvane::PlayableVariants)
        whole = LoadRecord(variant) && whole;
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
