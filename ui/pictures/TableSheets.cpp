#include "pictures/TableSheets.h"

#include "pictures/CardPictures.h"
#include "pictures/Drawing.h"
#include "pictures/PictureCache.h"

#include "Cards.h"
#include "TableLayout.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QString HandSheetName(int seat) {
    return QStringLiteral("hands%1").arg(seat);
}

// The hand sheet of seat 2..4 from the disk cache; drawn, and kept there, when it is not in it.
QImage CachedHandSheet(const TCardPictures& cards, int seat) {
    QImage sheet = cards.DiskCache().Read(HandSheetName(seat));
    if (sheet.isNull()) {
        // The hands are drawn from a larger back, so that they stay sharp once turned and shrunk.
        sheet = DrawHandSheet(seat, cards.Picture(quorvane::CardBack, TCardPictures::DesignSize * 2));
        cards.DiskCache().Write(HandSheetName(seat), sheet);
    }
    return sheet;
}

} // namespace

QImage CachedTableCloth() {
    const TPictureCache cache(TPictureCache::GameFolder(), QCoreApplication::applicationFilePath());
    const QString name = QStringLiteral("cloth");
    QImage cloth = cache.Read(name);
    if (cloth.isNull()) {
        cloth = DrawTableCloth({quorvane::TableDesign.Width, quorvane::TableDesign.Height});
        QThreadPool::globalInstance()->start([cache, name, cloth] { cache.Write(name, cloth); });
    }
    return cloth;
}

THandSheets::THandSheets(const TCardPictures& cards) : cards_(cards) {}

THandSheets::~THandSheets() {
    prepared_.waitForFinished();
}

void THandSheets::Prepare(QSize cardPixels, qreal ratio) {
    if (prepared_.isValid()) return;
    const TCardPictures& cards = cards_;
    prepared_ = QtConcurrent::run([&cards, cardPixels, ratio] {
        for (int picture = 0; picture < TCardPictures::Count; ++picture)
            cards.Cache(picture, cardPixels, ratio);
        for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
            if (!cards.DiskCache().Holds(HandSheetName(seat))) CachedHandSheet(cards, seat);
        cards.ReleaseDeck();
    });
}

QImage THandSheets::Sheet(int seat, qreal ratio) {
    prepared_.waitForFinished();
    if (ratio == 1) return CachedHandSheet(cards_, seat);
    // A HiDPI screen or an enlarged table: drawn at its device pixels from a back as sharp.
    return DrawHandSheet(seat, cards_.Picture(quorvane::CardBack, TCardPictures::DesignSize * 2 * ratio),
                         ratio);
}
