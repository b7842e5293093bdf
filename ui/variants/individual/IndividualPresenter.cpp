/*
 * Lays out a hand of the every-player-for-himself variant, where each line and column of the sheet
 * belongs to one seat numbered from 1 to SeatCount. Each cell is read from the hand's HandResult
 * and its Settlement. HandCell, ContractLine and LastTrickLine all treat a Dedans, Receiver or
 * LastTrickSeat of 0 as "no seat". The record, spoken scores and worked hand are built by shared
 * helpers, and this class only picks which of them to call.
 */
#include "variants/individual/IndividualPresenter.h"
#include "session/GameLanguage.h"

#include "variants/RecordFigures.h"
#include "variants/SharedWords.h"

#include "Cards.h"
#include "variants/GameVariant.h"
#include "variants/VariantRegistry.h"

#include <QObject>

namespace {

// The Der column of a hand whose last trick's 10 was given to nobody, and its legend's mark.
const QString NoLastTrickBonus = QStringLiteral("—");

} // namespace

TIndividualPresenter::TIndividualPresenter()
    : TVariantPresenter(quorvane::VariantOf(quorvane::GameVariant::Individual)) {}

QString TIndividualPresenter::RecordFileName() const {
    return QStringLiteral("statistiques.txt");
}

QString TIndividualPresenter::RecordFigures(const quorvane::PlayerRecord& record,
                                            const QStringList& names) const {
    return StatisticsText(record, names);
}

QStringList TIndividualPresenter::SheetHeadings(const Names& names) const {
    // The headings read names 1 to 4, so names must reach index 4. Index 0 is not used here.
    return {QObject::tr("Atout"), names[1], names[2], names[3], names[4]};
}

QStringList TIndividualPresenter::SheetCells(const HandAccount& hand) const {
    QStringList cells = {language::EngineWords(quorvane::SuitName(hand.Trump))};
    // DEDANS goes only on the seat equal to Dedans. Since seats start at 1, a Dedans of 0 marks
    // nobody.
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        cells << SheetScore(hand, seat) + (hand.Result.Dedans == seat ? QObject::tr(" DEDANS") : QString());
    return cells;
}

int TIndividualPresenter::LineCount() const {
    return quorvane::SeatCount;
}

QString TIndividualPresenter::LineHeading() const {
    return QObject::tr("Joueur");
}

QString TIndividualPresenter::HandCell(const HandAccount& hand, int seat, HandColumns::Column column) const {
    const quorvane::HandResult& result = hand.Result;
    const quorvane::Settlement& settled = result.Settled;
    switch (column) {
    case HandColumns::Player:
        return hand.Name[seat];
    case HandColumns::Tricks:
        return QString::number(result.Tricks[seat]);
    case HandColumns::Points:
        return QString::number(result.TrickPoints[seat]);
    case HandColumns::LastTrick:
        // When nobody got the 10 of der, every seat shows the dash, and the legend from
        // LastTrickLine explains it. Otherwise only the seat that took the last trick shows +10.
        if (result.LastTrickSeat == 0) return NoLastTrickBonus;
        return result.LastTrickSeat == seat ? QStringLiteral("+10") : QString();
    case HandColumns::Declarations:
        return Signed(settled.Declarations[seat]);
    case HandColumns::Belote:
        return Signed(settled.Belote[seat]);
    case HandColumns::Capot:
        // A capot seat shows CAPOT. Every other seat shows the same TricklessBonus, so the value
        // is not tied to the seat.
        if (result.Capot[seat]) return QObject::tr("CAPOT");
        return Signed(settled.TricklessBonus);
    case HandColumns::Contract:
        // The order decides which mark wins. A dedans taker never shows Given, and a taker with
        // both Collected and Suspended non-zero shows only Collected. Any seat that is neither
        // receiver nor taker stays empty.
        if (result.Dedans == seat) return QObject::tr("DEDANS");
        if (settled.Receiver == seat) return Signed(settled.Given);
        if (seat == hand.Taker && settled.Collected != 0) return Signed(settled.Collected);
        if (seat == hand.Taker && settled.Suspended != 0) return QObject::tr("litige");
        return {};
    case HandColumns::Gain:
        return GainWords(result.Gain[seat]);
    case HandColumns::Total:
        return QString::number(hand.Total[seat]);
    // ColumnCount counts the columns and is not one itself, so it falls through to an empty cell.
    case HandColumns::ColumnCount:
        break;
    }
    return {};
}

int TIndividualPresenter::TakerLine(const HandAccount& hand) const {
    return hand.Taker;
}

const std::array<int, HandColumns::ColumnCount>& TIndividualPresenter::ColumnWidths() const {
    // The widths follow HandColumns order with Player first. At 84 it is narrower than the team
    // table's 124, since it holds a single name.
    static constexpr std::array<int, HandColumns::ColumnCount> widths = {84, 34, 46, 36, 62,
                                                                         46, 52, 62, 44, 46};
    return widths;
}

QString TIndividualPresenter::ContractLine(const HandAccount& hand) const {
    const quorvane::Settlement& settled = hand.Result.Settled;
    const QString& taker = hand.Name[hand.Taker];
    // Qt's arg fills the lowest marker first. The "you" text has no %1, so arg(Given) fills %2 and
    // the receiver fills %3. The other text takes the taker for %1 first. That lets both texts
    // share the two trailing arg calls.
    const bool you = IsYou(taker); // in the lesson: "vous êtes DEDANS"
    // The checks run in order: dedans with a receiver, dedans with no single leader, a suspended
    // litige, a collected litige, and finally a made contract. Earlier cases hide later ones.
    if (hand.Result.Dedans != 0 && settled.Receiver != 0)
        return (you ? QObject::tr("Vous êtes DEDANS : %2 points passent à %3.")
                    : QObject::tr("%1 est DEDANS : %2 points passent à %3.").arg(taker))
            .arg(settled.Given)
            .arg(hand.Name[settled.Receiver]);
    if (hand.Result.Dedans != 0)
        return you ? QObject::tr("Vous êtes DEDANS, mais personne n'est seul en tête : rien ne passe.")
                   : QObject::tr("%1 est DEDANS, mais personne n'est seul en tête : rien ne passe.")
                         .arg(taker);
    if (settled.Suspended != 0)
        return QObject::tr("Égalité en tête : %1 points de %2 restent en litige.")
            .arg(settled.Suspended)
            .arg(taker);
    if (settled.Collected != 0)
        return QObject::tr("%1 remporte les %2 points en litige.").arg(taker).arg(settled.Collected);
    return QObject::tr("%1 a fait son contrat.").arg(taker);
}

QString TIndividualPresenter::LastTrickLine(const HandAccount& hand) const {
    // An empty result means no legend. The line appears only when the dash was shown in the
    // LastTrick column.
    if (hand.Result.LastTrickSeat != 0) return {};
    return NoLastTrickBonus + QObject::tr(" Der : pas de dix de der, un joueur n'a fait aucun pli.");
}

QStringList TIndividualPresenter::ScoresSaid(const quorvane::GameState& state, const Names& names) const {
    return SeatScoresSaid(state, names);
}

QString TIndividualPresenter::HandResultSaid(const HandAccount& hand) const {
    return SeatResultSaid(hand);
}

QString TIndividualPresenter::MatchScores(const quorvane::GameState& state) const {
    QStringList scores;
    // MatchScore is indexed by seat, so this reads entries 1 to SeatCount, joined as "name score,
    // name score".
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        scores << QStringLiteral("%1 %2").arg(SeatCalled(seat)).arg(state.MatchScore[seat]);
    return scores.join(QStringLiteral(", "));
}

QString TIndividualPresenter::WorkedHand(const HandAccount& account) const {
    // This passes false where the team presenter passes true. Each line's figure is SumOfLine over
    // the same account.
    return LinesWorkedHand(Title(), account, false, [&](int line) { return SumOfLine(account, line); });
}
