// The card pictures (ImageList1), drawn from the French "Paris" card deck: 0 the back, 1..32 the
// faces by deal code, 33..36 a back with a large suit symbol (heart, spade, diamond, club).
// Each picture is drawn the first time it is asked for at a size, then kept in memory and in the
// disk cache of the user's cache folder: a later start reads it there and never opens the deck, a
// large SVG file. Pictures may be asked for from any thread.
#pragma once

#include "TableLayout.h"
#include "pictures/PictureCache.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <mutex>

class QSvgRenderer;

class TCardPictures {
public:
    static constexpr int Count = 37;
    static constexpr QSize DesignSize{quorvane::CardSize.Width, quorvane::CardSize.Height};

    // The deck file and the Debian package that installs it.
    static QString DeckPath();
    static QString DeckPackage();

    // The pictures of the deck at `deckPath`, cached in `cacheFolder`.
    explicit TCardPictures(const QString& deckPath = DeckPath(),
                           const QString& cacheFolder = TPictureCache::GameFolder());
    ~TCardPictures();

    // Whether the deck file is there to draw from; it is read only when a picture is not cached.
    bool Load() const;
    // Picture 0..36 drawn at `pixels`, for a screen of device pixel ratio `ratio`. A deck that
    // cannot be read gives a null picture.
    QImage Picture(int index, QSize pixels, qreal ratio = 1.0) const;
    // Makes sure the disk cache holds picture 0..36 at `pixels`, drawing it when it does not, and
    // keeps nothing in memory: the table asks for it when it shows it.
    void Cache(int index, QSize pixels, qreal ratio = 1.0) const;
    // The disk cache, for pictures the table draws from the card pictures.
    const TPictureCache& DiskCache() const { return disk_; }
    // Frees the read deck once the pictures the table needs are drawn; it is read again if a
    // picture of another size is asked for.
    void ReleaseDeck() const;

private:
    QImage Draw(int index, QSize pixels) const;
    // Picture `name` from the disk, else drawn and written there; null when the deck is unreadable.
    QImage ReadOrDraw(const QString& name, int index, QSize pixels) const;
    bool ReadDeck() const;

    QString deckPath_;
    TPictureCache disk_;
    mutable std::mutex mutex_; // guards what follows
    mutable std::unique_ptr<QSvgRenderer> deck_;
    mutable bool deckUnreadable_ = false;
    mutable QHash<QString, QImage> pictures_; // by picture, size and ratio
};
