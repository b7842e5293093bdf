// The account of the hand just scored, for each player: tricks and their points, the last trick,
// declarations, belote, CAPOT and DEDANS with what they moved, the hand's gain and the new total.
// In a team game it gives the same account for each team, with the 250 of a capot and the points
// of a litige held or collected; in an auction, with the contract, its stake and whether it was
// made. It stays on the table until the player's next move, a click on it
// or the Échap key. The hand that wins the match says so, and what comes once it is closed.
#pragma once

#include "news/HandAccount.h"
#include "news/TableOverlay.h"
#include "variants/VariantPresenter.h"

#include <QFont>
#include <QString>
#include <QStringList>

// Its columns are HandColumns'; its lines and cells are those of the hand's variant's presenter.
class THandSummary : public TTableOverlay, public HandColumns {
    Q_OBJECT
public:
    // The top left of the table, clear of the cards, the bidding and the belote label (design
    // coordinates).
    static constexpr QRect DesignPlace{8, 4, 520, 200};
    // Where it stands for the hand shown: under the contract's banner in an auction, and two lines
    // taller while the hand that won the match is read (room for its line).
    QRect PlaceOnTable() const;

    explicit THandSummary(QWidget* parent);

    void ShowHand(const HandAccount& hand);
    // The hand shown won the match: it says so until it is closed.
    void MarkMatchWon();
    void Close();
    bool Shown() const { return !isHidden(); }

    // The texts it shows: the title, a column's heading, a line's cell (`line`: seat 1..4, in a team
    // game team 1..2), the line on the contract.
    QString Title() const;
    static QString Heading(Column column);
    QString ShownHeading(Column column) const; // "Équipe" over the teams
    int LineCount() const;                     // 4 seats or 2 teams
    QString Cell(int line, Column column) const;
    QString ContractLine() const;
    // The sum that makes the gain of the line that scores the most: "Calcul : CESAR 62 + 10 = 72".
    QString SumLine() const;
    // In a team game, the team that collected the points held by an earlier litige; else empty.
    QString CollectedLine() const;
    // Alone, why the Der column gives nobody the last trick's 10; empty when it went to a player.
    QString LastTrickLine() const;
    // What the declarations that counted were, empty when none did.
    QString DeclarationsLine() const;
    // While the hand that won the match is read: that the match is won and what closing it
    // brings; else empty.
    QString MatchWonLine() const;
    // The font a cell is written in: the grid's, smaller when its words would not fit its column.
    QFont CellFont(const QString& words, Column column, bool bold = false) const;

signals:
    // The player closed it.
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const TVariantPresenter& Presenter() const;
    // The lines under the grid: the contract, the sum, in teams the points collected, alone the last
    // trick's legend, the declarations (those that do not apply empty).
    QStringList NoteLines() const;

    HandAccount hand_;
    bool matchWon_ = false;
};
