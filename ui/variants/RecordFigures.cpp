#include "variants/RecordFigures.h"
#include "session/GameLanguage.h"

#include "Cards.h"

#include <QLocale>

#include <functional>

namespace {

QString Row(const QString& title, const QStringList& cells) {
    QString row = QStringLiteral("<tr><td>%1</td>").arg(title.toHtmlEscaped());
    for (const QString& cell : cells)
        row += QStringLiteral("<td align=\"right\">%1</td>").arg(cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

// The cells of columns 1..count.
QStringList Columns(int count, const std::function<QString(int column)>& cell) {
    QStringList cells;
    for (int column = 1; column <= count; ++column)
        cells << cell(column);
    return cells;
}

QStringList Seats(const std::function<QString(int seat)>& cell) {
    return Columns(quorvane::SeatCount, cell);
}

QStringList Counts(const quorvane::SeatTotals& totals) {
    return Seats([&](int seat) { return QString::number(totals[seat]); });
}

// "2510 contre 2390 (+120)": the human's score against the best of the others.
QString Outcome(const quorvane::MatchOutcome& outcome) {
    const int others = outcome.Scores[1] - outcome.Margin;
    return QObject::tr("%1 contre %2 (%3%4)")
        .arg(outcome.Scores[1])
        .arg(others)
        .arg(outcome.Margin > 0 ? QStringLiteral("+") : QString())
        .arg(outcome.Margin);
}

QString PerHand(double points) {
    return language::SpokenLocale().toString(points, 'f', 1);
}

QStringList Teams(const std::function<QString(int team)>& cell) {
    return Columns(quorvane::TeamCount, cell);
}

// A team's figure: its first seat's, which its partner shares.
QStringList TeamCounts(const quorvane::SeatTotals& totals) {
    return Teams([&](int team) { return QString::number(totals[quorvane::FirstSeatOf(team)]); });
}

} // namespace

QString FiguresText(const quorvane::PlayerRecord& record, const QStringList& columns,
                    const std::vector<FigureRow>& rows) {
    QString text =
        QObject::tr("<p><b>Parties jouées : %1</b></p><table cellspacing=\"6\">").arg(record.Matches);
    text += Row(QString(), columns);
    for (const FigureRow& row : rows)
        text += Row(row.Title, row.Cells);
    text += QStringLiteral("</table>");
    if (record.Best && record.Worst) {
        text += QObject::tr("<p>Meilleure partie : %1<br>Pire partie : %2</p>")
                    .arg(Outcome(*record.Best).toHtmlEscaped(), Outcome(*record.Worst).toHtmlEscaped());
    }
    return text;
}

QString StatisticsText(const quorvane::PlayerRecord& record, const QStringList& names) {
    return FiguresText(record, names,
                       {{QObject::tr("Parties gagnées"), Counts(record.Wins)},
                        {QObject::tr("Points par main"),
                         Seats([&](int seat) { return PerHand(quorvane::PointsPerHand(record, seat)); })},
                        {QObject::tr("Contrats pris"), Counts(record.ContractsTaken)},
                        {QObject::tr("Contrats réussis"), Counts(record.ContractsMade)},
                        {QObject::tr("Capots"), Counts(record.Capots)},
                        {QObject::tr("Dedans"), Counts(record.Dedans)}});
}

QStringList TeamNames(const QStringList& names) {
    return Teams([&](int team) {
        const int seat = quorvane::FirstSeatOf(team);
        return names.value(seat - 1) + QObject::tr(" et ") + names.value(quorvane::PartnerOf(seat) - 1);
    });
}

std::vector<FigureRow> TeamRows(const quorvane::PlayerRecord& record) {
    return {{QObject::tr("Parties gagnées"), TeamCounts(record.Wins)},
            {QObject::tr("Points par main"), Teams([&](int team) {
                 return PerHand(quorvane::PointsPerHand(record, quorvane::FirstSeatOf(team)));
             })},
            {QObject::tr("Contrats pris"), TeamSums(record.ContractsTaken)},
            {QObject::tr("Contrats réussis"), TeamSums(record.ContractsMade)},
            {QObject::tr("Capots"), TeamCounts(record.Capots)},
            {QObject::tr("Dedans"), TeamSums(record.Dedans)}};
}

QStringList TeamSums(const quorvane::SeatTotals& totals) {
    return Teams([&](int team) {
        const int seat = quorvane::FirstSeatOf(team);
        return QString::number(totals[seat] + totals[quorvane::PartnerOf(seat)]);
    });
}
