/*
 * Frames the trick's winning card in gold and names its winner with the trick's points. ShowWinner
 * stores the name, the points and the card's place in table coordinates, then shows the overlay
 * over the other controls. The paint frames that card and writes the name in a box, placed by
 * NamePlace. Said is empty while the overlay is hidden, so it tells only what is on screen.
 */
#include "news/TrickWinner.h"

#include "access/Display.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor Gold(0xff, 0xd7, 0x40);

} // namespace

TTrickWinner::TTrickWinner(QWidget* parent) : TTableOverlay(parent, CentreArea().width()) {
    setObjectName(QStringLiteral("TrickWinner"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TTrickWinner::ShowWinner(const QString& name, int points, const QRect& winnerCard) {
    name_ = name;
    points_ = points;
    winnerCard_ = winnerCard;
    ShowOnTop();
}

void TTrickWinner::Clear() {
    hide();
}

QString TTrickWinner::Said() const {
    if (isHidden()) return {};
    return QObject::tr("Pli pour %1\n%2 points").arg(name_).arg(points_);
}

QRect TTrickWinner::NamePlace() const {
    // Between the four cards; while they are large, beside the player's own card, whose corner the
    // name would hide.
    const bool large = CurrentDisplay().LargeCards;
    const QRect area = large ? LargeCentreArea() : CentreArea();
    // Worked against whichever centre area is in use: an overlay 600 pixels wide over a 300-pixel
    // area gives 2.
    const qreal scale = width() / qreal(area.width()); // the table's
    const QRect gap = (large ? LargeTrickWinnerPlace() : CentreGap()).translated(-area.topLeft());
    // The gap is made relative to the area, scaled, then shifted by the overlay's position back
    // into table coordinates.
    return QRectF(gap.left() * scale, gap.top() * scale, gap.width() * scale, gap.height() * scale)
        .toRect()
        .translated(pos());
}

void TTrickWinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Gold, Scaled(5)));
    painter.setBrush(Qt::NoBrush);
    // The card's table rectangle is moved into the overlay's own coordinates and grown 2 pixels on
    // each side, so the frame sits just outside the card.
    painter.drawRoundedRect(QRectF(winnerCard_.translated(-pos())).adjusted(-2, -2, 2, 2), Scaled(7),
                            Scaled(7));

    const bool large = CurrentDisplay().LargeCards;
    const qreal scale = width() / qreal((large ? LargeCentreArea() : CentreArea()).width()); // the table's
    // NamePlace answers in table coordinates, so it is brought back into the overlay's own.
    const QRectF place = QRectF(NamePlace()).translated(-pos());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ground(QColor(0, 0, 0, 170)));
    painter.drawRoundedRect(place, 8 * scale, 8 * scale);
    painter.setPen(Gold);
    QFont font = GameFont(15);
    // The size is overridden with the area's scale, 13 pixels while the cards are large and 15
    // otherwise, instead of the scale taken from the ordinary centre area.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround((large ? 13 : 15) * scale))));
    painter.setFont(font);
    painter.drawText(place, Qt::AlignCenter | Qt::TextWordWrap, Said());
}
