// The figures of a player's record as the "Statistiques" window shows them (rich text): the matches
// played, a table of figures by seat or by team, the best and worst matches. The presenters of the
// variants choose their rows from these.
#pragma once

#include "record/PlayerRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

struct FigureRow {
    QString Title;
    QStringList Cells;
};

// The matches played, a table of `rows` under `columns`, and the best and worst matches.
QString FiguresText(const quorvane::PlayerRecord& record, const QStringList& columns,
                    const std::vector<FigureRow>& rows);

// The record seat by seat, under the names of seats 1..4.
QString StatisticsText(const quorvane::PlayerRecord& record, const QStringList& names);

// The teams' columns: "M° BRUN et MARIUS", "CESAR et PANISSE" from the names of seats 1..4.
QStringList TeamNames(const QStringList& names);
// A team record's rows, "Dedans" last.
std::vector<FigureRow> TeamRows(const quorvane::PlayerRecord& record);
// A team's figure: the sum of its two seats'.
QStringList TeamSums(const quorvane::SeatTotals& totals);
