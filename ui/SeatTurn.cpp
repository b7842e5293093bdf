#include "SeatTurn.h"

#include <QPainter>

QRect TSeatTurn::DesignPlace(int seat) {
    switch (seat) {
    case 2:
        return {231, 318, DesignWidth, 30}; // above CESAR's hand
    case 3:
        return {360, 150, DesignWidth, 30}; // left of MARIUS's hand
    default:
        return {863, 310, DesignWidth, 30}; // above PANISSE's hand
    }
}

TSeatTurn::TSeatTurn(QWidget* parent, const QString& name) : TTableOverlay(parent, DesignWidth), name_(name) {
    setObjectName(QStringLiteral("SeatTurn") + name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TSeatTurn::SetPlaying(bool playing) {
    if (playing)
        ShowOnTop();
    else
        hide();
}

QString TSeatTurn::Said() const {
    return name_ + QStringLiteral(" joue…");
}

void TSeatTurn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 0, 0, 150), 8);
    painter.setPen(QColor(0xff, 0xd7, 0x40));
    painter.setFont(GameFont(18));
    painter.drawText(rect(), Qt::AlignCenter, Said());
}
