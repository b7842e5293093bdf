// The disk cache of pictures the game draws from a source file (the card faces from the deck), so
// that a later start reads them instead of drawing them again. An entry holds the picture's pixels
// with the source's path, size and modification time and a checksum: an entry of another version of
// the source, or a damaged one, is not read, and the caller draws the picture again.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QFile;

class TPictureCache {
public:
    // Pictures drawn from `source`, kept in `folder` (made when the first picture is written).
    TPictureCache(QString folder, const QString& source);

    // The game's cache folder: $XDG_CACHE_HOME/quorvane (~/.cache/quorvane by default).
    static QString GameFolder();

    // The picture kept under `name` for the source as it is now; a null picture when there is none,
    // it was drawn from another version of the source, or its file is damaged.
    QImage Read(const QString& name) const;
    // Whether an entry for the source as it is now stands under `name` (its pixels unchecked).
    bool Holds(const QString& name) const;
    // Keeps `picture` under `name`, replacing what was there. A folder that cannot be written keeps
    // nothing, silently: the picture will be drawn again next time.
    void Write(const QString& name, const QImage& picture) const;

private:
    QString FilePath(const QString& name) const;
    struct Header;
    // Opens the entry `name` and reads its header and key; false when it is not one of the source.
    bool OpenEntry(QFile& file, Header& header) const;

    QString folder_;
    QByteArray sourceKey_; // path, size and modification time of the source
};
