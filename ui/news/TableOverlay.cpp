/*
 * Gives the design-coordinate places of a trick's centre and a base widget for the displays drawn
 * over the table. The free functions build every centre rectangle from the seats' card places, so
 * moving a card place moves them all. TTableOverlay derives its scale from its current width
 * against the design width it was given, and turns sizes, fonts and grounds into on-screen pixels,
 * so whoever resizes an overlay also changes how large it draws.
 */
#include "news/TableOverlay.h"

#include "access/Display.h"

#include "TableLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QRect CentreCardPlace(int seat) {
    const quorvane::TablePoint place = quorvane::CentrePlace[seat];
    return {place.Left, place.Top, quorvane::CardSize.Width, quorvane::CardSize.Height};
}

// The union of the four card places, grown by 14 design pixels on every side.
QRect CentreArea() {
    constexpr int Margin = 14;
    return (CentreCardPlace(1) | CentreCardPlace(2) | CentreCardPlace(3) | CentreCardPlace(4))
        .adjusted(-Margin, -Margin, Margin, Margin);
}

// Corners are inclusive: the rectangle runs from just right of seat 2's card to just left of seat
// 4's, and from just under seat 3's to just above seat 1's, so it is valid only while the places
// lie that way round.
QRect CentreGap() {
    return {QPoint(CentreCardPlace(2).right() + 1, CentreCardPlace(3).bottom() + 1),
            QPoint(CentreCardPlace(4).left() - 1, CentreCardPlace(1).top() - 1)};
}

QRect LargeCentreArea() {
    constexpr int Margin = 8;
    QRect area;
    // The large places are each derived from the ordinary place of the same seat.
    for (int seat = 1; seat <= 4; ++seat)
        area |= LargeCardPlace(8 + seat, CentreCardPlace(seat));
    return area.adjusted(-Margin, -Margin, Margin, Margin);
}

QRect LargeTrickWinnerPlace() {
    // Under CESAR's card, left of the player's own, above the player's hand.
    const QRect cesar = LargeCardPlace(10, CentreCardPlace(2));
    const QRect own = LargeCardPlace(9, CentreCardPlace(1));
    // Starts 4 design pixels under that card's bottom and stops 6 pixels short of the own card's
    // left edge, ending level with its bottom.
    return {QPoint(cesar.left(), cesar.bottom() + 4), QPoint(own.left() - 6, own.bottom())};
}

TTableOverlay::TTableOverlay(QWidget* parent, int designWidth) : QWidget(parent), designWidth_(designWidth) {}

void TTableOverlay::ShowOnTop() {
    show();
    // Raising puts it above its sibling widgets; the update repaints it with whatever it holds
    // now.
    raise();
    update();
}

void TTableOverlay::PaintGround(QPainter& painter, const QColor& colour, qreal radius) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ground(colour));
    painter.drawRoundedRect(QRectF(rect()), Scaled(radius), Scaled(radius));
}

QColor TTableOverlay::Ground(QColor colour) {
    // Only the alpha changes: high contrast keeps the hue and makes it fully opaque.
    if (CurrentDisplay().HighContrast) colour.setAlpha(255);
    return colour;
}

qreal TTableOverlay::Scale() const {
    // For example, 544 pixels wide with a design width of 272 gives 2.
    return width() / qreal(designWidth_);
}

QFont TTableOverlay::GameFont(int designPixels, bool bold) const {
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(bold);
    // Rounded to whole pixels and never below 1; 14 design pixels at scale 0.5 gives 7.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(Scaled(designPixels)))));
    return font;
}
