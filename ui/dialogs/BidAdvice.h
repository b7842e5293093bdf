// The "Conseil" of a bidding window (the first round's question, the suit choice, an
// auction): a button, its key, "Pourquoi ?" and the line where the expert's bid shows. It never
// answers for the player.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

class TBidAdvice : public QWidget {
    Q_OBJECT
public:
    // `toolTip` names the key of the window that presses "Conseil"; R presses "Pourquoi ?" in every
    // bidding window (P names Pique in two of them).
    TBidAdvice(QWidget* parent, const QString& toolTip);

    QPushButton* BoutonConseil;  // "Conseil": the expert's bid for the human
    QPushButton* BoutonPourquoi; // "Pourquoi ?": the expert's best bids and what they bring
    QLabel* LigneConseil;        // the advice, one short line

    void ShowAdvice(const QString& line) { LigneConseil->setText(line); }

signals:
    void AdviceAsked();
    void ReasonsAsked();
};
