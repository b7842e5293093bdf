// The lesson "Apprendre à jouer" played by the keys as its steps ask, for the window's tests and the
// snapshot tool: its boxes and suit window answered as the lesson asks, each step done (read, the
// card asked for, the rest of a deal) on the steps before StopAt. The keys are pressed from timers,
// so that the waits they start run as they would for the player.
#pragma once

#include "Unit1.h"
#include "lesson/LessonGuide.h"

#include "lesson/LessonScript.h"

#include "PlaceKey.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

class TCardPictures;
class TCoincheBidding;

class TLessonPlayer {
public:
    // Opens the lesson alone, its waits of no time, and waits until its first step shows. A lesson
    // still open after `boundMilliseconds` has stalled: its table is closed, which ends every wait.
    // `onWindow` becomes OnWindow before the first box opens.
    explicit TLessonPlayer(const TCardPictures& cards, int boundMilliseconds = 180000,
                           std::function<void(QWidget* window)> onWindow = {});
    ~TLessonPlayer();
    TLessonPlayer(const TLessonPlayer&) = delete;
    TLessonPlayer& operator=(const TLessonPlayer&) = delete;

    int At() const { return Guide->StepNumber(); }
    const quorvane::LessonStep& Step() const { return Guide->Step(); }
    quorvane::Engine& engine() { return Table->engine(); }
    // The lesson waits for the player's card at the step it shows.
    bool WaitsForCard() { return engine().WaitsForHuman() && !Guide->Hurrying(); }
    // The lesson shows step `step` and the player has seen it (it is the last of Shown).
    bool Showing(int step) const { return At() == step && !Shown.empty() && Shown.back().first == step; }
    // The row of the human's hand holding deal code `card`, 0 when none.
    int RowOf(int card);
    // The digit key that plays the card of row 1..8.
    Qt::Key RowKey(int row) { return PlaceKey(engine().State, row); }

    QPointer<TForm1> Table;
    TLessonGuide* Guide = nullptr;
    // The player stops at this step.
    int StopAt = std::numeric_limits<int>::max();
    // What the player does once the step StopAt is shown (and waits for the card it asks for),
    // from the timer: the lesson may wait there within the game's own routine.
    std::function<void()> AtStop;
    // Each step shown to the player: its number and its instruction.
    std::vector<std::pair<int, QString>> Shown;
    // Called once for each step shown, before the player does what it asks.
    std::function<void()> OnStep;
    // Called once for each box or window the lesson opens, before the player answers it.
    std::function<void(QWidget* window)> OnWindow;
    // False: the player leaves the windows open, for the test to answer them.
    bool AnswersWindows = true;
    // The step the lesson stalled at (its table closed by the bound), empty when it did not.
    QString Stalled;

private:
    void AnswerModalWindow();
    // The call the step asks for, made in the coinche's bidding window; a pass at any other step.
    void MakeCall(TCoincheBidding& window);
    // Notes the step shown, once, calling OnStep: before anything is done at it, by either timer.
    void NoteShownStep();
    void PlayShownStep();
    void Press(Qt::Key key);

    QTimer answerer_;
    QTimer player_;
    bool pressing_ = false;
    QPointer<QWidget> seenWindow_; // the last window given to OnWindow
    bool lookingAtWindow_ = false;
};
