#include "news/MatchWinner.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

TMatchWinner::TMatchWinner(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("MatchWinner"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TMatchWinner::ShowWinner(int winner, const std::array<QString, 5>& names,
                              const std::array<int, 5>& scores) {
    winner_ = winner;
    names_ = names;
    scores_ = scores;
    ShowOnTop();
}

void TMatchWinner::Clear() {
    hide();
}

QString TMatchWinner::Headline() const {
    return QStringLiteral("%1 gagne la partie !").arg(names_[winner_]);
}

QString TMatchWinner::Scores() const {
    std::array<int, 4> seats = {1, 2, 3, 4};
    std::stable_sort(seats.begin(), seats.end(), [this](int a, int b) { return scores_[a] > scores_[b]; });
    QStringList parts;
    for (int seat : seats)
        parts << QStringLiteral("%1 %2").arg(names_[seat]).arg(scores_[seat]);
    return parts.join(QStringLiteral("  ·  "));
}

void TMatchWinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xff, 0xd7, 0x40), Scaled(4)));
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), Scaled(20), Scaled(20));
    painter.setFont(GameFont(60));
    painter.drawText(QRectF(0, Scaled(20), width(), Scaled(120)), Qt::AlignCenter, Headline());
    painter.setPen(Qt::white);
    painter.setFont(GameFont(24));
    painter.drawText(QRectF(0, Scaled(140), width(), Scaled(60)), Qt::AlignCenter, Scores());
}
