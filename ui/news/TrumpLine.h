// The place of the turned card, marked "ATOUT", with beside it one line that names the taker and
// what he plays: "Preneur : CESAR, atout Pique", and in an auction the contract and its stake
// ("Contrat : MARIUS, 110 Sans atout, coinché"). The mark shows from the turned card (in an auction,
// from the contract) until the next deal.
#pragma once

#include "news/TableOverlay.h"

#include <QRect>

#include <QString>

class TTrumpLine : public TTableOverlay {
    Q_OBJECT
public:
    // Right of the turned card, under the turn sign's banner, clear of the player's hand and of
    // CESAR's, even when the cards are drawn large (design coordinates).
    static constexpr QRect DesignPlace{182, 612, 164, 100};

    explicit TTrumpLine(QWidget* parent);

    // A card is turned: the place is marked, nobody has taken yet.
    void CardTurned();
    // `line` names the taker and his trump or contract.
    void Say(const QString& line);
    // The deal is over (or dealt again): nothing shows.
    void Clear();

    QString Mark() const;
    QString Said() const { return isHidden() ? QString() : line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString line_;
};
