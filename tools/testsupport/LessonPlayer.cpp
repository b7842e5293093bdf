/*
 * Plays the lesson from two repeating timers started in the constructor: one answers the modal
 * window the table waits on, the other presses the key for the step shown. Both first note that
 * step through NoteShownStep, so OnStep sees it before anything is done there. Presses go through
 * Press, which queues a single zero-delay key on the table. Table is a guarded pointer that a
 * stalled lesson's bound closes, so each timer path checks it before acting.
 */
#include "LessonPlayer.h"

#include "ModalAnswers.h"
#include "Unit3.h"
#include "session/GameLanguage.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include <QMessageBox>
#include <QTest>

using quorvane::LessonAction;

namespace {

// Sends the key where a player's keystroke would land: the widget holding focus, or the window
// itself when none does.
void PressKeyIn(QWidget* window, Qt::Key key) {
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

} // namespace

TLessonPlayer::TLessonPlayer(const TCardPictures& cards, int boundMilliseconds,
                             std::function<void(QWidget* window)> onWindow)
    : OnWindow(std::move(onWindow)) {
    TableSettings settings;
    // With WaitScale at 0 the lesson's waits take no time, so the timers alone pace the play.
    settings.WaitScale = 0.0;
    Table = OpenLesson(cards, nullptr, settings);
    Guide = Table->findChild<TLessonGuide*>();
    answerer_.setInterval(1);
    QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerModalWindow(); });
    answerer_.start();
    player_.setInterval(2);
    QObject::connect(&player_, &QTimer::timeout, [this] { PlayShownStep(); });
    player_.start();
    // The bound is a timer of the table's own: it reaches the lesson within any of its waits.
    QTimer::singleShot(boundMilliseconds, Table, [this] {
        // Fires only for a lesson still open at the bound, so Stalled stays empty otherwise; it
        // records At()+1 with the instruction then shown.
        Stalled = QStringLiteral("step %1: %2").arg(At() + 1).arg(Guide->Panel().Consigne->text());
        Table->close();
    });
    // The lesson starts once its table shows.
    if (!QTest::qWaitFor([this] { return !Guide->Panel().Etape->text().isEmpty(); }))
        qWarning("the lesson did not start");
}

TLessonPlayer::~TLessonPlayer() {
    answerer_.stop();
    player_.stop();
    if (Table) Table->close();
    QTest::qWait(1); // the closed window is deleted
}

// Returns the first of rows 1..8 whose hand code is non-zero and shows picture `card`; 0 when
// none, which RowKey turns into the key of place 0.
int TLessonPlayer::RowOf(int card) {
    const quorvane::GameState& state = engine().State;
    for (int row = 1; row <= 8; ++row) {
        const int code = state.HandTable[row][quorvane::Human];
        if (code != 0 && state.CardPicture[code] == card) return row;
    }
    return 0;
}

void TLessonPlayer::AnswerModalWindow() {
    if (lookingAtWindow_) return; // OnWindow may wait, and this timer come again meanwhile
    QWidget* modal = ShownModalWindow();
    // seenWindow_ hands each window to OnWindow once, however often this timer passes while it
    // stays open; nothing is handed over while the guide hurries.
    if (modal != nullptr && modal != seenWindow_ && !Guide->Hurrying()) {
        seenWindow_ = modal;
        lookingAtWindow_ = true;
        if (OnWindow) OnWindow(modal);
        lookingAtWindow_ = false;
    }
    if (!AnswersWindows || !Table) return;
    // A window answered moves the lesson on: the step it belongs to is noted first, whichever timer
    // comes first when both are due.
    if (modal != nullptr && !Guide->Hurrying()) NoteShownStep();
    // Escape is kept for a Pass step whose box ends with the engine's question; every other box
    // gets Return. On a TBox question Escape answers "Non" and Return its default "Oui".
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const bool pass = Step().Action == LessonAction::Pass &&
                          box->text().endsWith(language::EngineWords(" Tu la prends cette carte?"));
        PressKeyIn(box, pass ? Qt::Key_Escape : Qt::Key_Return);
    } else if (auto* suits = qobject_cast<TForm3*>(modal)) {
        PressKeyIn(suits, Qt::Key_C); // Coeur, the suit the lesson names
    } else if (auto* bidding = qobject_cast<TCoincheBidding*>(modal)) {
        MakeCall(*bidding);
    }
}

void TLessonPlayer::MakeCall(TCoincheBidding& window) {
    const quorvane::AuctionCall call =
        Step().Action == LessonAction::Call ? quorvane::CallOfCode(Step().Value) : quorvane::PassCall;
    switch (call.Kind) {
    case quorvane::CallKind::Pass:
        window.Passer->click();
        return;
    case quorvane::CallKind::Double:
        window.BoutonCoinche->click();
        return;
    case quorvane::CallKind::Redouble:
        window.BoutonSurcoinche->click();
        return;
    case quorvane::CallKind::Bid:
        window.ChooseValue(call.Value);
        window.ChooseSuit(call.Suit);
        window.Annoncer->click();
        return;
    }
}

void TLessonPlayer::NoteShownStep() {
    const QString instruction = Guide->Panel().Consigne->text();
    if (Shown.empty() || Shown.back() != std::pair(At(), instruction)) {
        Shown.emplace_back(At(), instruction);
        if (OnStep) OnStep();
    }
}

void TLessonPlayer::PlayShownStep() {
    if (!Table || Guide->Hurrying()) return;
    NoteShownStep();
    const bool cardAsked = Step().Action == LessonAction::PlayCard;
    // std::exchange clears AtStop before calling it, so it runs once and may set a new one; at a
    // card step it waits until the card is awaited.
    if (At() == StopAt && AtStop && (!cardAsked || WaitsForCard())) std::exchange(AtStop, nullptr)();
    // Table is checked again because AtStop may close it. Nothing is pressed while a key is
    // pending, at or past StopAt, or with a window open, which the other timer answers.
    if (!Table || pressing_ || At() >= StopAt || ShownModalWindow() != nullptr) return;
    switch (Step().Action) {
    case LessonAction::Read:
        // PageDown waits for the continue button to be enabled, so no key is spent on a step still
        // being shown.
        if (Guide->Panel().BoutonContinuer->isEnabled()) Press(Qt::Key_PageDown);
        return;
    case LessonAction::PlayCard:
        if (WaitsForCard()) Press(RowKey(RowOf(Step().Value)));
        return;
    case LessonAction::PlayFreely:
        // Any card the engine accepts will do; the first accepted row is taken.
        if (WaitsForCard()) Press(RowKey(engine().AcceptedRows().front()));
        return;
    // Calls and passes are made in their windows by AnswerModalWindow, not here.
    default:
        return;
    }
}

void TLessonPlayer::Press(Qt::Key key) {
    // pressing_ holds off PlayShownStep until the queued key is sent; with the table as context,
    // the press is dropped if the table goes first.
    pressing_ = true;
    QTimer::singleShot(0, Table, [this, key] {
        pressing_ = false;
        PressKeyIn(Table, key);
    });
}
