#include "news/LastTrick.h"

#include "pictures/CardPictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor Gold(0xff, 0xd7, 0x40);

} // namespace

TLastTrick::TLastTrick(QWidget* parent, const TCardPictures& cards)
    : TTableOverlay(parent, CentreArea().width()), cards_(cards) {
    setObjectName(QStringLiteral("LastTrick"));
    setToolTip(QObject::tr("Cliquez pour revenir au jeu"));
    hide();
}

void TLastTrick::Keep(const PlayedTrick& trick) {
    trick_ = trick;
    available_ = true;
    emit AvailabilityChanged(true);
}

void TLastTrick::Forget() {
    hide();
    if (!available_) return;
    available_ = false;
    emit AvailabilityChanged(false);
}

void TLastTrick::Look(bool looking) {
    if (looking && available_)
        ShowOnTop();
    else
        hide();
}

void TLastTrick::mousePressEvent(QMouseEvent* event) {
    hide();
    event->accept();
}

void TLastTrick::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 30, 0, 210), 12);
    painter.setPen(Gold);
    painter.setFont(GameFont(15));
    painter.drawText(QRectF(Scaled(8), Scaled(4), Scaled(130), Scaled(40)), Qt::AlignLeft | Qt::AlignTop,
                     QObject::tr("Dernier pli"));

    const QSize cardSize = (QSizeF(TCardPictures::DesignSize) * Scale()).toSize();
    for (int seat = 1; seat <= 4; ++seat) {
        if (trick_.DealCode[seat] == 0) continue;
        // Each card where it lay on the table.
        const QPoint corner = CentreCardPlace(seat).topLeft() - CentreArea().topLeft();
        const QRectF card(QPointF(corner) * Scale(), QSizeF(cardSize));
        painter.drawImage(card.topLeft(), cards_.Picture(trick_.DealCode[seat], cardSize));
        const QRectF nameStrip(card.left(), card.bottom() - Scaled(24), card.width(), Scaled(24));
        painter.fillRect(nameStrip, Ground(QColor(0, 0, 0, 170)));
        painter.setPen(seat == trick_.Winner ? Gold : QColor(Qt::white));
        painter.setFont(GameFont(13));
        painter.drawText(nameStrip, Qt::AlignCenter, trick_.Name[seat]);
        if (seat == trick_.Winner) {
            painter.setPen(QPen(Gold, Scaled(4)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(card.adjusted(-2, -2, 2, 2), Scaled(6), Scaled(6));
        }
    }
}
