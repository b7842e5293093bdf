// Belote in teams on the table: a column and a line for each team, the takers' DEDANS and litige,
// the points of a litige collected, the team panel's words; the coinche shows its hands the same way
// but for its contract.
#pragma once

#include "variants/VariantPresenter.h"

class TTeamPresenter : public TVariantPresenter {
public:
    TTeamPresenter();

    QString RecordFigures(const quorvane::PlayerRecord& record, const QStringList& names) const override;

    QStringList SheetHeadings(const Names& names) const override;
    QStringList SheetCells(const HandAccount& hand) const override;

    int LineCount() const override;
    QString LineHeading() const override;
    QString HandCell(const HandAccount& hand, int team, HandColumns::Column column) const override;
    int TakerLine(const HandAccount& hand) const override;
    const std::array<int, HandColumns::ColumnCount>& ColumnWidths() const override;
    QString ContractLine(const HandAccount& hand) const override;
    QString CollectedLine(const HandAccount& hand) const override;

    QStringList ScoresSaid(const quorvane::GameState& state, const Names& names) const override;
    QString HandResultSaid(const HandAccount& hand) const override;
    QString MatchScores(const quorvane::GameState& state) const override;

    QString WorkedHand(const HandAccount& account) const override;

protected:
    // For a variant played in these teams.
    explicit TTeamPresenter(const quorvane::Variant& facts) : TVariantPresenter(facts) {}

    // The score sheet's team columns: "lola et MARIUS", "CESAR et PANISSE".
    static QStringList TeamHeadings(const Names& names);

private:
    static QString ContractCell(const HandAccount& hand, int team);
};
