#include "dialogs/Statistics.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace {

QString Row(const QString& title, const QStringList& cells) {
    QString row = QStringLiteral("<tr><td>%1</td>").arg(title.toHtmlEscaped());
    for (const QString& cell : cells)
        row += QStringLiteral("<td align=\"right\">%1</td>").arg(cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

QStringList Seats(const std::function<QString(int seat)>& cell) {
    QStringList cells;
    for (int seat = 1; seat <= 4; ++seat)
        cells << cell(seat);
    return cells;
}

QStringList Counts(const quorvane::SeatTotals& totals) {
    return Seats([&](int seat) { return QString::number(totals[seat]); });
}

// "2510 contre 2390 (+120)": the human's score against the best of the others.
QString Outcome(const quorvane::MatchOutcome& outcome) {
    const int others = outcome.Scores[1] - outcome.Margin;
    return QStringLiteral("%1 contre %2 (%3%4)")
        .arg(outcome.Scores[1])
        .arg(others)
        .arg(outcome.Margin > 0 ? QStringLiteral("+") : QString())
        .arg(outcome.Margin);
}

} // namespace

QString StatisticsText(const quorvane::PlayerRecord& record, const QStringList& names) {
    const QLocale french(QLocale::French, QLocale::France);
    QString text =
        QStringLiteral("<p><b>Parties jouées : %1</b></p><table cellspacing=\"6\">").arg(record.Matches);
    text += Row(QString(), names);
    text += Row(QStringLiteral("Parties gagnées"), Counts(record.Wins));
    text +=
        Row(QStringLiteral("Points par main"),
            Seats([&](int seat) { return french.toString(quorvane::PointsPerHand(record, seat), 'f', 1); }));
    text += Row(QStringLiteral("Contrats pris"), Counts(record.ContractsTaken));
    text += Row(QStringLiteral("Contrats réussis"), Counts(record.ContractsMade));
    text += Row(QStringLiteral("Capots"), Counts(record.Capots));
    text += Row(QStringLiteral("Dedans"), Counts(record.Dedans));
    text += QStringLiteral("</table>");
    if (record.Best && record.Worst) {
        text += QStringLiteral("<p>Meilleure partie : %1<br>Pire partie : %2</p>")
                    .arg(Outcome(*record.Best).toHtmlEscaped(), Outcome(*record.Worst).toHtmlEscaped());
    }
    return text;
}

TStatistics::TStatistics(QWidget* parent, const QStringList& names) : QDialog(parent), names_(names) {
    setObjectName(QStringLiteral("Statistiques"));
    setWindowTitle(QStringLiteral("Statistiques"));
    Figures = new QLabel(this);
    Figures->setObjectName(QStringLiteral("Figures"));
    Figures->setTextFormat(Qt::RichText);
    ResetButton = new QPushButton(QStringLiteral("Remettre à zéro"), this);
    ResetButton->setObjectName(QStringLiteral("ResetButton"));
    CloseButton = new QPushButton(QStringLiteral("Fermer"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ResetButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Figures);
    layout->addLayout(buttons);
    connect(ResetButton, &QPushButton::clicked, this, &TStatistics::ResetAsked);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TStatistics::Show(const quorvane::PlayerRecord& record) {
    Figures->setText(StatisticsText(record, names_));
}
