// The coinche's bidding window: the human's call. It shows the whole auction so far by seat, the
// bid values ("80" to "160" and "Capot"), the four suits, "Sans atout" and "Tout atout", "Annoncer",
// "Passer", "Coinche" and "Surcoinche", each enabled only when the auction allows it (the engine's
// LegalCalls), a line that says what a coinche and a surcoinche do, the reason a key's call is not
// allowed, and the "Conseil" of the expert with the lead he expects over the other team. It is
// played with the mouse or the keys alone: ← → the value, ↑ ↓ or C, K, P, T the suit, A sans
// atout, U tout atout, Entrée announces, Échap passes, O coinches, S surcoinches, ? asks for advice,
// Tab walks the buttons and Espace presses one.
#pragma once

#include "dialogs/BidAdvice.h"
#include "dialogs/CallWindow.h"

#include "auction/ContractAuction.h"
#include "variants/coinche/CoincheBidding.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include <array>
#include <vector>

// The bid values in the order of their buttons: 80, 90, ..., 160, then CapotBid.
std::vector<int> BidValues();

// A bid value as its button says it: "80" .. "160", "Capot".
QString BidValueWord(int value);

// The auction by rounds: each row holds what seats 1..4 said in one turn of the table (index 0
// unused), empty where a seat had not spoken yet or did not speak.
std::vector<std::array<QString, 5>> AuctionRows(const quorvane::ContractAuction& auction);

// The expert's advice in words: "Conseil : 100 à Pique (avance attendue : 85 points)", the points
// his team expects to end the hand ahead of the other.
QString CallAdviceLine(const quorvane::CallChoice& choice);

class TCoincheBidding : public TCallWindow {
    Q_OBJECT
public:
    // `auction`: the auction so far, the human to speak; `names`: seats 1..4 by name.
    TCoincheBidding(QWidget* parent, const quorvane::ContractAuction& auction,
                    const std::array<QString, 5>& names);

    // The call made, once the window has closed.
    quorvane::AuctionCall Call() const override { return call_; }

    // The bid value and suit chosen (0: none yet) and choosing them as a press on their button.
    int ChosenValue() const { return value_; }
    int ChosenSuit() const { return suit_; }
    void ChooseValue(int value);
    void ChooseSuit(int suit);

    // The expert's call shown with its points, and chosen in the window when it is a bid.
    void ShowAdvice(const quorvane::CallChoice& choice) override;

    QTableWidget* Encheres;                 // the auction so far, a column for each seat
    std::vector<QPushButton*> Valeurs;      // a button for each of BidValues()
    std::array<QPushButton*, 7> Couleurs{}; // [suit 1..4, SansAtout, ToutAtout]
    QPushButton* Annoncer;                  // the bid chosen
    QPushButton* Passer;
    QPushButton* BoutonCoinche;
    QPushButton* BoutonSurcoinche;
    QLabel* Choix; // the bid the value and suit chosen make, "100 à Pique", "120 Sans atout"
    QLabel* Regle; // what a coinche and a surcoinche do to the contract
    QLabel* Refus; // why the call of the last key is not allowed

public slots:
    // Only a call closes the window: Échap passes, the desktop's close does nothing.
    void reject() override {}

protected:
    // ← → the value, ↑ ↓ and C, K, P, T the suit, A sans atout, U tout atout, Échap passes, O
    // coinches, S surcoinches, ? advice, R its reasons.
    void keyPressEvent(QKeyEvent* event) override;
    // The same keys reach the window from its focused button, which would move the focus with the
    // arrows instead.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildAuction(const std::array<QString, 5>& names);
    void BuildValues();
    void BuildSuits();
    void BuildCalls();
    void BuildExplanations();
    // Why the auction does not allow `call` to the human, in words.
    QString RefusalLine(const quorvane::AuctionCall& call) const;
    // Presses the call's button when the call is allowed, else tells why not.
    void TryCall(const quorvane::AuctionCall& call, QPushButton* button);
    void StepValue(int step);
    void StepSuit(int step);
    // The key of a suit, "Sans atout" or "Tout atout": chooses it when the auction allows it, else
    // tells why not.
    void PickContract(int suit);
    // Enables the button of suit 1..6 when the auction allows it at the value chosen, checks it
    // when chosen.
    void ShowContractButton(int suit);
    // Tells why no bid may be made any more (after a coinche, or over a "Capot").
    void TellBidsClosed();
    void Make(const quorvane::AuctionCall& call);
    // Acts on one of the window's own keys; false for any other key.
    bool TakeWindowKey(int key);
    bool Allowed(const quorvane::AuctionCall& call) const;
    void ShowChoice();

    quorvane::ContractAuction auction_;
    std::vector<quorvane::AuctionCall> legal_;
    quorvane::AuctionCall call_ = quorvane::PassCall;
    int value_ = 0;
    int suit_ = 0;
    std::array<QString, 7> tips_; // each contract button's tip, before any reason it is refused
};
