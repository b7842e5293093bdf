// The coinche on the table: the teams' columns and lines, each hand named by its contract ("100 à
// Pique, coinché"), made or chuté, the coinches and surcoinches in the record, the contract of the
// deal under way in the scores said aloud.
#pragma once

#include "variants/teams/TeamPresenter.h"

class TCoinchePresenter final : public TTeamPresenter {
public:
    TCoinchePresenter();

    QString RecordFigures(const quorvane::PlayerRecord& record, const QStringList& names) const override;

    QStringList SheetHeadings(const Names& names) const override;
    QStringList SheetCells(const HandAccount& hand) const override;

    QString HandTitle(const HandAccount& hand) const override;
    QString HandCell(const HandAccount& hand, int team, HandColumns::Column column) const override;
    QString SumOfLine(const HandAccount& hand, int team) const override;
    QString ContractLine(const HandAccount& hand) const override;

    QString ContractSaid(const quorvane::GameState& state, const Names& names) const override;
    QString HandResultSaid(const HandAccount& hand) const override;

    const quorvane::LessonDeal* WorkedDeal() const override;
    QString WorkedHand(const HandAccount& account) const override;

    // The coinche's bidding window (TCoincheBidding).
    std::unique_ptr<TCallWindow> NewCallWindow(QWidget* parent, const quorvane::ContractAuction& auction,
                                               const Names& names) const override;
};
