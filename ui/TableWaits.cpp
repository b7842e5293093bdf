// The table's waits: the pause, the boxes and questions, the modal windows and the searches of the
// expert. While the table waits, it repaints and its cards fly, but the player's input is kept away
// from it; a close of the table ends every wait at once (TableClosed).
#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "dialogs/CallWindow.h"
#include "input/InputGate.h"
#include "news/HandAccount.h"
#include "news/HandReading.h"
#include "news/HandSummary.h"
#include "news/TableNews.h"
#include "session/GameLanguage.h"
#include "variants/VariantPresenters.h"

#include <QApplication>
#include <QEventLoop>
#include <QShortcut>

#include <cmath>
#include <thread>

using quorvane::BoxSpot;

namespace {

constexpr int PauseMilliseconds = 400;

} // namespace

void TForm1::ThrowIfClosing() const {
    if (closing_) throw quorvane::TableClosed();
}

int TForm1::RunModal(QDialog& dialog) {
    ThrowIfClosing();
    // The box is a window of its own over the table, not a modal one: the table keeps its input
    // away itself, so that a close of the table from the desktop still arrives and ends the wait.
    dialog.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    openDialogs_.push_back(&dialog);
    if (settings_.Guide) settings_.Guide->BoxShown(true);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    RunWait(loop);
    std::erase(openDialogs_, QPointer<QDialog>(&dialog));
    if (settings_.Guide && !closing_) settings_.Guide->BoxShown(!openDialogs_.empty());
    ThrowIfClosing();
    // The keys come back to the table, as they would after a modal box.
    activateWindow();
    return dialog.result();
}

void TForm1::RunWait(QEventLoop& loop) {
    const TInputGate::Hold quiet(*inputGate_);
    connect(this, &TForm1::Closing, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

QDialog* TForm1::OpenDialog() const {
    return openDialogs_.empty() ? nullptr : openDialogs_.back().data();
}

QDialog* OpenTableDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* table = qobject_cast<TForm1*>(window); table && table->OpenDialog())
            return table->OpenDialog();
    return nullptr;
}

void TForm1::Box(const QString& text, BoxSpot spot) {
    TBox box(this, ApplicationTitle(), text, false);
    if (spot != BoxSpot::Centre) PlaceOnTable(box, spot);
    RunModal(box);
}

int TForm1::Question(const QString& text, BoxSpot spot) {
    return QuestionBox(text, spot, false);
}

int TForm1::QuestionBox(const QString& text, BoxSpot spot, bool bidAdvice) {
    // A centred question is a confirmation (another match, the window's own); the others stand on
    // the table.
    const bool confirmation = spot == BoxSpot::Centre;
    TBox box(this, confirmation ? QObject::tr("Confirmer") : ApplicationTitle(), text, true);
    if (confirmation)
        box.SetQuestionIcon();
    else
        PlaceOnTable(box, spot);
    if (bidAdvice) {
        auto* advice = new TBidAdvice(&box, QObject::tr("L'enchère que ferait un expert (touche ? ou C)"));
        box.AddRow(advice);
        for (const QKeySequence& key : {QKeySequence(Qt::Key_C), QKeySequence(QStringLiteral("?"))})
            connect(new QShortcut(key, &box), &QShortcut::activated, advice->BoutonConseil,
                    &QPushButton::click);
        connect(new QShortcut(QKeySequence(Qt::Key_R), &box), &QShortcut::activated, advice->BoutonPourquoi,
                &QPushButton::click);
        ConnectBidAdvice(advice);
    }
    RunModal(box);
    return box.Answer();
}

quorvane::WaitEnds TForm1::Pause() {
    return Wait(PauseMilliseconds);
}

quorvane::WaitEnds TForm1::Wait(int milliseconds) {
    ThrowIfClosing();
    const double scale = settings_.Guide && settings_.Guide->Hurrying() ? 0.0 : settings_.WaitScale;
    TForm2 pause(this, static_cast<int>(std::lround(milliseconds * scale)));
    QEventLoop loop;
    connect(&pause, &TForm2::Finished, &loop, &QEventLoop::quit);
    RunWait(loop);
    ThrowIfClosing();
    return quorvane::WaitEnds::Now;
}

quorvane::WaitEnds TForm1::Think(const std::function<void()>& search) {
    ThrowIfClosing();
    // The search runs beside the table, which waits for it as for a pause.
    QEventLoop loop;
    std::thread worker([&search, &loop] {
        search();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    RunWait(loop);
    worker.join();
    ThrowIfClosing();
    return quorvane::WaitEnds::Now;
}

std::optional<quorvane::AuctionCall> TForm1::ChooseCall(const quorvane::ContractAuction& auction) {
    const auto askPlayer = [&] {
        std::array<QString, 5> names;
        for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
            names[seat] = SeatName(engine().State, seat);
        const std::unique_ptr<TCallWindow> window =
            PresenterOf(engine().State.Variant).NewCallWindow(this, auction, names);
        ConnectCallAdvice(*window);
        window->adjustSize();
        window->move(AboveTheHand(window->size()));
        RunModal(*window);
        return window->Call();
    };
    return settings_.Guide ? settings_.Guide->ChooseCall(askPlayer) : askPlayer();
}

quorvane::WaitEnds TForm1::Inform(const quorvane::TableText& text, BoxSpot spot) {
    // The guide may be playing a deal again.
    if (!settings_.Guide || !settings_.Guide->Hurrying()) Box(language::EngineText(text), spot);
    return quorvane::WaitEnds::Now;
}

quorvane::WaitEnds TForm1::ReadWinningHand() {
    ThrowIfClosing();
    THandSummary& summary = *News().HandSummary;
    // The lesson leads the player its own way; an account he closed already was read.
    if (settings_.Guide || !summary.Shown()) return quorvane::WaitEnds::Now;
    QEventLoop loop;
    connect(&summary, &THandSummary::Closed, &loop, &QEventLoop::quit);
    const THandReading reading(summary);
    // It says the match is won and what closing it brings, on two more lines.
    summary.MarkMatchWon();
    Place(&summary, summary.PlaceOnTable());
    const QString spoken = summary.accessibleName();
    summary.setAccessibleName(spoken + QStringLiteral(" ") + summary.MatchWonLine());
    readingWinningHand_ = true;
    RunWait(loop);
    readingWinningHand_ = false;
    Place(&summary, summary.PlaceOnTable());
    summary.setAccessibleName(spoken);
    ThrowIfClosing();
    return quorvane::WaitEnds::Now;
}

std::optional<int> TForm1::Ask(quorvane::Question question, const quorvane::TableText& text) {
    const auto askPlayer = [&] {
        return QuestionBox(language::EngineText(text), SpotOf(question),
                           question == quorvane::Question::TakeTurnedCard);
    };
    return settings_.Guide ? settings_.Guide->Answer(question, askPlayer) : askPlayer();
}

std::optional<int> TForm1::ChooseSuit(int turnedSuit) {
    const auto askPlayer = [&] {
        TForm3 form(this, turnedSuit);
        connect(&form, &TForm3::SymbolChosen, this, [this](int picture) { Image[13]->ShowCard(picture); });
        ConnectBidAdvice(form.Advice);
        RunModal(form);
        return form.TrumpSuit();
    };
    return settings_.Guide ? settings_.Guide->ChooseSuit(askPlayer) : askPlayer();
}
