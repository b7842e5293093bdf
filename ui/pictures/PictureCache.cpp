#include "pictures/PictureCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace {

constexpr char Magic[8] = {'Q', 'V', 'P', 'I', 'C', 'T', '0', '1'};
// Pictures are kept in one of the formats of four bytes a pixel, the one they come in when it is.
bool IsStoredFormat(qint32 format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// FNV-1a over 64-bit words, enough to tell a damaged file from a sound one.
quint64 Checksum(const QByteArray& key, const uchar* pixels, qsizetype length) {
    quint64 hash = 14695981039346656037ull;
    const auto mix = [&hash](quint64 word) { hash = (hash ^ word) * 1099511628211ull; };
    for (char c : key)
        mix(static_cast<uchar>(c));
    qsizetype index = 0;
    for (; index + 8 <= length; index += 8) {
        quint64 word;
        std::memcpy(&word, pixels + index, 8);
        mix(word);
    }
    for (; index < length; ++index)
        mix(pixels[index]);
    return hash;
}

QByteArray SourceKey(const QString& source) {
    const QFileInfo file(source);
    return QStringLiteral("%1\n%2\n%3")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .toUtf8();
}

} // namespace

// What an entry's file starts with, before the key of the source and the pixels.
struct TPictureCache::Header {
    char Magic[8];
    qint32 Width;
    qint32 Height;
    qint32 KeyLength;
    qint32 Format;    // a QImage::Format of four bytes a pixel
    quint64 Checksum; // of the key and the pixels
};

TPictureCache::TPictureCache(QString folder, const QString& source)
    : folder_(std::move(folder)), sourceKey_(SourceKey(source)) {}

QString TPictureCache::GameFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("quorvane"));
}

QString TPictureCache::FilePath(const QString& name) const {
    return QDir(folder_).filePath(name + QStringLiteral(".pic"));
}

bool TPictureCache::OpenEntry(QFile& file, Header& header) const {
    constexpr qint32 LargestSide = 16384;
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || header.KeyLength != sourceKey_.size() ||
        header.Width <= 0 || header.Height <= 0 || header.Width > LargestSide ||
        header.Height > LargestSide || !IsStoredFormat(header.Format) ||
        file.read(header.KeyLength) != sourceKey_)
        return false;
    const qint64 pixels = qint64(header.Width) * header.Height * 4;
    return file.size() == qint64(sizeof header) + header.KeyLength + pixels;
}

bool TPictureCache::Holds(const QString& name) const {
    QFile file(FilePath(name));
    Header header;
    return OpenEntry(file, header);
}

QImage TPictureCache::Read(const QString& name) const {
    QFile file(FilePath(name));
    Header header;
    if (!OpenEntry(file, header)) return {};
    QImage picture(header.Width, header.Height, static_cast<QImage::Format>(header.Format));
    const qint64 length = picture.sizeInBytes();
    if (file.read(reinterpret_cast<char*>(picture.bits()), length) != length ||
        Checksum(sourceKey_, picture.constBits(), length) != header.Checksum)
        return {};
    return picture;
}

void TPictureCache::Write(const QString& name, const QImage& picture) const {
    if (picture.isNull() || !QDir().mkpath(folder_)) return;
    const QImage stored = IsStoredFormat(picture.format())
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Header header{};
    std::memcpy(header.Magic, Magic, sizeof Magic);
    header.Width = stored.width();
    header.Height = stored.height();
    header.KeyLength = static_cast<qint32>(sourceKey_.size());
    header.Format = stored.format();
    header.Checksum = Checksum(sourceKey_, stored.constBits(), stored.sizeInBytes());
    // Written aside and renamed, so that a game reading the cache meanwhile never sees half a file.
    QSaveFile file(FilePath(name));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(sourceKey_);
    file.write(reinterpret_cast<const char*>(stored.constBits()), stored.sizeInBytes());
    file.commit();
}
