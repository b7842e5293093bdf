// What must hold of the cards of a deal while the real table plays it: each card in exactly one
// place, the human's hand and the centre showing the right pictures; and what the table shows and
// holds, to see that nothing moves once the program has ended.
#pragma once

#include "GameEvents.h"

#include <QString>

class TForm1;

// The engine's events tell which of the state's card tables hold the cards of the deal.
class CardLedger : public quorvane::GameEvents {
public:
    enum class Phase {
        NoDeal,
        Bidding,       // the five first cards in DealCards, the three others in CardPoints
        DealCompleted, // all eight in DealCards, not yet renumbered for the trump
        Playing,       // the hands in HandTable, the cards played in PlayedFlag
    };
    Phase Now = Phase::NoDeal;
    int Deals = 0;
    int Hands = 0;
    int Matches = 0;

    void Dealt(const quorvane::GameState&, int) override {
        Now = Phase::Bidding;
        ++Deals;
    }
    void Contract(int, int) override { Now = Phase::DealCompleted; }
    void DeclarationsCompared(const quorvane::GameState&, const quorvane::ShownDeclarations&) override {
        Now = Phase::Playing;
    }
    void HandScored(const quorvane::GameState&, const quorvane::HandResult&) override { ++Hands; }
    void MatchWon(int, const quorvane::PerSeat&) override { ++Matches; }
};

// Every card of the deal is in exactly one place: a hand, the trick (the card being played, still
// in its hand and already noted as played, is on its way) or played. Returns what is wrong.
QString MisplacedCards(const quorvane::GameState& state, CardLedger::Phase phase, int cardOnItsWay);

// The human's hand pictures show the cards of his rows, a played row shows nothing, and a card
// in the centre has been played.
QString MisshownCards(const quorvane::GameState& state, const TForm1& table, int rowOnItsWay);

// What the table shows and holds, to see that nothing moves once the program has ended.
QString Fingerprint(const quorvane::GameState& state, const TForm1& table);
