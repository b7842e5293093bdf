#include "pictures/CardPictures.h"

#include "access/Display.h"
#include "pictures/Drawing.h"

#include "Cards.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <malloc.h>

#include <algorithm>
#include <vector>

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

// Whether picture 0..36 shows a suit that four colours paint otherwise: the faces of Carreau and
// Trefle, the suit symbols.
bool ChangesInFourColours(int index) {
    if (index >= 33) return true;
    const int suit = index >= 1 ? quorvane::SuitOfDealCode(index) : 0;
    return suit == quorvane::Carreau || suit == quorvane::Trefle;
}

// The name of picture 0..36 at a size, in memory and on disk; "-4c" when drawn in four colours.
QString PictureName(int index, QSize pixels, qreal ratio) {
    const bool fourColours = CurrentDisplay().FourColours && ChangesInFourColours(index);
    return QStringLiteral("card%1-%2x%3@%4%5")
        .arg(index)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio)
        .arg(fourColours ? QStringLiteral("-4c") : QString());
}

// The red of a Carreau face turned blue: its red and blue swapped, so that the pips' edges, blended
// with the white card, stay smooth.
QRgb BlueForRed(QRgb pixel) {
    const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
    if (red - std::max(green, blue) < 40) return pixel;
    return qRgba(blue, green, red, qAlpha(pixel));
}

// The black of a Trefle face turned green: a grey of level v becomes the green blended with white
// in the same measure.
QRgb GreenForBlack(QRgb pixel) {
    const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel), alpha = qAlpha(pixel);
    if (alpha == 0 || std::max({red, green, blue}) - std::min({red, green, blue}) > 24) return pixel;
    const double white = (red + green + blue) / (3.0 * std::max(alpha, 1)); // 0 black .. 1 white
    const QColor ink = FourColourTrefle;
    const auto blend = [&](int channel) {
        return static_cast<int>((channel + (255 - channel) * white) * alpha / 255);
    };
    return qRgba(blend(ink.red()), blend(ink.green()), blend(ink.blue()), alpha);
}

// Paints the suit of a Carreau or Trefle face in its fourth colour: the whole of a card of pips,
// the corner indices of a court card (its figure keeps its colours).
void PaintInFourColours(QImage& face, int dealCode) {
    const bool court = quorvane::DealOffset(dealCode) >= 1 && quorvane::DealOffset(dealCode) <= 3;
    const auto change = quorvane::SuitOfDealCode(dealCode) == quorvane::Carreau ? BlueForRed : GreenForBlack;
    const int cornerWidth = court ? face.width() * 22 / 100 : face.width();
    const int cornerHeight = court ? face.height() * 32 / 100 : face.height();
    std::vector<QRect> corners{QRect(0, 0, cornerWidth, cornerHeight)};
    if (court)
        corners.emplace_back(face.width() - cornerWidth, face.height() - cornerHeight, cornerWidth,
                             cornerHeight);
    for (const QRect& corner : corners)
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
            for (int x = corner.left(); x <= corner.right(); ++x)
                line[x] = change(line[x]);
        }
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
    if (face && CurrentDisplay().FourColours && ChangesInFourColours(index)) {
        painter.end();
        PaintInFourColours(picture, index);
        return picture;
    }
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
