/*
 * Builds a real table window with scripted settings and answers its modal windows while it waits.
 * The answerer polls every millisecond through a reference to the harness's table pointer, so it
 * sees the table once it is built and none once it is destroyed. On each tick it handles the
 * winning hand's account first, else dispatches the shown message box, suit window or file dialog.
 * Message boxes are recorded before `Reply` decides whether to press a button, close the box or
 * close the table.
 */
#include "TableHarness.h"

#include "ModalAnswers.h"
#include "Unit3.h"
#include "news/HandSummary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

BoxAnswerer::BoxAnswerer(TForm1*& table) : table_(table) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Tick);
    timer_.start();
}

void BoxAnswerer::Tick() {
    QWidget* modal = ShownModalWindow();
    if (!Answering) return;
    // The account takes precedence over any modal window: while the table reads it, no box is
    // answered on that tick.
    if (table_ && table_->ReadsWinningHand()) {
        WinningHand();
        if (WinningHandKey != 0)
            PressKey(table_, static_cast<Qt::Key>(WinningHandKey));
        else if (ByKeys)
            PressKey(table_, Qt::Key_Escape);
        else
            CloseWinningHand(*table_);
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        Answer(box);
    else if (auto* window = qobject_cast<TForm3*>(modal))
        PressSuit(window);
    else if (auto* dialog = qobject_cast<QFileDialog*>(modal))
        PickFile(dialog);
}

// Everything about the box is recorded before the reply, so a box that closes the table is still
// counted in `Seen`.
void BoxAnswerer::Answer(QMessageBox* box) {
    Seen << box->text();
    Titles << box->windowTitle();
    QStringList captions;
    for (QAbstractButton* button : box->buttons())
        captions << button->text();
    Buttons.push_back(captions);
    Corners.push_back(box->pos());
    Frames.push_back(box->frameGeometry());
    PanelVisible.push_back(table_ && table_->Panel1->isVisible());
    const QString reply = Reply(box->text());
    if (reply == CloseTable) {
        table_->close();
        return;
    }
    if (reply == Close) {
        box->close();
        return;
    }
    // Only "Oui" and "Non" map to keys (Return, Escape); any other caption is clicked even when
    // `ByKeys` is set.
    if (ByKeys && (reply == QStringLiteral("Oui") || reply == QStringLiteral("Non"))) {
        PressKey(box, reply == QStringLiteral("Oui") ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    // A caption the box lacks stops the whole test run, because the table would otherwise wait on
    // the box forever.
    if (!ClickBoxButton(box, reply))
        qFatal("no button %s in the box \"%s\"", qPrintable(reply), qPrintable(box->text()));
}

void BoxAnswerer::PressSuit(TForm3* window) {
    if (ByKeys) {
        PressKey(window, Qt::Key_Escape);
        return;
    }
    // Presses are taken from `SuitPresses` in order; an empty queue means a pass.
    ClickSuitWindow(window, TakeSuitPress(SuitPresses));
}

void BoxAnswerer::PickFile(QFileDialog* dialog) {
    if (PictureFile.isEmpty()) {
        dialog->reject();
        return;
    }
    dialog->selectFile(PictureFile);
    QMetaObject::invokeMethod(dialog, "accept");
}

void PressKey(QWidget* window, Qt::Key key) {
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

void CloseFromDesktop(QWidget* window) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle());
}

TableHarness::TableHarness(double waitScale) : TableHarness(waitScale, QString()) {}

TableHarness::TableHarness(const QString& saveFolder) : TableHarness(0.0, saveFolder) {}

TableHarness::TableHarness(KeepingSettings, const QString& saveFolder)
    : TableHarness(0.0, saveFolder, true) {}

// A `waitScale` of 0 makes every wait take no time; 1.0 keeps the real times.
TableHarness::TableHarness(double waitScale, const QString& saveFolder, bool keepSettings) {
    TableSettings quick;
    quick.WaitScale = waitScale;
    quick.RememberSize = keepSettings;
    quick.SaveFolder = saveFolder;
    quick.StartNewCopy = [] { return true; }; // "Remise à zéro" starts no second program
    owned_ = std::make_unique<TForm1>(Random, Cards(), quick);
    Table = owned_.get();
}

TableHarness::~TableHarness() {
    // The pointer is cleared before the window is destroyed, so the answerer, reading it by
    // reference, never reaches a dying table.
    Table = nullptr;
    owned_.reset();
}

const TCardPictures& TableHarness::Cards() {
    static TCardPictures cards;
    // The pictures load on the first call only; a failed load ends the run.
    static const bool loaded = cards.Load();
    if (!loaded) qFatal("the card deck %s is missing", qPrintable(TCardPictures::DeckPath()));
    return cards;
}

void TableHarness::Start() {
    Table->show();
    Table->activateWindow();
    // Gives the options panel up to 5000 ms to show.
    if (!QTest::qWaitFor([this] { return Table->Panel1->isVisible(); }, 5000))
        qFatal("the options panel did not show up");
}

void TableHarness::AddOrderedDeal() {
    quorvane::DrawOrder deal{};
    for (int draw = 0; draw < 32; ++draw)
        deal[draw] = draw + 1;
    Random.AddDeal(deal);
}

void PlayHandByKeys(TForm1& table, const std::function<void()>& atEachTurn) {
    const auto handGoesOn = [&table] {
        return QTest::qWaitFor(
                   [&table] {
                       // Each turn waits up to 60000 ms; the loop goes on only while the table is
                       // visible and the hand's account has not shown.
                       return table.engine().WaitsForHuman() || table.News().HandSummary->Shown() ||
                              !table.isVisible();
                   },
                   60000) &&
               table.isVisible() && !table.News().HandSummary->Shown();
    };
    while (handGoesOn()) {
        atEachTurn();
        PressKey(&table, PlaceKey(table.engine().State, table.engine().AcceptedRows().front()));
    }
}
