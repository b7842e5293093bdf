// Everyone for himself on the table: a column and a line for each player, his own DEDANS, the points
// a litige holds, the record in "statistiques.txt" as it always was.
#pragma once

#include "variants/VariantPresenter.h"

class TIndividualPresenter final : public TVariantPresenter {
public:
    TIndividualPresenter();

    QString RecordFileName() const override;
    QString RecordFigures(const quorvane::PlayerRecord& record, const QStringList& names) const override;

    QStringList SheetHeadings(const Names& names) const override;
    QStringList SheetCells(const HandAccount& hand) const override;

    int LineCount() const override;
    QString LineHeading() const override;
    QString HandCell(const HandAccount& hand, int seat, HandColumns::Column column) const override;
    int TakerLine(const HandAccount& hand) const override;
    const std::array<int, HandColumns::ColumnCount>& ColumnWidths() const override;
    QString ContractLine(const HandAccount& hand) const override;
    QString LastTrickLine(const HandAccount& hand) const override;

    QStringList ScoresSaid(const quorvane::GameState& state, const Names& names) const override;
    QString HandResultSaid(const HandAccount& hand) const override;
    QString MatchScores(const quorvane::GameState& state) const override;

    QString WorkedHand(const HandAccount& account) const override;
};
