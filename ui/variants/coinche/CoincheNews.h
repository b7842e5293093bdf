// The coinche's auction and contract on the table: during the auction each seat's last call stands
// under its name ("100 à Pique", "Passe", "Coinche"), and during the play the contract stays shown
// ("MARIUS : 100 à Pique, coinché"), with "Sans atout" or "Tout atout" written on the trump's place
// when the contract names no suit. Nothing shows in the other variants: their deals make no call.
#pragma once

#include "news/PlayAids.h"
#include "news/TableOverlay.h"

#include "GameState.h"
#include "TableLayout.h"
#include "variants/coinche/CoincheAuction.h"

#include <QObject>
#include <QString>

#include <array>

// One line of the coinche's news on the table: a call or the contract.
class TCoincheLine : public TTableOverlay {
    Q_OBJECT
public:
    // `spokenAs`: what the screen reader hears before the text ("Annonce de CESAR : ").
    TCoincheLine(QWidget* parent, const QString& name, const QString& spokenAs, int designWidth,
                 int fontPixels);

    // Shows `text` over the table; empty: hides it.
    void Say(const QString& text);
    QString Said() const { return isHidden() ? QString() : text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString spokenAs_;
    int fontPixels_;
};

class TCoincheNews : public QObject {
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

    TCoincheNews(QWidget* table, const TPlayAids::Placer& place);

    // A deal starts: the calls and the contract of the last one go.
    void Clear();
    // Seat 1..4 made a call: it stands under his name.
    void CallMade(int seat, const quorvane::CoincheCall& call);
    // The auction ended with `auction`'s contract, taken by `takerName`: the calls go, the contract
    // (and on the trump's place its "Sans atout" or "Tout atout") stays until the next deal.
    void ContractMade(const quorvane::CoincheAuction& auction, const QString& takerName);

    std::array<TCoincheLine*, 5> Calls{}; // [seat 1..4]
    TCoincheLine* Contract;
    TCoincheLine* Sign; // "Sans atout" or "Tout atout" on the trump's place
};
