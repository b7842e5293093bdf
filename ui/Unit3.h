// The suit-choice window of the second bidding round: a picture of four suit boxes and a pass box,
// and under it the "Conseil" of the bidding.
#pragma once

#include "SuitChoice.h"
#include "dialogs/BidAdvice.h"

#include <QDialog>

class QLabel;
class TImage;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    // `turnedSuit` 1..4 cannot be named: its box is greyed, and a press on it leaves the window open
    // and says why.
    TForm3(QWidget* parent, int turnedSuit);

    // The suit named 1..4, or 0 for a pass.
    int TrumpSuit() const { return choice_.TrumpSuit; }

    TImage* Image14;
    // Why the suit pressed cannot be named (the suit turned down at the first round); hidden until
    // it is pressed.
    QLabel* Refusal;
    TBidAdvice* Advice; // "Conseil" (the key ?, as C names Coeur)

signals:
    // A suit box was pressed: its symbol picture 33..36 is shown on the table.
    void SymbolChosen(int picture);

public slots:
    // Only a press in the picture closes the window.
    void reject() override {}

protected:
    // The window's keys are its own, before any shortcut of the table under it.
    bool event(QEvent* event) override;
    // C, K, P, T name a suit as a press on its box would; Escape presses the pass box; ? asks for
    // advice.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Image14MouseDown(int x);
    // Lays the picture, the refusal when shown, and the advice one under the other.
    void LayOut();

    quorvane::SuitChoice choice_;
    int turnedSuit_;
};
