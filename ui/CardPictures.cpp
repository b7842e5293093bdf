/*
 * Renders the card pictures from an SVG deck: faces by element name, every other picture from the
 * back. Pictures 33 to 36 also get a white plate carrying a suit symbol. Picture caches each
 * rendering by index and pixel size, so Draw runs once per pair.
 */
#include "CardPictures.h"

#include "Drawing.h"

#include "Cards.h"

#include <QFile>
#include <QPainter>

namespace {

// Deck element of deal code 1..32: blocks Coeur, Carreau, Pique, Trefle of A, K, Q, J, 10, 9, 8, 7.
QString FaceElement(int dealCode) {
    static const char* const Suits[] = {"heart", "diamond", "spade", "club"};
    static const char* const Ranks[] = {"1", "king", "queen", "jack", "10", "9", "8", "7"};
    // Elements are named rank_suit, with the suit from SuitOfDealCode counted from 1.
    return QStringLiteral("%1_%2").arg(QLatin1String(Ranks[quorvane::DealOffset(dealCode)]),
                                       QLatin1String(Suits[quorvane::SuitOfDealCode(dealCode) - 1]));
}

// Suit 1..4 shown by picture 33..36 (heart, spade, diamond, club).
int SymbolSuit(int picture) {
    static constexpr int Suits[] = {quorvane::Coeur, quorvane::Pique, quorvane::Carreau, quorvane::Trefle};
    // Valid for pictures 33..36 only; Draw calls it only for those, and Picture turns away
    // anything above 36.
    return Suits[picture - 33];
}

} // namespace

QString TCardPictures::DeckPath() {
    return QStringLiteral("/usr/share/carddecks/svg-gm-paris/paris.svgz");
}

QString TCardPictures::DeckPackage() {
    return QStringLiteral("kdegames-card-data-kf5");
}

bool TCardPictures::Load() {
    // The deck counts as loaded only with a "back" element, which every non-face picture draws
    // from.
    return QFile::exists(DeckPath()) && deck_.load(DeckPath()) && deck_.elementExists(QStringLiteral("back"));
}

QImage TCardPictures::Picture(int index, QSize pixels) const {
    // Out-of-range pictures and empty sizes give a null image and are never cached.
    if (index < 0 || index >= Count || pixels.isEmpty()) return {};
    // Index, width and height get separate bit fields. Picture 5 at 100x140 gives 5<<40 | 100<<20
    // | 140, a key unique to that picture and size while width and height fit in 20 bits.
    const quint64 key = (quint64(index) << 40) | (quint64(pixels.width()) << 20) | quint64(pixels.height());
    auto found = cache_.find(key);
    if (found == cache_.end()) found = cache_.insert(key, Draw(index, pixels));
    return *found;
}

QImage TCardPictures::Draw(int index, QSize pixels) const {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    // Pixels the deck leaves undrawn stay transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(pixels));
    const bool face = index >= 1 && index <= 32;
    deck_.render(&painter, face ? FaceElement(index) : QStringLiteral("back"), whole);
    if (index >= 33) {
        // A white plate in the middle of the back carries the suit symbol, readable in both colours.
        const int suit = SymbolSuit(index);
        // The plate spans the middle 72% of the width and half the height; the symbol is inset by
        // a tenth of the plate on each side.
        const QRectF plate(whole.width() * 0.14, whole.height() * 0.25, whole.width() * 0.72,
                           whole.height() * 0.5);
        // The pen grows with the card, never thinner than one pixel.
        painter.setPen(QPen(QColor(0x40, 0x40, 0x60), std::max(1.0, whole.width() / 60)));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(plate, whole.width() * 0.08, whole.width() * 0.08);
        painter.fillPath(SuitSymbolPath(suit, plate.adjusted(plate.width() * 0.1, plate.height() * 0.1,
                                                             -plate.width() * 0.1, -plate.height() * 0.1)),
                         SuitColour(suit));
    }
    return picture;
}
