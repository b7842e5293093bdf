/*
 * Draws the teams' scores and the partner mark in team games. TTeamScores holds the seat names,
 * the two team scores and the litige points. NewMatch resets them to zero and decides visibility
 * from the variant. ShowScores copies them from the game state, and only while the box is shown.
 * After every change the box rebuilds its screen-reader name from the same three pieces it paints:
 * the scores, the leader and the held line. TPartnerMark only shows a fixed text and names the
 * human's partner to the reader.
 */
#include "news/TeamScores.h"

#include "access/CardWords.h"
#include "news/HandAccount.h"

#include "Cards.h"
#include "variants/VariantRegistry.h"

#include <QPainter>
#include <QStringList>

namespace {

const QColor Gold(0xff, 0xd7, 0x40);
constexpr int TitleHeight = 22;
constexpr int LineHeight = 28;

} // namespace

TTeamScores::TTeamScores(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("TeamScores"));
    // Clicks pass through to the table under the box.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TTeamScores::NewMatch(quorvane::GameVariant variant, const std::array<QString, 5>& names) {
    names_ = names;
    scores_ = {};
    held_ = 0;
    // The reader name is rebuilt here even when the box stays hidden.
    NameForReader();
    if (quorvane::VariantOf(variant).PlaysInTeams())
        ShowOnTop();
    else
        hide();
}

void TTeamScores::ShowScores(const quorvane::GameState& state) {
    // In a game without teams the box stays hidden and its scores stay at zero.
    if (!Shown()) return;
    for (int team = 1; team <= quorvane::TeamCount; ++team)
        scores_[team] = state.MatchScore[quorvane::FirstSeatOf(team)];
    held_ = state.DisputedPoints;
    NameForReader();
    update();
}

QString TTeamScores::Name(int team) const {
    return TeamCalled(names_, team);
}

int TTeamScores::Leader() const {
    // Equal scores give 0, so no line is highlighted and the reader hears no "En tête".
    if (scores_[1] == scores_[2]) return 0;
    return scores_[1] > scores_[2] ? 1 : 2;
}

QString TTeamScores::HeldLine() const {
    // With no points held the line is empty; the reader name drops it and the paint draws nothing.
    if (held_ == 0) return {};
    return QObject::tr("En litige : %1 points").arg(held_);
}

void TTeamScores::NameForReader() {
    QStringList words{QObject::tr("Score des équipes : %1 %2, %3 %4")
                          .arg(Name(1))
                          .arg(scores_[1])
                          .arg(Name(2))
                          .arg(scores_[2])};
    if (Leader() != 0) words << QObject::tr("En tête : ") + Name(Leader());
    words << HeldLine();
    // Removes the empty held line so the join leaves no trailing ". ", e.g. "Score des équipes : A
    // 120, B 80. En tête : A".
    words.removeAll(QString());
    setAccessibleName(words.join(QStringLiteral(". ")));
}

void TTeamScores::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 20, 30, 200), 8);
    const qreal margin = Scaled(8);
    const qreal inner = width() - 2 * margin;
    painter.setPen(QColor(0x80, 0xff, 0xff));
    painter.setFont(GameFont(14));
    painter.drawText(QRectF(margin, Scaled(2), inner, Scaled(TitleHeight)), Qt::AlignCenter,
                     QObject::tr("Score des équipes"));
    for (int team = 1; team <= quorvane::TeamCount; ++team) {
        // Rows sit under the 22-pixel title at a 2-pixel offset: team 1 at 24 design pixels, team
        // 2 at 52. The held line follows at 80.
        const QRectF line(margin, Scaled(TitleHeight + 2 + LineHeight * (team - 1)), inner,
                          Scaled(LineHeight));
        const bool ahead = team == Leader();
        if (ahead) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xff, 0xd7, 0x40, 60));
            // The highlight reaches 4 pixels past the row on each side and stops 1 pixel inside it
            // at top and bottom.
            painter.drawRoundedRect(line.adjusted(-Scaled(4), Scaled(1), Scaled(4), -Scaled(1)), Scaled(5),
                                    Scaled(5));
        }
        painter.setPen(ahead ? Gold : QColor(Qt::white));
        // Only the leading team's row is bold.
        painter.setFont(GameFont(18, ahead));
        painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, Name(team));
        painter.drawText(line, Qt::AlignVCenter | Qt::AlignRight, QString::number(scores_[team]));
    }
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    painter.setFont(GameFont(13, false));
    painter.drawText(
        QRectF(margin, Scaled(TitleHeight + 2 + 2 * LineHeight), inner, Scaled(LineHeight) * 0.8),
        Qt::AlignCenter, HeldLine());
}

TPartnerMark::TPartnerMark(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("PartnerMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TPartnerMark::NewMatch(quorvane::GameVariant variant) {
    setAccessibleName(
        SaidBy(Said(), QString::fromStdString(quorvane::ComputerName(quorvane::PartnerOf(quorvane::Human)))));
    if (quorvane::VariantOf(variant).PlaysInTeams())
        ShowOnTop();
    else
        hide();
}

void TPartnerMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 20, 30, 200), 8);
    painter.setPen(Gold);
    painter.setFont(GameFont(16));
    painter.drawText(rect(), Qt::AlignCenter, Said());
}
