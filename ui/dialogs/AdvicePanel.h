// The expert's corner of the table: the "Conseil" button and its line, "Pourquoi ?" beside it, and
// the buttons that open the choice of the opponents' levels, the lesson and the choice of the
// variant, and the play over the network.
#pragma once

#include "GameState.h"
#include "auction/ContractAuction.h"
#include "expert/AdviceReasons.h"
#include "expert/Expert.h"
#include "variants/Variant.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <vector>

class TAdvicePanel : public QFrame {
    Q_OBJECT
public:
    explicit TAdvicePanel(QWidget* parent);

    QPushButton* BoutonConseil;   // "Conseil": the expert's card for the human
    QPushButton* BoutonPourquoi;  // "Pourquoi ?": the expert's best choices and what they bring
    QPushButton* BoutonNiveaux;   // "Niveaux": the opponents' levels
    QPushButton* BoutonVariante;  // "Variante": everyone for himself or in teams
    QPushButton* BoutonApprendre; // "Apprendre à jouer": the lesson
    QPushButton* BoutonReseau;    // "Jouer en réseau": a table with friends over the network
    QLabel* LigneConseil;         // the advice, or the expert's best cards and why

    // The buttons' words shrink with a table drawn smaller than its design (a laptop's screen), so
    // that "Apprendre à jouer" still fits its button; at the design size and above they keep the
    // desktop's font.
    void FitToScale(qreal scale);
    // The line shown above the buttons, none when `line` is empty.
    void ShowAdvice(const QString& line);

signals:
    void AdviceAsked();
    void ReasonsAsked();
    void LevelsAsked();
    void VariantAsked();
    void LessonAsked();
    void NetworkAsked();
};

// The advice for the human's card in French, in one short line: the card the expert would play
// from row 1..8 of seat 1, what it expects to gain with it and how much more than with the next
// best card.
QString AdviceLine(const quorvane::GameState& state, const quorvane::ExpertChoice& choice);

// The advice for the human's bid in French, in one short line: in bidding round 1..2, the bid the
// expert would make (round 1: 1 takes, 0 passes; round 2: the suit 1..4 named, 0 passes), what it
// expects to gain with it and how much more than with the next best bid.
QString BidAdviceLine(int round, const quorvane::ExpertChoice& choice);

// "Pourquoi ?" in a bidding round 1..2: the expert's best bids with the points each is expected to
// bring.
QString BidReasonsLine(int round, const quorvane::ExpertChoice& choice);

// "Pourquoi ?" in an auction: the expert's best calls, each an index in `legal`, in the words of the
// match's variant `rules`, with the lead over the other team each is expected to bring.
QString CallReasonsLine(const quorvane::Variant& rules, const std::vector<quorvane::AuctionCall>& legal,
                        const quorvane::ExpertChoice& choice);

// "Pourquoi ?" in French: the expert's best cards for the human, best first, with the points each
// is expected to bring, then the reason in game terms to play the first, when there is one.
QString ReasonsLine(const quorvane::GameState& state, const quorvane::ExpertChoice& choice,
                    quorvane::AdviceReason reason);

// The line shown when the human is asked for advice while it is not his turn to play a card.
QString NoAdviceLine();
