#include "news/SeatTurn.h"

#include "TableLayout.h"

#include <QPainter>

QRect TSeatTurn::DesignPlace(int seat) {
    constexpr int Height = 30;
    const quorvane::TablePoint hand = quorvane::OpponentHandPlace[seat];
    // MARIUS's score panel stands above his hand: his turn is told on its left.
    if (seat == 3) return {hand.Left - DesignWidth - 5, hand.Top + 60, DesignWidth, Height};
    return {hand.Left, hand.Top - Height - 2, DesignWidth, Height}; // above the hand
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
    return name_ + QObject::tr(" joue…");
}

void TSeatTurn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 0, 0, 150), 8);
    painter.setPen(QColor(0xff, 0xd7, 0x40));
    painter.setFont(GameFont(18));
    painter.drawText(rect(), Qt::AlignCenter, Said());
}
