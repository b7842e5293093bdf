// Plays a scripted game on the real table window, as the player would with the mouse, and keeps
// pictures of the screen around the table at the moments the script asks for.
#pragma once

#include "Random.h"
#include "variants/GameVariant.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class TCoincheBidding;
class TCardPictures;
class TForm1;

// When a moment may be caught.
enum class Occasion {
    OptionsFilled, // the options panel filled in, before "D'accord"
    Box,           // a message box is shown
    SuitWindow,    // the suit window of the second bidding round is shown
    BiddingWindow, // the coinche's bidding window is shown
    Pause,         // the game pauses between two moves
    HumanTurn,     // the game waits for the human's card
    WinningHand,   // the game waits for the player to read the hand that won the match
};

// A picture to take: the first time the occasion comes and the table answers `Shows`; `Prepare`,
// when set, is what the player does on the table just before the picture.
struct Moment {
    QString File;
    Occasion When;
    std::function<bool(const TForm1& table, const QString& boxText)> Shows;
    std::function<void(TForm1& table)> Prepare = {};
    // When set, the picture taken instead of the screen around the table (a window of its own).
    std::function<QImage(TForm1& table)> Picture = {};
};

// A game to photograph: the deals, the human's answers and the moments to catch.
struct SnapshotScript {
    quorvane::GameVariant Variant = quorvane::GameVariant::Individual; // the game the match is played as
    std::deque<quorvane::DrawOrder> Deals;
    QString PlayerName;
    QString Points;                  // the points target typed in the options panel
    std::deque<QString> TakeAnswers; // "Oui" or "Non" to the first-round questions, in order
    std::deque<int> SuitPresses;     // X pressed in the suit window, in order
    // In the coinche's bidding window the player coinches when he may, else passes; with a
    // contract here (SansAtout, ToutAtout or a suit) he bids it instead, at 120 or the lowest value
    // above the last bid, whenever the auction lets him.
    int CoincheContract = 0;
    std::vector<Moment> Moments;
};

class SnapshotDirector : public QObject {
public:
    SnapshotDirector(SnapshotScript script, const TCardPictures& cards, QString folder);
    ~SnapshotDirector() override;

    // Plays the game until every picture is taken (then the player quits) or the program ends;
    // returns the files written, in the order taken.
    QStringList Run();
    // The pictures of the script that were not taken.
    QStringList Missed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Catch(Occasion occasion, const QString& boxText = {});
    void AnswerModalWindow();
    void AnswerBox(QMessageBox* box);
    void AnswerBidding(TCoincheBidding* window);
    bool PlayHumanCard();
    void FillOptions();

    SnapshotScript script_;
    QString folder_;
    quorvane::ScriptedRandom deals_;
    std::unique_ptr<TForm1> table_;
    std::vector<bool> taken_;
    QStringList written_;
    QTimer answerer_;
};
