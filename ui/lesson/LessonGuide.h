// The lesson "Apprendre à jouer": a table of its own (its own engine, no journal, no record, no
// saved choice) on which the prepared deals are played, and the guide that shows each step, points
// at the table, waits for the player to do what it says and keeps the cards off the script from
// the engine. Going back a step plays the deal again, at once, up to that step.
#pragma once

#include "Unit1.h"
#include "lesson/LessonPanel.h"
#include "lesson/TableGuide.h"

#include "lesson/LessonScript.h"

#include <QObject>

#include <deque>
#include <vector>

class TCardPictures;
class QEventLoop;

// Opens the lesson in a window of its own over `over` (nullptr: alone), which the player's input
// cannot reach while the lesson is open; `settings` are those of its table (tests wait no time).
// The window is deleted once closed.
TForm1* OpenLesson(const TCardPictures& cards, QWidget* over, TableSettings settings = {});
// The table's button "Apprendre à jouer" opens the lesson over it: the table, its match and its
// journal wait as they are.
void OfferLesson(TForm1& table, const TCardPictures& cards);

class TLessonGuide : public QObject, public TTableGuide {
    Q_OBJECT
public:
    TLessonGuide();

    quorvane::RandomSource& Random() { return random_; }
    // The lesson's table, once made on this guide.
    void Guide(TForm1& table);

    // The step shown: its place in the whole lesson 0.., and the step itself.
    int StepNumber() const { return at_; }
    const quorvane::LessonStep& Step() const;
    TLessonPanel& Panel() { return *panel_; }
    const TLessonMark& Mark() const { return *mark_; }

    void TableOpened() override;
    bool TakesCard(int row) override;
    int Answer(quorvane::Question question, const std::function<int()>& askPlayer) override;
    int ChooseSuit(const std::function<int()>& askPlayer) override;
    quorvane::AuctionCall ChooseCall(const std::function<quorvane::AuctionCall()>& askPlayer) override;
    bool Hurrying() const override { return at_ < replayTo_; }
    void BoxShown(bool open) override;

    void Bid(int round, int seat, int suit) override;
    void CallMade(const quorvane::GameState& state, int seat, const quorvane::AuctionCall& call) override;
    void TurnStarted(const quorvane::GameState& state, int seat) override;
    void CardRefused(const quorvane::GameState& state, int row, quorvane::Refusal reason) override;
    void CardAccepted(int row) override;
    void HandScored(const quorvane::GameState& state, const quorvane::HandResult& result) override;
    void MatchWon(int winner, const quorvane::PerSeat& scores) override;

private:
    // A step of the lesson: its deal and its place in the deal's steps.
    struct Place {
        int Deal = 0;
        int Step = 0;
    };
    // What the player did, at which step of the lesson: a bid's answer, a suit, a card's deal code.
    struct Move {
        int At = 0;
        int Value = 0;
    };

    void GoOn();
    void GoBack();
    void ReplayDeal();
    // Deals `deal` again and plays the player's moves of it at once up to the lesson's step `to`.
    void RestartDeal(int deal, int to);
    void ShowStep();
    void PointAt(quorvane::LessonSpot spot);
    void Advance();
    void Remember(int value);
    int NextMove();
    int RowOfCard(int dealCode) const;
    int FirstStepOf(int deal) const;
    void PrepareDeal(int deal);
    quorvane::Engine& engine() { return table_->engine(); }

    quorvane::ScriptedRandom random_;
    TForm1* table_ = nullptr;
    TLessonPanel* panel_ = nullptr;
    TLessonMark* mark_ = nullptr;
    std::vector<Place> places_;
    int at_ = 0;                           // the step shown
    int replayTo_ = 0;                     // the step a deal played again stops at
    std::vector<std::vector<Move>> moves_; // by deal
    std::deque<int> replayed_;             // the moves still to play again
    QEventLoop* dealEnd_ = nullptr;        // the wait at the end of a deal, while it runs
    int nextDeal_ = -1;                    // the deal the end of a deal goes on to
    bool closing_ = false;
};
