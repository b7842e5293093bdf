#include "pictures/Drawing.h"

#include "access/Display.h"

#include "TableLayout.h"

#include <QFont>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <random>

namespace {

constexpr int Coeur = 1;
constexpr int Carreau = 2;
constexpr int Pique = 3;
constexpr int Trefle = 4;

// A heart in the unit square, its point at the bottom.
QPainterPath UnitHeart() {
    QPainterPath path;
    path.moveTo(0.5, 1.0);
    path.cubicTo(0.2, 0.75, 0.0, 0.55, 0.0, 0.3);
    path.cubicTo(0.0, 0.1, 0.15, 0.0, 0.27, 0.0);
    path.cubicTo(0.4, 0.0, 0.5, 0.1, 0.5, 0.22);
    path.cubicTo(0.5, 0.1, 0.6, 0.0, 0.73, 0.0);
    path.cubicTo(0.85, 0.0, 1.0, 0.1, 1.0, 0.3);
    path.cubicTo(1.0, 0.55, 0.8, 0.75, 0.5, 1.0);
    path.closeSubpath();
    return path;
}

QPainterPath UnitStem() {
    QPainterPath stem;
    stem.moveTo(0.5, 0.55);
    stem.quadTo(0.5, 0.9, 0.32, 1.0);
    stem.lineTo(0.68, 1.0);
    stem.quadTo(0.5, 0.9, 0.5, 0.55);
    stem.closeSubpath();
    return stem;
}

QPainterPath UnitSymbol(int suit) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Coeur:
        return UnitHeart();
    case Carreau:
        path.moveTo(0.5, 0.0);
        path.quadTo(0.7, 0.3, 0.9, 0.5);
        path.quadTo(0.7, 0.7, 0.5, 1.0);
        path.quadTo(0.3, 0.7, 0.1, 0.5);
        path.quadTo(0.3, 0.3, 0.5, 0.0);
        path.closeSubpath();
        return path;
    case Pique:
        // An upside-down heart on a stem.
        path.addPath(QTransform(1, 0, 0, -0.8, 0, 0.8).map(UnitHeart()));
        path.addPath(UnitStem());
        return path.simplified();
    default:
        path.addEllipse(QPointF(0.5, 0.27), 0.22, 0.22);
        path.addEllipse(QPointF(0.26, 0.56), 0.22, 0.22);
        path.addEllipse(QPointF(0.74, 0.56), 0.22, 0.22);
        path.addRect(QRectF(0.4, 0.3, 0.2, 0.3));
        path.addPath(UnitStem());
        return path.simplified();
    }
}

QFont SansFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The hand of a seat as a fan of card backs held from below ("upright"): the card picture's
// corners around the pivot at 0,0 for a hand of `cards` cards, of the table's card size.
constexpr double CardWidth = quorvane::CardSize.Width;
constexpr double CardHeight = quorvane::CardSize.Height;
constexpr double FanStepDegrees = 8;
constexpr double PivotBelowCards = 110;

QTransform FanCardTransform(int index, int cards) {
    const double angle = (index - (cards - 1) / 2.0) * FanStepDegrees;
    QTransform transform;
    transform.rotate(angle);
    return transform;
}

QRectF FanCardRect() {
    return {-CardWidth / 2, -(PivotBelowCards + CardHeight), CardWidth, CardHeight};
}

QRectF FanBounds(int cards) {
    QRectF bounds;
    for (int index = 0; index < cards; ++index)
        bounds |= FanCardTransform(index, cards).mapRect(FanCardRect());
    return bounds;
}

// Where the upright hand is drawn inside a cell of `area` pixels: the cell turned so that the
// cards point to the centre of the table (right for seat 2, down for seat 3, left for seat 4).
QTransform CellTurn(int seat, QSizeF area) {
    QTransform turn;
    if (seat == 2) {
        turn.translate(area.width(), 0);
        turn.rotate(90);
    } else if (seat == 3) {
        turn.translate(area.width(), area.height());
        turn.rotate(180);
    } else {
        turn.translate(0, area.height());
        turn.rotate(-90);
    }
    return turn;
}

// The cells of a hand sheet: hands of eight cards down to one, and none.
constexpr int HandSheetCells = 9;

// The cells of the right-hand sheet are this much wider than its picture on the table, so that
// the hand keeps clear of the cell's right edge.
constexpr int RightHandCellMargin = 10;

// The part of a cell the hand may use: the size of the seat's hand picture on the table.
QSizeF HandArea(int seat) {
    return QSizeF(quorvane::OpponentHandSize[seat].Width, quorvane::OpponentHandSize[seat].Height);
}

void DrawHand(QPainter& painter, int seat, int cards, const QImage& cardBack) {
    const QSizeF area = HandArea(seat);
    const QSizeF upright = seat == 3 ? area : area.transposed();
    const double margin = 3;
    const QRectF full = FanBounds(8);
    const double scale = std::min((upright.width() - 2 * margin) / full.width(),
                                  (upright.height() - 2 * margin) / full.height());
    // The pivot stays where it is for the full hand, so fewer cards keep the hand in place.
    const QPointF pivot(upright.width() / 2 - full.center().x() * scale,
                        upright.height() - margin - full.bottom() * scale);
    painter.save();
    painter.setTransform(CellTurn(seat, area), true);
    painter.translate(pivot);
    painter.scale(scale, scale);
    for (int index = 0; index < cards; ++index) {
        painter.save();
        painter.setTransform(FanCardTransform(index, cards), true);
        painter.drawImage(FanCardRect(), cardBack);
        painter.restore();
    }
    painter.restore();
}

QPixmap GlyphPixmap(Glyph glyph) {
    constexpr int Size = 32;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case Glyph::Help:
        painter.setBrush(QColor(0x20, 0x5a, 0xc8));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(2, 2, 28, 28));
        // The question mark is drawn, not written: the table's first screen then needs no font
        // before its texts.
        painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(10.5, 7, 11, 10), 160 * 16, -250 * 16);
        painter.drawLine(QPointF(16, 17), QPointF(16, 19.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(16, 24.5), 2.1, 2.1);
        break;
    case Glyph::Quit:
        painter.setPen(QPen(QColor(0xc8, 0x20, 0x20), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(7, 7), QPointF(25, 25));
        painter.drawLine(QPointF(25, 7), QPointF(7, 25));
        break;
    case Glyph::Animation:
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(14, 4, 15, 23), 3, 3);
        painter.fillPath(SuitSymbolPath(Coeur, QRectF(17, 10, 9, 9)), SuitColour(Coeur));
        painter.setPen(QPen(QColor(0x20, 0x5a, 0xc8), 2.5, Qt::SolidLine, Qt::RoundCap));
        for (int y : {9, 16, 23})
            painter.drawLine(QPointF(2, y), QPointF(10, y));
        break;
    case Glyph::Sound: {
        QPainterPath speaker;
        speaker.moveTo(3, 12);
        speaker.lineTo(9, 12);
        speaker.lineTo(17, 4);
        speaker.lineTo(17, 28);
        speaker.lineTo(9, 20);
        speaker.lineTo(3, 20);
        speaker.closeSubpath();
        painter.fillPath(speaker, QColor(0x30, 0x30, 0x30));
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(13, 9, 10, 14), -60 * 16, 120 * 16);
        painter.drawArc(QRectF(12, 4, 17, 24), -60 * 16, 120 * 16);
        break;
    }
    }
    return pixmap;
}

} // namespace

QPainterPath SuitSymbolPath(int suit, const QRectF& box) {
    const double side = std::min(box.width(), box.height());
    const QPointF origin(box.center().x() - side / 2, box.center().y() - side / 2);
    QTransform fit;
    fit.translate(origin.x(), origin.y());
    fit.scale(side, side);
    return fit.map(UnitSymbol(suit));
}

QColor SuitColour(int suit) {
    if (CurrentDisplay().FourColours) {
        if (suit == Carreau) return FourColourCarreau;
        if (suit == Trefle) return FourColourTrefle;
    }
    return suit == Coeur || suit == Carreau ? QColor(0xd0, 0x10, 0x18) : Qt::black;
}

QImage DrawTableCloth(QSize size) {
    QImage cloth(size, QImage::Format_RGB32);
    QPainter painter(&cloth);
    QRadialGradient felt(QPointF(size.width() / 2.0, size.height() / 2.0),
                         std::max(size.width(), size.height()) * 0.65);
    felt.setColorAt(0.0, QColor(0x2f, 0x8f, 0x4a));
    felt.setColorAt(0.6, QColor(0x1f, 0x6e, 0x36));
    felt.setColorAt(1.0, QColor(0x0f, 0x44, 0x20));
    painter.fillRect(cloth.rect(), felt);
    painter.end();
    // A light grain, the same on every start, so the cloth does not look painted.
    std::mt19937 grain(1264879);
    std::uniform_int_distribution<int> shade(-6, 6);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cloth.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int delta = shade(grain);
            const QRgb pixel = line[x];
            line[x] = qRgb(std::clamp(qRed(pixel) + delta, 0, 255), std::clamp(qGreen(pixel) + delta, 0, 255),
                           std::clamp(qBlue(pixel) + delta, 0, 255));
        }
    }
    return cloth;
}

QImage DrawSuitChoicePicture(qreal ratio, int refusedSuit) {
    const quorvane::TableSize size = quorvane::SuitChoiceSize;
    QImage picture((QSizeF(size.Width, size.Height) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(0xf4, 0xef, 0xd8));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x40, 0x30, 0x20);
    const QPen frame(ink, 2);
    // Each box's key in its top left corner, as the coinche's window writes it on its buttons.
    const auto drawKey = [&](const QRectF& box, const QString& key, const QColor& colour) {
        painter.setFont(SansFont(11, true));
        painter.setPen(colour);
        painter.drawText(box.adjusted(5, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, key);
    };
    static constexpr const char* SuitKeys[] = {"", "C", "K", "P", "T"};
    for (int suit = 1; suit <= 4; ++suit) {
        const auto [left, right] = quorvane::SuitBoxSpan[suit];
        const QRectF box(left + 1.5, 2, right - left - 2, 66);
        // The suit turned down at the first round is greyed: it cannot be named again.
        const bool refused = suit == refusedSuit;
        painter.setPen(refused ? QPen(QColor(0x80, 0x80, 0x80), 2) : frame);
        painter.setBrush(refused ? QColor(0xd4, 0xd4, 0xd4) : QColor(Qt::white));
        painter.drawRoundedRect(box, 6, 6);
        painter.fillPath(SuitSymbolPath(suit, box.adjusted(12, 10, -12, -10)),
                         refused ? QColor(0xa8, 0xa8, 0xa8) : SuitColour(suit));
        drawKey(box, QString::fromLatin1(SuitKeys[suit]), refused ? QColor(0x40, 0x40, 0x40) : ink);
    }
    const QRectF pass(quorvane::PassBoxLeft + 1.5, 2, 71, 66);
    painter.setPen(frame);
    painter.setBrush(QColor(0xe8, 0xe0, 0xc0));
    painter.drawRoundedRect(pass, 6, 6);
    painter.setFont(SansFont(15, true));
    painter.setPen(ink);
    painter.drawText(pass.adjusted(0, 6, 0, 0), Qt::AlignCenter, QObject::tr("Je\npasse"));
    drawKey(pass, QObject::tr("Échap"), ink);
    painter.setFont(SansFont(13, true));
    painter.setPen(ink);
    painter.drawText(QRectF(0, 70, size.Width, 26), Qt::AlignCenter,
                     QObject::tr("Cliquez sur la couleur où vous voulez aller"));
    return picture;
}

QSize HandSheetSize(int seat) {
    const quorvane::TableSize hand = quorvane::OpponentHandSize[seat];
    const int cellWidth = hand.Width + (seat == 4 ? RightHandCellMargin : 0);
    return {HandSheetCells * cellWidth, hand.Height};
}

QImage DrawHandSheet(int seat, const QImage& cardBack, qreal ratio) {
    const QSize sheetSize = HandSheetSize(seat);
    const QSize cell(sheetSize.width() / HandSheetCells, sheetSize.height());
    const QSize pixels = (QSizeF(sheetSize) * ratio).toSize();
    QImage hands(pixels, QImage::Format_ARGB32_Premultiplied);
    hands.setDevicePixelRatio(ratio);
    hands.fill(Qt::transparent);
    QPainter painter(&hands);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int index = 0; index < HandSheetCells; ++index) {
        painter.save();
        painter.translate(index * cell.width(), 0);
        DrawHand(painter, seat, 8 - index, cardBack);
        painter.restore();
    }
    painter.end();
    QImage sheet(pixels, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor::fromRgb(HandGround));
    QPainter ground(&sheet);
    ground.drawImage(0, 0, hands);
    return sheet;
}

QIcon GlyphIcon(Glyph glyph) {
    return QIcon(GlyphPixmap(glyph));
}
