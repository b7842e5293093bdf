// The card pictures (ImageList1), drawn from the French "Paris" card deck: 0 the back, 1..32 the
// faces by deal code, 33..36 a back with a large suit symbol (heart, spade, diamond, club).
// Each picture is drawn the first time it is asked for at a size, then kept.
#pragma once

#include "TableLayout.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

class TCardPictures {
public:
    static constexpr int Count = 37;
    static constexpr QSize DesignSize{quorvane::CardSize.Width, quorvane::CardSize.Height};

    // The deck file and the Debian package that installs it.
    static QString DeckPath();
    static QString DeckPackage();

    // Reads the deck; false when it is missing or unreadable.
    bool Load();
    // Picture 0..36 drawn at `pixels`.
    QImage Picture(int index, QSize pixels) const;

private:
    QImage Draw(int index, QSize pixels) const;

    mutable QSvgRenderer deck_;
    mutable QHash<quint64, QImage> cache_; // by picture and size
};
