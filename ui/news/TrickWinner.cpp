#include "news/TrickWinner.h"

#include <QPainter>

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

void TTrickWinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Gold, Scaled(5)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(winnerCard_.translated(-pos())).adjusted(-2, -2, 2, 2), Scaled(7),
                            Scaled(7));

    // The winner is named between the four cards.
    const QRectF gap = CentreGap().translated(-CentreArea().topLeft());
    const QRectF place(Scaled(gap.left()), Scaled(gap.top()), Scaled(gap.width()), Scaled(gap.height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ground(QColor(0, 0, 0, 170)));
    painter.drawRoundedRect(place, Scaled(8), Scaled(8));
    painter.setPen(Gold);
    painter.setFont(GameFont(15));
    painter.drawText(place, Qt::AlignCenter, Said());
}
