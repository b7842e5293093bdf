// The account of the hand just scored, for each player: tricks and their points, the last trick,
// declarations, belote, CAPOT and DEDANS with what they moved, the hand's gain and the new total.
// It stays on the table until the player's next move, a click on it or the Échap key.
#pragma once

#include "news/HandAccount.h"
#include "news/TableOverlay.h"

#include <QString>

class THandSummary : public TTableOverlay {
    Q_OBJECT
public:
    // The top left of the table, clear of the cards, the bidding and the belote label (design
    // coordinates).
    static constexpr QRect DesignPlace{8, 4, 520, 200};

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

    explicit THandSummary(QWidget* parent);

    void ShowHand(const HandAccount& hand);
    void Close();
    bool Shown() const { return !isHidden(); }

    // The texts it shows: the title, a column's heading, a seat's cell, the line on the contract.
    QString Title() const;
    static QString Heading(Column column);
    QString Cell(int seat, Column column) const;
    QString ContractLine() const;
    // What the declarations that counted were, empty when none did.
    QString DeclarationsLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    HandAccount hand_;
};
