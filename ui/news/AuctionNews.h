// An auction and its contract on the table: during the auction each seat's last call is told under
// its name ("100 à Pique", "Passe"; drawn in the seat's bubble by the table), and during the play the
// contract stays shown ("MARIUS : 100 à Pique", with its stake), in the words of the match's variant, with
// "Sans atout" or "Tout atout" written on the trump's place when the contract names no suit. Nothing shows in
// the variants whose deals make no call.
#pragma once

#include "news/PlayAids.h"
#include "news/TableOverlay.h"

#include "GameState.h"
#include "TableLayout.h"
#include "auction/ContractAuction.h"

#include <QObject>
#include <QString>

#include <array>

// One line of the auction's news on the table: a call or the contract.
class TAuctionLine : public TTableOverlay {
    Q_OBJECT
public:
    // `spokenAs`: what the screen reader hears before the text ("Annonce de CESAR : ").
    TAuctionLine(QWidget* parent, const QString& name, const QString& spokenAs, int designWidth,
                 int fontPixels);

    // Shows `text` over the table; empty: hides it.
    void Say(const QString& text);
    // False: the line is told to the screen reader but not drawn, its words standing elsewhere.
    void SetDrawn(bool drawn) { drawn_ = drawn; }
    bool Drawn() const { return drawn_; }
    QString Said() const { return isHidden() ? QString() : text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString spokenAs_;
    int fontPixels_;
    bool drawn_ = true;
};

class TAuctionNews : public QObject {
    Q_OBJECT
public:
    // Under the name of seat 1..4 (design coordinates): below the score panels of CESAR, MARIUS
    // and PANISSE, right of the player's own, which stands at the table's foot.
    static QRect CallPlace(int seat);
    // The player's call while the cards are large: under his panel, which then stands right of
    // his hand.
    static constexpr QRect LargeCardsCallPlace{1052, 680, 190, 30};
    // The contract, in the table's top-left corner.
    static constexpr QRect ContractPlace{8, 8, 420, 34};
    // "Sans atout" or "Tout atout", over the trump's place, where a suit contract shows its symbol.
    static constexpr QRect SignPlace{quorvane::TrumpPlace.Left, quorvane::TrumpPlace.Top,
                                     quorvane::CardSize.Width, quorvane::CardSize.Height};

    TAuctionNews(QWidget* table, const TPlayAids::Placer& place);

    // A deal starts: the calls and the contract of the last one go.
    void Clear();
    // Seat 1..4 made a call, `callWords`: it stands under his name.
    void CallMade(int seat, const QString& callWords);
    // The auction ended with `auction`'s contract, `contractWords` after its taker's name: the calls
    // go, the contract (and on the trump's place its "Sans atout" or "Tout atout") stays until the
    // next deal.
    void ContractMade(const quorvane::ContractAuction& auction, const QString& contractWords);

    std::array<TAuctionLine*, 5> Calls{}; // [seat 1..4]
    TAuctionLine* Contract;
    TAuctionLine* Sign; // "Sans atout" or "Tout atout" on the trump's place
};
