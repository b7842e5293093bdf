#include "news/MatchWinner.h"

#include "news/HandAccount.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <vector>

TMatchWinner::TMatchWinner(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("MatchWinner"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TMatchWinner::ShowWinner(int winner, const std::array<QString, 5>& names,
                              const std::array<int, 5>& scores) {
    winner_ = winner;
    teams_ = false;
    names_ = names;
    scores_ = scores;
    ShowOnTop();
}

void TMatchWinner::ShowTeamWinner(int winner, const std::array<QString, 5>& names,
                                  const std::array<int, 5>& scores) {
    ShowWinner(winner, names, scores);
    teams_ = true;
    update();
}

void TMatchWinner::Clear() {
    hide();
}

QString TMatchWinner::Headline() const {
    if (!teams_) return QObject::tr("%1 gagne la partie !").arg(names_[winner_]);
    const int team = quorvane::TeamOf(winner_);
    if (team == quorvane::TeamOf(quorvane::Human))
        return QObject::tr("Vous gagnez la partie avec %1 !")
            .arg(names_[quorvane::PartnerOf(quorvane::Human)]);
    return QObject::tr("%1 gagnent la partie !").arg(TeamName(names_, team));
}

QString TMatchWinner::Scores() const {
    // In teams each team once, by its first seat.
    std::vector<int> seats = {1, 2, 3, 4};
    if (teams_) seats = {quorvane::FirstSeatOf(1), quorvane::FirstSeatOf(2)};
    std::stable_sort(seats.begin(), seats.end(), [this](int a, int b) { return scores_[a] > scores_[b]; });
    QStringList parts;
    for (int seat : seats)
        parts << QStringLiteral("%1 %2")
                     .arg(teams_ ? TeamCalled(names_, quorvane::TeamOf(seat)) : names_[seat])
                     .arg(scores_[seat]);
    return parts.join(QStringLiteral("  ·  "));
}

void TMatchWinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xff, 0xd7, 0x40), Scaled(4)));
    painter.setBrush(Ground(QColor(0, 0, 0, 200)));
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), Scaled(20), Scaled(20));
    painter.setFont(GameFont(teams_ ? 46 : 60)); // a team's headline is longer
    painter.drawText(QRectF(0, Scaled(20), width(), Scaled(120)), Qt::AlignCenter, Headline());
    painter.setPen(Qt::white);
    painter.setFont(GameFont(24));
    painter.drawText(QRectF(0, Scaled(140), width(), Scaled(60)), Qt::AlignCenter, Scores());
}
