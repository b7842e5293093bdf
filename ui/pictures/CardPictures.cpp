#include "pictures/CardPictures.h"

#include "pictures/Drawing.h"

#include "Cards.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <malloc.h>

namespace {

// Deck element of deal code 1..32: blocks Coeur, Carreau, Pique, Trefle of A, K, Q, J, 10, 9, 8, 7.
QString FaceElement(int dealCode) {
    static const char* const Suits[] = {"heart", "diamond", "spade", "club"};
    static const char* const Ranks[] = {"1", "king", "queen", "jack", "10", "9", "8", "7"};
    return QStringLiteral("%1_%2").arg(QLatin1String(Ranks[quorvane::DealOffset(dealCode)]),
                                       QLatin1String(Suits[quorvane::SuitOfDealCode(dealCode) - 1]));
}

// Suit 1..4 shown by picture 33..36 (heart, spade, diamond, club).
int SymbolSuit(int picture) {
    static constexpr int Suits[] = {quorvane::Coeur, quorvane::Pique, quorvane::Carreau, quorvane::Trefle};
    return Suits[picture - 33];
}

// The name of picture 0..36 at a size, in memory and on disk.
QString PictureName(int index, QSize pixels, qreal ratio) {
    return QStringLiteral("card%1-%2x%3@%4").arg(index).arg(pixels.width()).arg(pixels.height()).arg(ratio);
}

} // namespace

QString TCardPictures::DeckPath() {
    return QStringLiteral("/usr/share/carddecks/svg-gm-paris/paris.svgz");
}

QString TCardPictures::DeckPackage() {
    return QStringLiteral("kdegames-card-data-kf5");
}

TCardPictures::TCardPictures(const QString& deckPath, const QString& cacheFolder)
    : deckPath_(deckPath), disk_(cacheFolder, deckPath) {}

TCardPictures::~TCardPictures() = default;

bool TCardPictures::Load() const {
    const QFileInfo deck(deckPath_);
    return deck.isFile() && deck.isReadable();
}

QImage TCardPictures::Picture(int index, QSize pixels, qreal ratio) const {
    if (index < 0 || index >= Count || pixels.isEmpty()) return {};
    const QString name = PictureName(index, pixels, ratio);
    const std::lock_guard lock(mutex_);
    auto found = pictures_.find(name);
    if (found != pictures_.end()) return *found;
    const QImage picture = ReadOrDraw(name, index, pixels);
    return picture.isNull() ? picture : *pictures_.insert(name, picture);
}

void TCardPictures::Cache(int index, QSize pixels, qreal ratio) const {
    if (index < 0 || index >= Count || pixels.isEmpty()) return;
    const QString name = PictureName(index, pixels, ratio);
    const std::lock_guard lock(mutex_);
    if (!pictures_.contains(name) && !disk_.Holds(name)) ReadOrDraw(name, index, pixels);
}

QImage TCardPictures::ReadOrDraw(const QString& name, int index, QSize pixels) const {
    QImage picture = disk_.Read(name);
    if (picture.isNull() && ReadDeck()) {
        picture = Draw(index, pixels);
        disk_.Write(name, picture);
    }
    return picture;
}

void TCardPictures::ReleaseDeck() const {
    const std::lock_guard lock(mutex_);
    if (!deck_) return;
    deck_.reset();
    // The deck's parsed drawing is large: give its memory back to the system at once.
    malloc_trim(0);
}

bool TCardPictures::ReadDeck() const {
    if (deck_) return true;
    if (deckUnreadable_) return false;
    auto deck = std::make_unique<QSvgRenderer>();
    if (!deck->load(deckPath_) || !deck->elementExists(QStringLiteral("back"))) {
        deckUnreadable_ = true;
        return false;
    }
    deck_ = std::move(deck);
    return true;
}

QImage TCardPictures::Draw(int index, QSize pixels) const {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(pixels));
    const bool face = index >= 1 && index <= 32;
    deck_->render(&painter, face ? FaceElement(index) : QStringLiteral("back"), whole);
    if (index >= 33) {
        // A white plate in the middle of the back carries the suit symbol, readable in both colours.
        const int suit = SymbolSuit(index);
        const QRectF plate(whole.width() * 0.14, whole.height() * 0.25, whole.width() * 0.72,
                           whole.height() * 0.5);
        painter.setPen(QPen(QColor(0x40, 0x40, 0x60), std::max(1.0, whole.width() / 60)));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(plate, whole.width() * 0.08, whole.width() * 0.08);
        painter.fillPath(SuitSymbolPath(suit, plate.adjusted(plate.width() * 0.1, plate.height() * 0.1,
                                                             -plate.width() * 0.1, -plate.height() * 0.1)),
                         SuitColour(suit));
    }
    return picture;
}
