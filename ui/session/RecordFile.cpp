#include "session/RecordFile.h"

#include "journal/JournalFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <utility>

TRecordFile::TRecordFile(QString folder) : folder_(std::move(folder)) {}

QString TRecordFile::Path() const {
    return QDir(folder_).filePath(QStringLiteral("statistiques.txt"));
}

bool TRecordFile::Load() {
    if (folder_.isEmpty()) return true;
    QFile file(Path());
    if (!file.exists()) return true;
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (const auto record = quorvane::ReadRecord(std::string_view(text.constData(), text.size()))) {
        record_ = *record;
        return true;
    }
    quorvane::SetFileAside(Path().toStdString());
    return false;
}

bool TRecordFile::Add(const quorvane::PlayerRecord& match) {
    if (folder_.isEmpty()) return true;
    quorvane::AddMatches(record_, match);
    return Save();
}

bool TRecordFile::Reset() {
    record_ = {};
    return Save();
}

bool TRecordFile::Save() {
    if (folder_.isEmpty()) return true;
    QDir().mkpath(folder_);
    QSaveFile file(Path());
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray::fromStdString(quorvane::RecordText(record_)));
    return file.commit();
}
