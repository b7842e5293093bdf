#include "news/HandSummary.h"

#include "Cards.h"
#include "variants/teams/TeamScoring.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

namespace {

// Column widths in design pixels, Player .. Total: for the seats, and for the teams whose two
// names take the first column.
constexpr int ColumnWidth[THandSummary::ColumnCount] = {84, 34, 46, 36, 62, 46, 52, 62, 44, 46};
constexpr int TeamColumnWidth[THandSummary::ColumnCount] = {124, 28, 42, 32, 60, 42, 42, 58, 40, 42};
constexpr int LineHeight = 21;
// The Der column of a hand whose last trick's 10 was given to nobody, and its legend's mark.
const QString NoLastTrickBonus = QStringLiteral("—");
const QColor Gold(0xff, 0xd7, 0x40);

// The columns the coinche's account fills its own way; the others are the team game's.
bool IsCoincheColumn(THandSummary::Column column) {
    return column == THandSummary::Points || column == THandSummary::Declarations ||
           column == THandSummary::Belote || column == THandSummary::Capot ||
           column == THandSummary::Contract;
}

// " ×2" for a coinched contract, " ×4" for a surcoinched one.
QString StakeMark(quorvane::CoincheStake stake) {
    if (stake == quorvane::CoincheStake::Plain) return {};
    return QStringLiteral(" ×%1").arg(quorvane::StakeMultiplier(stake));
}

} // namespace

THandSummary::THandSummary(QWidget* parent) : TTableOverlay(parent, DesignPlace.width()) {
    setObjectName(QStringLiteral("HandSummary"));
    setToolTip(QStringLiteral("Cliquez ou appuyez sur Échap pour fermer"));
    hide();
}

void THandSummary::ShowHand(const HandAccount& hand) {
    hand_ = hand;
    ShowOnTop();
}

void THandSummary::Close() {
    if (isHidden()) return;
    hide();
    emit Closed();
}

void THandSummary::mousePressEvent(QMouseEvent* event) {
    Close();
    event->accept();
}

QString THandSummary::Title() const {
    if (InCoinche())
        return QStringLiteral("Donne n° %1 : %2").arg(hand_.Number).arg(CoincheContractWords(hand_));
    return QStringLiteral("Donne n° %1 : %2 a pris à %3")
        .arg(hand_.Number)
        .arg(hand_.Name[hand_.Taker], QString::fromStdString(quorvane::SuitName(hand_.Trump)));
}

QString THandSummary::Heading(Column column) {
    static const QString headings[ColumnCount] = {QStringLiteral("Joueur"),   QStringLiteral("Plis"),
                                                  QStringLiteral("Points"),   QStringLiteral("Der"),
                                                  QStringLiteral("Annonces"), QStringLiteral("Belote"),
                                                  QStringLiteral("Capot"),    QStringLiteral("Contrat"),
                                                  QStringLiteral("Gain"),     QStringLiteral("Total")};
    return headings[column];
}

QString THandSummary::ShownHeading(Column column) const {
    return InTeams() && column == Player ? QStringLiteral("Équipe") : Heading(column);
}

int THandSummary::LineCount() const {
    return InTeams() ? quorvane::TeamCount : quorvane::SeatCount;
}

QString THandSummary::Cell(int seat, Column column) const {
    if (InTeams()) return TeamCell(seat, column);
    const quorvane::HandResult& result = hand_.Result;
    const quorvane::Settlement& settled = result.Settled;
    switch (column) {
    case Player:
        return hand_.Name[seat];
    case Tricks:
        return QString::number(result.Tricks[seat]);
    case Points:
        return QString::number(result.TrickPoints[seat]);
    case LastTrick:
        if (result.LastTrickSeat == 0) return NoLastTrickBonus;
        return result.LastTrickSeat == seat ? QStringLiteral("+10") : QString();
    case Declarations:
        return Signed(settled.Declarations[seat]);
    case Belote:
        return Signed(settled.Belote[seat]);
    case Capot:
        if (result.Capot[seat]) return QStringLiteral("CAPOT");
        return Signed(settled.TricklessBonus);
    case Contract:
        if (result.Dedans == seat) return QStringLiteral("DEDANS");
        if (settled.Receiver == seat) return Signed(settled.Given);
        if (seat == hand_.Taker && settled.Collected != 0) return Signed(settled.Collected);
        if (seat == hand_.Taker && settled.Suspended != 0) return QStringLiteral("litige");
        return {};
    case Gain:
        return GainWords(result.Gain[seat]);
    case Total:
        return QString::number(hand_.Total[seat]);
    case ColumnCount:
        break;
    }
    return {};
}

QString THandSummary::TeamCell(int team, Column column) const {
    if (InCoinche() && IsCoincheColumn(column)) return CoincheCell(team, column);
    const quorvane::HandResult& result = hand_.Result;
    const quorvane::TeamHand& teams = result.Teams;
    const int first = quorvane::FirstSeatOf(team);
    const int partner = quorvane::PartnerOf(first);
    switch (column) {
    case Player:
        return TeamName(hand_.Name, team);
    case Tricks:
        return QString::number(result.Tricks[first] + result.Tricks[partner]);
    case Points:
        return QString::number(result.TrickPoints[first] + result.TrickPoints[partner]);
    case LastTrick:
        return result.LastTrickSeat == first || result.LastTrickSeat == partner ? QStringLiteral("+10")
                                                                                : QString();
    case Declarations:
        return Signed(teams.Declarations[team]);
    case Belote:
        return Signed(teams.Belote[team]);
    case Capot:
        if (result.Capot[first]) return QStringLiteral("CAPOT");
        return teams.CapotTeam == team ? QString::number(quorvane::CapotPoints) : QString();
    case Contract:
        return TeamContractCell(team);
    case Gain:
        return GainWords(result.Gain[first]);
    case Total:
        return QString::number(hand_.Total[first]);
    case ColumnCount:
        break;
    }
    return {};
}

QString THandSummary::TeamContractCell(int team) const {
    const quorvane::TeamHand& teams = hand_.Result.Teams;
    QStringList marks;
    if (team == teams.TakerTeam && teams.Dedans) marks << QStringLiteral("DEDANS");
    if (team == teams.TakerTeam && teams.Litige) marks << QStringLiteral("litige");
    if (team == teams.CollectedBy) marks << Signed(teams.Collected);
    return marks.join(QLatin1Char(' '));
}

QString THandSummary::ContractLine() const {
    if (InTeams()) return TeamContractLine();
    const quorvane::Settlement& settled = hand_.Result.Settled;
    const QString& taker = hand_.Name[hand_.Taker];
    if (hand_.Result.Dedans != 0 && settled.Receiver != 0)
        return QStringLiteral("%1 est DEDANS : %2 points passent à %3.")
            .arg(taker)
            .arg(settled.Given)
            .arg(hand_.Name[settled.Receiver]);
    if (hand_.Result.Dedans != 0)
        return QStringLiteral("%1 est DEDANS, mais personne n'est seul en tête : rien ne passe.").arg(taker);
    if (settled.Suspended != 0)
        return QStringLiteral("Égalité en tête : %1 points de %2 restent en litige.")
            .arg(settled.Suspended)
            .arg(taker);
    if (settled.Collected != 0)
        return QStringLiteral("%1 remporte les %2 points en litige.").arg(taker).arg(settled.Collected);
    return QStringLiteral("%1 a fait son contrat.").arg(taker);
}

QString THandSummary::CoincheCell(int team, Column column) const {
    const quorvane::CoincheHand& coinche = hand_.Result.Coinche;
    switch (column) {
    case Points:
        return QString::number(coinche.CardPoints[team]);
    case Declarations:
        return {}; // the coinche counts no declaration but the belote
    case Belote:
        return Signed(coinche.Belote[team]);
    case Capot:
        if (hand_.Result.Capot[quorvane::FirstSeatOf(team)]) return QStringLiteral("CAPOT");
        return coinche.CapotTeam == team && coinche.Value != quorvane::CapotBid
                   ? QString::number(quorvane::CapotPoints)
                   : QString();
    case Contract:
        if (team != coinche.TakerTeam) return {};
        return (coinche.Made ? QStringLiteral("fait") : QStringLiteral("chuté")) + StakeMark(coinche.Stake);
    default:
        return {};
    }
}

QString THandSummary::CoincheContractLine() const {
    const quorvane::CoincheHand& coinche = hand_.Result.Coinche;
    const int defenders = quorvane::OtherTeam(coinche.TakerTeam);
    const QString takerNames = TeamName(hand_.Name, coinche.TakerTeam);
    if (coinche.Made)
        return QStringLiteral("%1 ont fait leur contrat : ils marquent %2 points.")
            .arg(takerNames)
            .arg(coinche.Gain[coinche.TakerTeam]);
    return QStringLiteral("%1 sont chutés : %2 marquent %3 points.")
        .arg(takerNames, TeamName(hand_.Name, defenders))
        .arg(coinche.Gain[defenders]);
}

QString THandSummary::TeamContractLine() const {
    if (InCoinche()) return CoincheContractLine();
    const quorvane::TeamHand& teams = hand_.Result.Teams;
    const int defenders = 3 - teams.TakerTeam;
    const QString takerNames = TeamName(hand_.Name, teams.TakerTeam);
    if (teams.Dedans) {
        // What the contract gave the defenders, the points of an earlier litige aside.
        const int scored = teams.Gain[defenders] - (teams.CollectedBy == defenders ? teams.Collected : 0);
        return QStringLiteral("%1 sont DEDANS : %2 marquent %3 points.")
            .arg(takerNames, TeamName(hand_.Name, defenders))
            .arg(scored);
    }
    if (teams.Litige)
        return QStringLiteral("Égalité : %1 points de %2 restent en litige.").arg(teams.Held).arg(takerNames);
    return QStringLiteral("%1 ont fait leur contrat.").arg(takerNames);
}

QString THandSummary::CollectedLine() const {
    const quorvane::TeamHand& teams = hand_.Result.Teams;
    if (!InTeams() || teams.CollectedBy == 0) return {};
    return QStringLiteral("%1 remportent les %2 points en litige.")
        .arg(TeamName(hand_.Name, teams.CollectedBy))
        .arg(teams.Collected);
}

QString THandSummary::LastTrickLine() const {
    if (InTeams() || hand_.Result.LastTrickSeat != 0) return {};
    return NoLastTrickBonus + QStringLiteral(" Der : pas de dix de der, un joueur n'a fait aucun pli.");
}

QStringList THandSummary::NoteLines() const {
    if (!InTeams()) return {ContractLine(), LastTrickLine(), DeclarationsLine()};
    QStringList lines = {ContractLine()};
    if (!CollectedLine().isEmpty()) lines << CollectedLine();
    return lines << DeclarationsLine();
}

QString THandSummary::DeclarationsLine() const {
    QStringList lines;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        if (!hand_.DeclarationWords[seat].isEmpty())
            lines
                << QStringLiteral("Annonces de %1 : %2").arg(hand_.Name[seat], hand_.DeclarationWords[seat]);
    return lines.join(QStringLiteral(" ; "));
}

void THandSummary::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 20, 30, 225), 10);

    const qreal margin = Scaled(5);
    const auto line = [&](int index) { return margin + Scaled(LineHeight) * index; };
    painter.setPen(Gold);
    painter.setFont(GameFont(15));
    painter.drawText(QRectF(margin, line(0), width() - 2 * margin, Scaled(LineHeight)), Qt::AlignVCenter,
                     Title());

    const int* widths = InTeams() ? TeamColumnWidth : ColumnWidth;
    const auto drawRow = [&](int index, const auto& text, const QColor& colour, bool bold) {
        painter.setPen(colour);
        painter.setFont(GameFont(13, bold));
        qreal left = margin;
        for (int column = 0; column < ColumnCount; ++column) {
            const QRectF cell(left, line(index), Scaled(widths[column]), Scaled(LineHeight));
            painter.drawText(cell, (column == Player ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                             text(static_cast<Column>(column)));
            left += cell.width();
        }
    };
    drawRow(
        1, [this](Column column) { return ShownHeading(column); }, QColor(0x80, 0xff, 0xff), true);
    // The taker's line (in teams his team's) is in gold.
    const int takerLine = InTeams() ? hand_.Result.Teams.TakerTeam : hand_.Taker;
    for (int index = 1; index <= LineCount(); ++index)
        drawRow(
            1 + index, [&](Column column) { return Cell(index, column); },
            index == takerLine ? Gold : QColor(Qt::white), false);

    painter.setPen(QColor(0x80, 0xff, 0xff));
    painter.setFont(GameFont(13, false));
    QStringList notes = NoteLines();
    notes.removeAll(QString());
    for (int note = 0; note < notes.size(); ++note)
        painter.drawText(
            QRectF(margin, line(2 + LineCount() + note), width() - 2 * margin, Scaled(LineHeight)),
            Qt::AlignVCenter, notes[note]);
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    painter.setFont(GameFont(11, false));
    // Under the notes (empty ones left out) when they leave room, else beside the title.
    const int hintLine = 2 + LineCount() + notes.size() <= 8 ? 8 : 0;
    painter.drawText(QRectF(margin, line(hintLine), width() - 2 * margin, Scaled(LineHeight) * 0.9),
                     Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Clic ou Échap pour fermer"));
}
