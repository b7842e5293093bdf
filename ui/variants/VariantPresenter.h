// How the table shows a match of one variant: what its displays show that is not the same from one
// variant to another (the score sheet's columns, the hand's account, the statistics, the scores and
// results in words, the rules page's worked hand, the record's file). Each variant's presenter lives
// in a folder of its own beside this file; VariantPresenters finds the one of a match's variant.
// The displays keep their layout and ask the presenter only for what they fill in.
#pragma once

#include "news/HandAccount.h"

#include "GameState.h"
#include "record/PlayerRecord.h"
#include "variants/Variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QWidget;
class TCallWindow;

namespace quorvane {
struct LessonDeal;
}

// The columns of a hand's account on the table (THandSummary), left to right.
struct HandColumns {
    enum Column {
        Player,
        Tricks,
        Points,
        LastTrick,
        Declarations,
        Belote,
        Capot,
        Contract,
        Gain,
        Total,
        ColumnCount
    };
};

// The name the lesson gives the player ("VOUS"), whose sentences say "vous avez", "vous êtes".
bool IsYou(const QString& name);

class TVariantPresenter {
public:
    using Names = std::array<QString, 5>; // [seat 1..4]

    explicit TVariantPresenter(const quorvane::Variant& facts) : facts_(facts) {}
    virtual ~TVariantPresenter() = default;
    TVariantPresenter(const TVariantPresenter&) = delete;
    TVariantPresenter& operator=(const TVariantPresenter&) = delete;

    // The variant shown: its word, its name, teams or not, its usual points.
    const quorvane::Variant& Facts() const { return facts_; }
    // Its name as the player chooses it: "Chacun pour soi", "Belote en équipes", "Coinche".
    QString Title() const;

    // The file of its record in the save folder: "statistiques-equipe.txt".
    virtual QString RecordFileName() const;
    // The record as the "Statistiques" window shows it (rich text), `names` those of seats 1..4.
    virtual QString RecordFigures(const quorvane::PlayerRecord& record, const QStringList& names) const = 0;

    // The score sheet's columns after "Donne" and "Preneur": the trump's or the contract's, then a
    // column for each player or team; and a hand's cells in them.
    virtual QStringList SheetHeadings(const Names& names) const = 0;
    virtual QStringList SheetCells(const HandAccount& hand) const = 0;

    // The hand's account: its title, its lines (4 seats or 2 teams) and their cells, the line in
    // gold (the taker's), the heading over the names, the widths of the columns (design pixels).
    virtual QString HandTitle(const HandAccount& hand) const;
    virtual int LineCount() const = 0;
    virtual QString LineHeading() const = 0;
    virtual QString HandCell(const HandAccount& hand, int line, HandColumns::Column column) const = 0;
    virtual int TakerLine(const HandAccount& hand) const = 0;
    virtual const std::array<int, HandColumns::ColumnCount>& ColumnWidths() const = 0;
    // The lines under the account: what became of the contract, the points of an earlier litige
    // collected, why nobody had the last trick's 10 (empty when they do not apply).
    virtual QString ContractLine(const HandAccount& hand) const = 0;
    virtual QString CollectedLine(const HandAccount& hand) const;
    virtual QString LastTrickLine(const HandAccount& hand) const;
    // The sum that makes a line's gain, from its cells: "62 + 10 + 20 = 92"; what the contract
    // moved besides (points given, held or lost) stands as one more term named by its cell.
    virtual QString SumOfLine(const HandAccount& hand, int line) const;
    // The sum of the line that scores the most (the taker's on a tie), after its name:
    // "Calcul : CESAR 62 + 10 + 20 = 92".
    QString SumLine(const HandAccount& hand) const;

    // In words for the screen reader: the contract of the deal under way (empty when its variant
    // has none to tell), the scores and who leads, a hand's result after "Donne n° 3 : ".
    virtual QString ContractSaid(const quorvane::GameState& state, const Names& names) const;
    virtual QStringList ScoresSaid(const quorvane::GameState& state, const Names& names) const = 0;
    virtual QString HandResultSaid(const HandAccount& hand) const = 0;
    // The scores in the questions about a match: "Vous 320, CESAR 250, ..." or by team.
    virtual QString MatchScores(const quorvane::GameState& state) const = 0;

    // The rules page's hand of this variant: the deal it is played on (none: no section), and the
    // section (HTML) from the hand's account.
    virtual const quorvane::LessonDeal* WorkedDeal() const;
    virtual QString WorkedHand(const HandAccount& account) const = 0;

    // The window in which the human calls in an auction (`auction` so far, he is to speak), made
    // over `parent`; none for a variant whose contract is not bid in an auction.
    virtual std::unique_ptr<TCallWindow>
    NewCallWindow(QWidget* parent, const quorvane::ContractAuction& auction, const Names& names) const;

private:
    const quorvane::Variant& facts_;
};
