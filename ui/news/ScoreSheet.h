// The score sheet ("Feuille de marque"): every hand of the match with its taker, its trump, each
// player's gain with the marks CAPOT and DEDANS, and the running totals; it can be copied as text.
// In a team game it has a column for each team, the takers' litige marked too: its columns and cells
// are those of the match's variant's presenter.
#pragma once

#include "news/HandAccount.h"

#include <QDialog>
#include <QString>

#include <vector>

class QTableWidget;

// The sheet as text: a heading line, then one line per hand, columns separated by tabs. `variant`
// is the match's game, which names the columns of a sheet without hands (the hands know theirs); by
// default the game's own rules.
QString ScoreSheetText(const std::vector<HandAccount>& hands,
                       quorvane::GameVariant variant = quorvane::Variants().front()->Id());

class TScoreSheet : public QDialog {
    Q_OBJECT
public:
    explicit TScoreSheet(QWidget* parent);

    // A hand was scored: it is added to the sheet.
    void AddHand(const HandAccount& hand);
    // A new match starts with a clean sheet.
    void NewMatch();
    // The game the match is played as: it names the columns until the first hand is scored.
    void SetVariant(quorvane::GameVariant variant);
    const std::vector<HandAccount>& Hands() const { return hands_; }
    // Copies the sheet as text to the clipboard.
    void Copy();

    // The sheet's grid, built the first time it is needed (the sheet does not show at start).
    QTableWidget* Grid();

    // The grid is built before the sheet first shows.
    void setVisible(bool visible) override;

private:
    void BuildControls();
    void Refill();

    QTableWidget* grid_ = nullptr;
    std::vector<HandAccount> hands_;
    quorvane::GameVariant variant_ = quorvane::Variants().front()->Id();
};
