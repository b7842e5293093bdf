/*
 * Lays out team belote hands, where each sheet line is a team numbered from 1 to TeamCount.
 * Per-seat figures such as tricks and trick points are summed over the team's first seat
 * (FirstSeatOf) and its partner. Team figures such as declarations, belote, DEDANS, litige and
 * collected points come from the hand's TeamHand. Gains and totals are read at the team's first
 * seat. The protected constructor lets another team variant reuse every method with its own
 * variant facts, and the public one uses the Teams variant.
 */
#include "variants/teams/TeamPresenter.h"
#include "session/GameLanguage.h"

#include "variants/RecordFigures.h"
#include "variants/SharedWords.h"

#include "Cards.h"
#include "Scoring.h"
#include "variants/GameVariant.h"
#include "variants/VariantRegistry.h"
#include "variants/teams/TeamScoring.h"

#include <QObject>

// This delegates to the protected constructor with the Teams variant's facts.
TTeamPresenter::TTeamPresenter() : TTeamPresenter(quorvane::VariantOf(quorvane::GameVariant::Teams)) {}

QString TTeamPresenter::RecordFigures(const quorvane::PlayerRecord& record, const QStringList& names) const {
    return FiguresText(record, TeamNames(names), TeamRows(record));
}

QStringList TTeamPresenter::TeamHeadings(const Names& names) {
    return {TeamName(names, 1), TeamName(names, 2)};
}

QStringList TTeamPresenter::SheetHeadings(const Names& names) const {
    return QStringList{QObject::tr("Atout")} + TeamHeadings(names);
}

QStringList TTeamPresenter::SheetCells(const HandAccount& hand) const {
    const quorvane::TeamHand& teams = hand.Result.Teams;
    QStringList cells = {language::EngineWords(quorvane::SuitName(hand.Trump))};
    for (int team = 1; team <= quorvane::TeamCount; ++team) {
        // A team's sheet score is the score of its first seat. Only the taker team can get DEDANS
        // or litige, and it can carry both words in one cell.
        QString cell = SheetScore(hand, quorvane::FirstSeatOf(team));
        if (teams.TakerTeam == team && teams.Dedans) cell += QObject::tr(" DEDANS");
        if (teams.TakerTeam == team && teams.Litige) cell += QObject::tr(" litige");
        cells << cell;
    }
    return cells;
}

int TTeamPresenter::LineCount() const {
    return quorvane::TeamCount;
}

QString TTeamPresenter::LineHeading() const {
    return QObject::tr("Équipe");
}

QString TTeamPresenter::HandCell(const HandAccount& hand, int team, HandColumns::Column column) const {
    const quorvane::HandResult& result = hand.Result;
    const quorvane::TeamHand& teams = result.Teams;
    const int first = quorvane::FirstSeatOf(team);
    const int partner = quorvane::PartnerOf(first);
    switch (column) {
    case HandColumns::Player:
        return TeamName(hand.Name, team);
    case HandColumns::Tricks:
        // The partners' counts are added: a seat with 5 tricks and a partner with 3 show 8.
        return QString::number(result.Tricks[first] + result.Tricks[partner]);
    case HandColumns::Points:
        return QString::number(result.TrickPoints[first] + result.TrickPoints[partner]);
    case HandColumns::LastTrick:
        // Unlike the individual table there is no dash case. A team shows +10 if either partner
        // took the last trick, and shows nothing otherwise.
        return result.LastTrickSeat == first || result.LastTrickSeat == partner ? QStringLiteral("+10")
                                                                                : QString();
    case HandColumns::Declarations:
        return Signed(teams.Declarations[team]);
    case HandColumns::Belote:
        return Signed(teams.Belote[team]);
    case HandColumns::Capot:
        // Capot is checked on the first seat only. Otherwise CapotPoints goes in the cell of the
        // team named by CapotTeam.
        if (result.Capot[first]) return QObject::tr("CAPOT");
        return teams.CapotTeam == team ? QString::number(quorvane::CapotPoints) : QString();
    case HandColumns::Contract:
        return ContractCell(hand, team);
    case HandColumns::Gain:
        return GainWords(result.Gain[first]);
    case HandColumns::Total:
        return QString::number(hand.Total[first]);
    case HandColumns::ColumnCount:
        break;
    }
    return {};
}

QString TTeamPresenter::ContractCell(const HandAccount& hand, int team) {
    const quorvane::TeamHand& teams = hand.Result.Teams;
    QStringList marks;
    // Marks are joined by a space. A taker team that is dedans shows "DEDANS". The team in
    // CollectedBy also shows its collected points, so one cell can hold more than one mark.
    if (team == teams.TakerTeam && teams.Dedans) marks << QObject::tr("DEDANS");
    if (team == teams.TakerTeam && teams.Litige) marks << QObject::tr("litige");
    if (team == teams.CollectedBy) marks << Signed(teams.Collected);
    return marks.join(QLatin1Char(' '));
}

int TTeamPresenter::TakerLine(const HandAccount& hand) const {
    return hand.Result.Teams.TakerTeam;
}

const std::array<int, HandColumns::ColumnCount>& TTeamPresenter::ColumnWidths() const {
    // The two names of a team take the first column.
    static constexpr std::array<int, HandColumns::ColumnCount> widths = {124, 28, 42, 32, 60,
                                                                         42,  42, 58, 40, 42};
    return widths;
}

QString TTeamPresenter::ContractLine(const HandAccount& hand) const {
    const quorvane::TeamHand& teams = hand.Result.Teams;
    const int defenders = quorvane::OtherTeam(teams.TakerTeam);
    const QString takerNames = TeamName(hand.Name, teams.TakerTeam);
    if (teams.Dedans) {
        // What the contract gave the defenders, the points of an earlier litige aside.
        const int scored = teams.Gain[defenders] - (teams.CollectedBy == defenders ? teams.Collected : 0);
        return QObject::tr("%1 sont DEDANS : %2 marquent %3 points.")
            .arg(takerNames, TeamName(hand.Name, defenders))
            .arg(scored);
    }
    // Held is the number of points left waiting in the litige.
    if (teams.Litige)
        return QObject::tr("Égalité : %1 points de %2 restent en litige.").arg(teams.Held).arg(takerNames);
    return QObject::tr("%1 ont fait leur contrat.").arg(takerNames);
}

QString TTeamPresenter::CollectedLine(const HandAccount& hand) const {
    const quorvane::TeamHand& teams = hand.Result.Teams;
    // A CollectedBy of 0 means no team collected, so no line is drawn.
    if (teams.CollectedBy == 0) return {};
    return QObject::tr("%1 remportent les %2 points en litige.")
        .arg(TeamName(hand.Name, teams.CollectedBy))
        .arg(teams.Collected);
}

QStringList TTeamPresenter::ScoresSaid(const quorvane::GameState& state, const Names& names) const {
    return TeamScoresSaid(state, names);
}

QString TTeamPresenter::HandResultSaid(const HandAccount& hand) const {
    const quorvane::TeamHand& teams = hand.Result.Teams;
    // The word "dedans" and the Held points go to the shared team wording along with the taker
    // team and its Dedans flag.
    return TeamResultSaid(hand, {teams.TakerTeam, teams.Dedans, QObject::tr("dedans"), false, teams.Held});
}

QString TTeamPresenter::MatchScores(const quorvane::GameState& state) const {
    QStringList scores;
    for (int team = 1; team <= quorvane::TeamCount; ++team) {
        const int seat = quorvane::FirstSeatOf(team);
        // Both partners are named before the score read at the first seat, e.g. "A et C 12".
        scores << QObject::tr("%1 et %2 %3")
                      .arg(SeatCalled(seat), SeatCalled(quorvane::PartnerOf(seat)))
                      .arg(state.MatchScore[seat]);
    }
    return scores.join(QStringLiteral(", "));
}

QString TTeamPresenter::WorkedHand(const HandAccount& account) const {
    // This passes true where the individual presenter passes false. Each line's figure comes from
    // SumOfLine.
    return LinesWorkedHand(Title(), account, true, [&](int line) { return SumOfLine(account, line); });
}
