// Random events on the real table through many matches, at every stage: clicks and presses
// anywhere, keys, boxes answered at random or closed unanswered, sound and animation switched on
// and off, the points target changed in the middle of a match, and the program ended (quit, "Non"
// to the replay question, restart) at random moments. After every event no card may be lost or
// doubled and the game may never be stuck; every end must close the window and stop the game.
#include "CardLedger.h"
#include "EngineTestAccess.h"
#include "Unit1.h"
#include "Unit3.h"
#include "dialogs/LevelsDialog.h"
#include "dialogs/Statistics.h"
#include "dialogs/VariantDialog.h"
#include "pictures/CardPictures.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "Cards.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <random>

using namespace quorvane;

namespace {

constexpr std::uint32_t Seed = 20261212;
constexpr int EventCount = 20000;

const Qt::Key RandomKeys[] = {
    Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,
    Qt::Key_Home,      Qt::Key_End,    Qt::Key_F1,     Qt::Key_A,     Qt::Key_O,   Qt::Key_N,
    Qt::Key_Q,         Qt::Key_0,      Qt::Key_2,      Qt::Key_5,     Qt::Key_9};

// Texts typed into the points boxes and the name box: numbers, near-numbers and garbage.
const char* const PointsTexts[] = {"200",  "300",  "200", "200", "500", "200", "10000", "150",   "0",
                                   "-200", "2 00", "abc", "25x", "",    "3e2", "٣٠٠",   "0x1F4", "  400"};
const char* const Names[] = {"lola",   "Élodie", "ÀÇÉÈÊ ŒÛ", "MARIUS", "", "a very long player name",
                             "<&>\"'", "1234"};

} // namespace

// Plays tables one after another with random events until the events are spent.
class Monkey : public QObject {
public:
    explicit Monkey(const TCardPictures& cards) : cards_(cards), dice_(Seed) {}

    void Run() {
        while (Events < EventCount && Failure.isEmpty())
            PlayOneTable();
    }

    int Events = 0;
    int Tables = 0;
    int Deals = 0;
    int Hands = 0;
    int Matches = 0;
    QString Failure;                // the first fault, with the events before it
    std::map<QString, int> Reached; // stages, boxes and ends reached, with their counts

private:
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

    void PlayOneTable() {
        ++Tables;
        SeededRandom deals(Seed + Tables);
        TableSettings settings{
            .WaitScale = 0, .StartNewCopy = [this] { return StartNewCopy(); }, .RememberSize = false};
        table_ = std::make_unique<TForm1>(deals, cards_, settings);
        ledger_ = CardLedger();
        panelShown_ = false;
        table_->engine().SetEvents(&ledger_);
        // The experts the monkey chooses search few deals: the test is about the window, and a
        // full search in a sanitizer build would take most of the test's time.
        table_->engine().SetLevels(table_->engine().Levels(), ExpertSettings{8, 1});
        table_->show();
        table_->activateWindow();
        // The events go on until the table closes, all the waits they started being over.
        QEventLoop events;
        loop_ = &events;
        QTimer::singleShot(0, this, &Monkey::Tick);
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, this, [this] {
            Fail(QStringLiteral("the table never ended"));
            loop_->quit();
        });
        watchdog.start(120000);
        events.exec();
        loop_ = nullptr;
        CheckEnded();
        Deals += ledger_.Deals;
        Hands += ledger_.Hands;
        Matches += ledger_.Matches;
        table_.reset();
    }

    // One event. The next is queued first, so that events go on inside every window the game
    // waits in; but while an event is still being delivered (the test's mouse and keys let the
    // queue run), the next one waits for it.
    void Tick() {
        if (!table_->isVisible()) {
            if (loop_) loop_->quit();
            return;
        }
        QTimer::singleShot(0, this, &Monkey::Tick);
        QWidget* modal = OpenTableDialog();
        if (!modalsOfEvents_.empty() && modalsOfEvents_.back() == modal) return;
        ++Events;
        modalsOfEvents_.push_back(modal);
        if (Events >= EventCount || !Failure.isEmpty())
            Finish();
        else
            Act();
        modalsOfEvents_.pop_back();
        if (table_->isVisible()) Check();
    }

    // Every other restart is refused, so that a run meets both ends whatever the dice did.
    bool StartNewCopy() {
        const bool started = ++restartRequests_ % 2 == 0;
        Note(started ? QStringLiteral("end: restart") : QStringLiteral("restart refused"));
        return started;
    }

    // ---- events

    void Act() {
        QWidget* modal = OpenTableDialog();
        if (modal && modal->isVisible()) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) return ActOnBox(box);
            if (auto* window = qobject_cast<TForm3*>(modal)) return ActOnSuitWindow(window);
            if (auto* window = qobject_cast<TStatistics*>(modal)) return ActOnStatistics(window);
            if (auto* window = qobject_cast<TLevelsDialog*>(modal)) return ActOnLevelsWindow(window);
            if (auto* window = qobject_cast<TVariantDialog*>(modal)) return ActOnVariantWindow(window);
            if (auto* window = qobject_cast<TCoincheBidding*>(modal)) return ActOnCoincheWindow(window);
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                Note(QStringLiteral("picture dialog"));
                Log(QStringLiteral("picture dialog cancelled"));
                return QTest::keyClick(dialog, Qt::Key_Escape);
            }
            return ClickAnywhere(); // a pause: the table takes no input
        }
        if (table_->Panel1->isVisible()) return ActOnOptions();
        ActDuringMatch();
    }

    void ActOnStatistics(TStatistics* window) {
        Note(QStringLiteral("statistics"));
        const int roll = Roll(3);
        QPushButton* button = roll == 0 ? window->ResetButton : window->CloseButton;
        if (roll == 2) {
            Log(QStringLiteral("statistics escaped"));
            return QTest::keyClick(window, Qt::Key_Escape);
        }
        Log(QStringLiteral("click: ") + button->text());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void ActOnBox(QMessageBox* box) {
        const QString text = box->text();
        NoteBox(text);
        const int roll = Roll(100);
        if (roll < 45)
            Press(box, QStringLiteral("Oui"));
        else if (roll < 75)
            Press(box, QStringLiteral("Non"));
        else if (roll < 83) {
            Note(QStringLiteral("box closed unanswered"));
            Log(QStringLiteral("box closed unanswered: ") + text);
            if (Roll(2) == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        } else if (roll < 92) {
            const Qt::Key key = RandomKeys[Roll(std::size(RandomKeys))];
            Log(QStringLiteral("key %1 in the box: ").arg(key) + text);
            QTest::keyClick(box, key);
        } else {
            ClickAnywhere();
        }
    }

    void Press(QMessageBox* box, const QString& caption) {
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) chosen = button;
        if (!chosen) chosen = box->buttons().constFirst();
        Log(chosen->text() + QStringLiteral(" to: ") + box->text());
        if (box->text() == QStringLiteral("Etes-vous sur de vouloir quitter?") && chosen->text() == "Oui")
            Note(QStringLiteral("end: quit"));
        if (box->text() == QStringLiteral(" On s'en fait une autre ?->") && chosen->text() == "Non")
            Note(QStringLiteral("end: no other match"));
        QTest::mouseClick(chosen, Qt::LeftButton);
    }

    // The opponents' levels: now and then an expert, chosen or given up.
    void ActOnLevelsWindow(TLevelsDialog* window) {
        Note(QStringLiteral("levels window"));
        for (int seat = 2; seat <= SeatCount; ++seat)
            window->Niveau[seat]->setCurrentIndex(Roll(4) == 0 ? 1 : 0);
        if (Roll(2) == 0) {
            Log(QStringLiteral("levels chosen"));
            window->accept();
        } else {
            Log(QStringLiteral("levels window closed"));
            QTest::keyClick(window, Qt::Key_Escape);
        }
    }

    // A variant and points typed at random, then "D'accord" (the points may be refused) or Escape.
    void ActOnVariantWindow(TVariantDialog* window) {
        Note(QStringLiteral("variant window"));
        window->Variante->setCurrentIndex(Roll(window->Variante->count()));
        if (Roll(2) == 0)
            window->Points->setText(QString::fromUtf8(PointsTexts[Roll(std::size(PointsTexts))]));
        if (Roll(2) == 0) {
            Log(QStringLiteral("variant %1 to %2 points")
                    .arg(window->Variante->currentText(), window->Points->text()));
            window->accept();
        } else {
            Log(QStringLiteral("variant window closed"));
            QTest::keyClick(window, Qt::Key_Escape);
        }
    }

    // The coinche's bidding window: a value, a contract, a call (allowed or not: a refused one is told
    // on the window), or a key; the window stays until a call is taken.
    void ActOnCoincheWindow(TCoincheBidding* window) {
        Note(QStringLiteral("coinche window"));
        const int roll = Roll(10);
        QPushButton* button = nullptr;
        if (roll < 3)
            button = window->Valeurs[Roll(int(window->Valeurs.size()))];
        else if (roll < 5)
            button = window->Couleurs[1 + Roll(ToutAtout)]; // a suit, Sans atout or Tout atout
        else if (roll == 5)
            button = window->Annoncer;
        else if (roll == 6)
            button = window->Passer;
        else if (roll == 7)
            button = Roll(2) == 0 ? window->BoutonCoinche : window->BoutonSurcoinche;
        if (button == nullptr) {
            Log(QStringLiteral("key in the coinche window"));
            return QTest::keyClick(window, RandomKeys[Roll(std::size(RandomKeys))]);
        }
        Log(QStringLiteral("coinche window: ") + button->text());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void ActOnSuitWindow(TForm3* window) {
        Note(QStringLiteral("suit window"));
        if (Roll(10) < 8) {
            const int x = Roll(350);
            const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                               Qt::MiddleButton};
            Log(QStringLiteral("suit window pressed at %1").arg(x));
            QTest::mouseClick(window->Image14, buttons[Roll(4)], {}, QPoint(x, Roll(98)));
        } else if (Roll(2) == 0) {
            Log(QStringLiteral("key in the suit window"));
            QTest::keyClick(window, RandomKeys[Roll(std::size(RandomKeys))]);
        } else {
            ClickAnywhere();
        }
    }

    void ActOnOptions() {
        Note(QStringLiteral("options panel"));
        const int roll = Roll(100);
        if (roll < 10)
            Click(table_->BoutonA, QStringLiteral("D'accord"));
        else if (roll == 10 && Roll(3) == 0)
            QuitAtOnce();
        else if (roll < 20)
            TypeInto(table_->Edit10, QString::fromUtf8(Names[Roll(std::size(Names))]));
        else if (roll < 45)
            TypeInto(table_->Edit11, QString::fromUtf8(PointsTexts[Roll(std::size(PointsTexts))]));
        else if (roll < 42)
            ClickUpDown(table_->UpDown1);
        else if (roll < 50)
            Click(Roll(2) == 0 ? table_->CheckBox1 : table_->CheckBox2, QStringLiteral("check box"));
        else if (roll < 51)
            Click(table_->Button3, QStringLiteral("background picture"));
        else if (roll < 70)
            ClickInside(table_->Panel1);
        else if (roll < 80)
            PressKey();
        else
            ActDuringMatch();
    }

    void ActDuringMatch() {
        const int roll = Roll(1000);
        if (roll < 500)
            ClickHandPicture();
        else if (roll < 650)
            ClickAnywhere();
        else if (roll < 720)
            PressKey();
        else if (roll < 760)
            SwitchAnimation();
        else if (roll < 800)
            Click(table_->BitBtn2, QStringLiteral("sound switch"));
        else if (roll < 860)
            ChangeTarget([this] {
                TypeInto(table_->Edit1, QString::fromUtf8(PointsTexts[Roll(std::size(PointsTexts))]));
            });
        else if (roll < 890)
            ChangeTarget([this] { ClickUpDown(table_->HB); });
        else if (roll < 895)
            ClickInside(table_->Panel7);
        else if (roll < 997)
            Log(QStringLiteral("nothing")); // timers run: a card may land meanwhile
        else if (roll < 999)
            Click(table_->Button1, QStringLiteral("Quitter"));
        else
            Click(table_->Button4, QStringLiteral("Remise à zéro"));
    }

    template <class Change> void ChangeTarget(Change change) {
        if (ledger_.Deals > 0) Note(QStringLiteral("target changed during a match"));
        change();
    }

    void QuitAtOnce() {
        Note(QStringLiteral("end: quit at once"));
        Click(table_->BoutonQ, QStringLiteral("Quitter on the options panel"));
    }

    // The end of the events: the player answers what is asked and quits.
    void Finish() {
        QWidget* modal = OpenTableDialog();
        if (modal && modal->isVisible()) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                const bool replay = box->text() == QStringLiteral(" On s'en fait une autre ?->");
                return Press(box, replay ? QStringLiteral("Non") : QStringLiteral("Oui"));
            }
            if (auto* window = qobject_cast<TForm3*>(modal))
                return QTest::mouseClick(window->Image14, Qt::LeftButton, {}, QPoint(300, 40));
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) return dialog->reject();
            if (auto* window = qobject_cast<TStatistics*>(modal)) return window->reject();
            if (auto* window = qobject_cast<TVariantDialog*>(modal)) return window->reject();
            if (auto* window = qobject_cast<TCoincheBidding*>(modal)) return window->Passer->click();
            return;
        }
        if (table_->engine().WaitsForHuman() || table_->Panel1->isVisible())
            Click(table_->Button1, QStringLiteral("Quitter"));
    }

    QWindow* Window() const { return table_->windowHandle(); }

    // A click of the left button in the middle of a control, through the window as the mouse
    // gives it: a control under a modal window does not get it.
    void Click(QWidget* control, const QString& what) {
        if (!control->isVisible()) return;
        Log(QStringLiteral("click: ") + what);
        QTest::mouseClick(Window(), Qt::LeftButton, {},
                          control->mapTo(table_.get(), control->rect().center()));
    }

    // The animation switch tells what it did in the status line.
    void SwitchAnimation() {
        Click(table_->BitBtn3, QStringLiteral("animation switch"));
        const QString said = table_->News().Voices->Announcer->Said();
        if (said.startsWith(QStringLiteral("Animation"))) Note(QStringLiteral("status: ") + said);
    }

    void ClickInside(QWidget* control) {
        const QPoint point(Roll(control->width()), Roll(control->height()));
        ClickAt(control->mapTo(table_.get(), point));
    }

    void ClickAnywhere() { ClickAt(QPoint(Roll(table_->width()), Roll(table_->height()))); }

    void ClickAt(QPoint point) {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                           Qt::MiddleButton};
        const Qt::MouseButton button = buttons[Roll(5)];
        const QWidget* under = table_->childAt(point);
        Log(QStringLiteral("click %1 at %2,%3 on %4")
                .arg(button)
                .arg(point.x())
                .arg(point.y())
                .arg(under ? under->objectName() : QStringLiteral("the table")));
        if (Roll(6) == 0)
            QTest::mouseDClick(Window(), button, {}, point);
        else
            QTest::mouseClick(Window(), button, {}, point);
    }

    void ClickHandPicture() {
        const int row = 1 + Roll(8);
        Note(table_->engine().WaitsForHuman() ? QStringLiteral("human's turn")
                                              : QStringLiteral("click out of turn"));
        Log(QStringLiteral("hand picture %1").arg(row));
        TImage* picture = table_->Image[row];
        QTest::mouseClick(Window(), Qt::LeftButton, {},
                          picture->mapTo(table_.get(), picture->rect().center()));
    }

    void ClickUpDown(QWidget* arrows) {
        const bool up = Roll(2) == 0;
        Log(QStringLiteral("%1 arrow of %2").arg(QLatin1String(up ? "up" : "down"), arrows->objectName()));
        const QPoint point(arrows->width() / 2, up ? 2 : arrows->height() - 3);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, arrows->mapTo(table_.get(), point));
    }

    // Clicks into an edit box, selects its text and types over it, key by key through the window;
    // sometimes ends with Return. A refused text brings a box up in the middle of the typing.
    void TypeInto(QLineEdit* edit, const QString& text) {
        Log(QStringLiteral("type \"%1\" into %2").arg(text, edit->objectName()));
        QTest::mouseClick(Window(), Qt::LeftButton, {}, edit->mapTo(table_.get(), edit->rect().center()));
        QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            if (!table_->isVisible()) return;
            QWindow* target = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : Window();
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), {});
        }
        if (Roll(3) == 0 && table_->isVisible()) QTest::keyClick(Window(), Qt::Key_Return);
    }

    void PressKey() {
        const Qt::Key key = RandomKeys[Roll(std::size(RandomKeys))];
        const Qt::KeyboardModifiers modifiers = Roll(8) == 0 ? Qt::ControlModifier : Qt::NoModifier;
        Log(QStringLiteral("key %1").arg(key));
        QWindow* target = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : Window();
        QTest::keyClick(target, key, modifiers);
    }

    // ---- checks

    void Check() {
        Engine& engine = table_->engine();
        const GameState& state = engine.State;
        const bool running = EngineTestAccess::Running(engine);
        const bool flying = EngineTestAccess::Flying(engine);
        if (flying) Note(QStringLiteral("card flying"));
        if (flying && !table_->Timer1->isActive())
            return Fail(QStringLiteral("a card flies with the timer off"));
        // Before the first deal the table starts up, shows the options panel or a box of its own.
        panelShown_ = panelShown_ || table_->Panel1->isVisible();
        const bool beforeTheMatch = ledger_.Deals == 0 && (!panelShown_ || table_->Panel1->isVisible() ||
                                                           OpenTableDialog() != nullptr);
        if (!(engine.WaitsForHuman() || running || flying || engine.Ended() || beforeTheMatch))
            return Fail(QStringLiteral("the game neither waits for the human nor runs"));

        // The card being played by seat ComputerTurn + 1 is still in its row while it is shown.
        const int seat = state.ComputerTurn + 1;
        const bool onItsWay =
            running && state.CardIndex >= FirstRowOf(seat) && state.CardIndex <= LastRowOf(seat);
        const int card = onItsWay ? state.HandTable[state.CardIndex][seat] : 0;
        QString error = MisplacedCards(state, ledger_.Now, card);
        if (error.isEmpty() && ledger_.Now == CardLedger::Phase::Playing)
            error = MisshownCards(state, *table_, seat == Human && card != 0 ? state.CardIndex : 0);
        if (!error.isEmpty()) Fail(error);
    }

    // The program has ended: the window is closed, nothing is left open or running, and nothing
    // moves any more.
    void CheckEnded() {
        Engine& engine = table_->engine();
        if (table_->isVisible()) return Fail(QStringLiteral("the window is still open"));
        if (EngineTestAccess::Running(engine))
            return Fail(QStringLiteral("the game still runs after the end"));
        if (table_->Timer1->isActive()) return Fail(QStringLiteral("the animation timer runs after the end"));
        if (OpenTableDialog()) return Fail(QStringLiteral("a window is left open after the end"));
        // Late events that still reach the closed window change nothing either.
        const QString before = Fingerprint(engine.State, *table_);
        QTest::mouseClick(table_->Image[1 + Roll(8)], Qt::LeftButton);
        QTest::mouseClick(table_->BitBtn3, Qt::LeftButton);
        QTest::qWait(30);
        if (Fingerprint(engine.State, *table_) != before || OpenTableDialog())
            Fail(QStringLiteral("the table changed after the end"));
    }

    void NoteBox(const QString& text) {
        if (text.startsWith(QStringLiteral("Erreur"))) Fail(QStringLiteral("error box: ") + text);
        if (text.endsWith(QStringLiteral(" Tu la prends cette carte?")))
            Note(QStringLiteral("first-round question"));
        else if (text.contains(QStringLiteral(" prend à ")))
            Note(QStringLiteral("a computer player takes"));
        else
            Note(QStringLiteral("box: ") + text);
    }

    void Note(const QString& what) { ++Reached[what]; }

    void Log(const QString& what) {
        recent_.push_back(QStringLiteral("%1: %2").arg(Events).arg(what));
        if (recent_.size() > 25) recent_.pop_front();
    }

    void Fail(const QString& what) {
        if (!Failure.isEmpty()) return;
        const GameState& state = table_->engine().State;
        Failure =
            QStringLiteral("event %1 of table %2: %3\n  phase %4, trick %5 position %6, turn %7, row %8\n  ")
                .arg(Events)
                .arg(Tables)
                .arg(what)
                .arg(int(ledger_.Now))
                .arg(state.TrickNumber)
                .arg(state.TrickPosition)
                .arg(state.ComputerTurn)
                .arg(state.CardIndex) +
            QStringList(recent_.begin(), recent_.end()).join(QStringLiteral("\n  "));
    }

    const TCardPictures& cards_;
    std::mt19937 dice_;
    int restartRequests_ = 0;
    std::unique_ptr<TForm1> table_;
    CardLedger ledger_;
    QEventLoop* loop_ = nullptr;           // runs the events of the table in play
    std::vector<QWidget*> modalsOfEvents_; // the modal window of each event being delivered
    bool panelShown_ = false;              // the options panel came up on this table
    std::deque<QString> recent_;
};

class TableMonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomEventsKeepTheGameWhole();
};

namespace {

QtMessageHandler testMessages = nullptr;

// The offscreen screen cannot raise a window or size it from hints: said at every box, it would
// drown the other messages.
void LeaveOutOffscreenLimits(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    testMessages(type, context, message);
}

} // namespace

void TableMonkeyTest::initTestCase() {
    testMessages = qInstallMessageHandler(LeaveOutOffscreenLimits);
    QStandardPaths::setTestModeEnabled(true); // the levels the monkey chooses are not the player's
    QSettings().clear();
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TableMonkeyTest::randomEventsKeepTheGameWhole() {
    TCardPictures cards;
    QVERIFY(cards.Load());
    Monkey monkey(cards);
    monkey.Run();
    QVERIFY2(monkey.Failure.isEmpty(), qPrintable(monkey.Failure));

    QStringList reached;
    for (const auto& [what, count] : monkey.Reached)
        reached << QStringLiteral("%1 x%2").arg(what).arg(count);
    qInfo("%d events, %d tables, %d deals, %d hands, %d matches\n%s", monkey.Events, monkey.Tables,
          monkey.Deals, monkey.Hands, monkey.Matches, qPrintable(reached.join(QLatin1Char('\n'))));
    QVERIFY(monkey.Events >= EventCount);
    // Every stage of a match and every end of the program was met along the way.
    for (const char* stage : {"options panel",
                              "first-round question",
                              "suit window",
                              "human's turn",
                              "click out of turn",
                              "card flying",
                              "box: Validez cette main",
                              "box closed unanswered",
                              "target changed during a match",
                              "box: Le nombre de points doit être un nombre entier entre 200 et 10000.",
                              "box: Le son est actif.",
                              "box: Le son est innactif.",
                              "status: Animation activée.",
                              "status: Animation innactive.",
                              "box: Etes-vous sur de vouloir quitter?",
                              "box:  On s'en fait une autre ?->",
                              "end: quit",
                              "end: no other match",
                              "end: restart",
                              "restart refused"})
        QVERIFY2(monkey.Reached.count(QString::fromUtf8(stage)) > 0, stage);
    QVERIFY(monkey.Hands > 0);
    QVERIFY(monkey.Matches > 0);
}

QTEST_MAIN(TableMonkeyTest)
#include "TableMonkeyTest.moc"
