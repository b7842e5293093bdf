// How the table takes the player's input and lets itself be closed: clicks on a partly played fan
// land on the card seen under the pointer, and a close from the desktop ends any wait at once.
#include "TableHarness.h"

#include "Unit3.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "input/KeyboardPlay.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QTest>

using namespace quorvane;

class TableInputTest : public QObject {
    Q_OBJECT
private slots:
    void fanClicksLandOnTheVisibleCard();
    void closeFromTheDesktopEndsEveryWait_data();
    void closeFromTheDesktopEndsEveryWait();
    void tableTakesNoInputDuringAWait();
    void keyboardPlaysAWholeHand();
    void suitChoiceKeys_data();
    void suitChoiceKeys();
};

namespace {

// The row 1..8 of the fan picture the player sees at design column x (all cards cover the design
// line y = 700), or 0 for the cloth: a picture on the right lies over the one on its left.
int VisibleRow(TForm1& table, int x) {
    for (int row = 8; row >= 1; --row) {
        const QRect place = table.DesignGeometry(table.Image[row]);
        if (table.Image[row]->Card() >= 0 && x >= place.left() && x <= place.right()) return row;
    }
    return 0;
}

enum class WaitKind { Pause, LongWait, Box, Question, SuitChoice, PictureChooser };

} // namespace

void TableInputTest::fanClicksLandOnTheVisibleCard() {
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    table.Panel1->hide();
    for (int row = 1; row <= 8; ++row)
        table.ShowCard(HandImage(row), row);
    // Played cards leave empty pictures in the fan, the last one included.
    for (int row : {3, 4, 6, 8})
        table.ClearPicture(HandImage(row));

    int clicked = 0;
    for (int row = 1; row <= 8; ++row)
        connect(table.Image[row], &TImage::Clicked, &table, [&clicked, row] { clicked = row; });
    const QRect fan = table.DesignGeometry(table.Image[1]) | table.DesignGeometry(table.Image[8]);
    const qreal scale = table.Scale();
    for (int pixel = qRound(fan.left() * scale); pixel < qRound((fan.right() + 1) * scale); ++pixel) {
        const int designX = int(pixel / scale);
        clicked = 0;
        QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, QPoint(pixel, qRound(700 * scale)));
        QVERIFY2(clicked == VisibleRow(table, designX),
                 qPrintable(QStringLiteral("column %1: row %2 took the click, row %3 is seen")
                                .arg(pixel)
                                .arg(clicked)
                                .arg(VisibleRow(table, designX))));
    }
}

void TableInputTest::closeFromTheDesktopEndsEveryWait_data() {
    QTest::addColumn<WaitKind>("wait");
    QTest::newRow("pause between two moves") << WaitKind::Pause;
    QTest::newRow("wait before a pass") << WaitKind::LongWait;
    QTest::newRow("box") << WaitKind::Box;
    QTest::newRow("question") << WaitKind::Question;
    QTest::newRow("suit choice") << WaitKind::SuitChoice;
    QTest::newRow("picture chooser") << WaitKind::PictureChooser;
}

void TableInputTest::closeFromTheDesktopEndsEveryWait() {
    QFETCH(WaitKind, wait);
    // Real waits, and no box answered: only the close can end them.
    TableHarness harness(1.0);
    harness.Start();
    harness.Boxes.Answering = false;
    TForm1& table = *harness.Table;
    QTimer::singleShot(50, &table, [&table] { CloseFromDesktop(&table); });

    QElapsedTimer clock;
    clock.start();
    bool ended = false;
    try {
        switch (wait) {
        case WaitKind::Pause:
            table.Pause();
            table.Pause(); // the close comes during the second one
            break;
        case WaitKind::LongWait:
            table.Wait(60000);
            break;
        case WaitKind::Box:
            table.Inform({"Désolé!...Vous n'avez pas de carte sonore.!"}, BoxSpot::Table);
            break;
        case WaitKind::Question:
            table.Ask(Question::AnotherMatch, {" On s'en fait une autre ?->"});
            break;
        case WaitKind::SuitChoice:
            table.ChooseSuit(Coeur);
            break;
        case WaitKind::PictureChooser:
            // The chooser runs inside the button's handler, which stops on the close.
            QTest::mouseClick(table.Button3, Qt::LeftButton);
            ended = true;
            break;
        }
    } catch (const TableClosed&) {
        ended = true;
    }
    QVERIFY(ended);
    QVERIFY2(clock.elapsed() < 30000, "the wait ran on after the close");
    QVERIFY(!table.isVisible());
    QCOMPARE(OpenTableDialog(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName() + " is still on the screen"));
}

void TableInputTest::tableTakesNoInputDuringAWait() {
    TableHarness harness(1.0);
    harness.Start();
    harness.Boxes.Answering = false;
    TForm1& table = *harness.Table;
    const QString name = table.Edit10->text();
    bool pressedDuringThePause = false;
    QTimer::singleShot(50, &table, [&] {
        QTest::mouseClick(table.BoutonA, Qt::LeftButton);
        QTest::keyClick(table.Edit10, Qt::Key_A);
        pressedDuringThePause = true;
    });
    table.Pause();
    QVERIFY(pressedDuringThePause);
    QVERIFY(table.Panel1->isVisible());
    QCOMPARE(table.Edit10->text(), name);
    QCOMPARE(OpenTableDialog(), nullptr);
}

void TableInputTest::keyboardPlaysAWholeHand() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    harness.Boxes.ByKeys = true;
    int tricks = 0;
    harness.Boxes.Reply = [&](const QString& text) {
        if (tricks == 8) return BoxAnswerer::CloseTable;
        if (text == QStringLiteral("Validez cette main")) ++tricks;
        return QStringLiteral("Oui");
    };
    QVERIFY(QTest::qWaitForWindowActive(&table));
    // Before the game the hand's keys play nothing, even on the table itself.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(&table, key);
    QCOMPARE(table.HandKeys().FramedRow(), 0);
    QCOMPARE(harness.State().CardIndex, 0);
    QVERIFY(table.Panel1->isVisible());
    PressKey(&table, Qt::Key_Return); // "D'accord"

    THandKeys& keys = table.HandKeys();
    int played = 0;
    while (table.isVisible()) {
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }));
        if (!table.isVisible()) break;
        const GameState& state = table.engine().State;
        const RowList rows = AcceptedRows(state);
        // A place whose card may not be played is refused, as a click would be, and marked so.
        for (int row = 1; row <= 8; ++row)
            if (state.HandTable[row][Human] != 0 && !HumanMayPlay(state, row)) {
                PressKey(&table, PlaceKey(state, row));
                QVERIFY(table.engine().WaitsForHuman());
                QCOMPARE(state.HandTable[row][Human] != 0, true);
                QCOMPARE(table.News().TurnSign->RefusedRow(), row);
            }
        // The frame shows at the first key, then follows the human's turns; it goes only over
        // playable cards, round the fan.
        if (played == 0) {
            QCOMPARE(keys.FramedRow(), 0);
            PressKey(&table, Qt::Key_Right);
            QCOMPARE(keys.FramedRow(), rows.front());
        }
        const int start = keys.FramedRow();
        QVERIFY(std::find(rows.begin(), rows.end(), start) != rows.end());
        std::vector<int> framed;
        for (const int card [[maybe_unused]] : rows) {
            PressKey(&table, Qt::Key_Right);
            framed.push_back(keys.FramedRow());
        }
        std::sort(framed.begin(), framed.end());
        QCOMPARE(framed, std::vector<int>(rows.begin(), rows.end()));
        QCOMPARE(keys.FramedRow(), start);
        PressKey(&table, Qt::Key_Left);
        PressKey(&table, Qt::Key_Right);
        QCOMPARE(keys.FramedRow(), start);
        const int row = start;
        PressKey(&table, played % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(keys.FramedRow(), 0);
        QVERIFY(QTest::qWaitFor([&] { return state.HandTable[row][Human] == 0 || !table.isVisible(); }));
        ++played;
    }
    QCOMPARE(tricks, 8);
    QCOMPARE(played, 8);
}

void TableInputTest::suitChoiceKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("suit");
    QTest::newRow("C Coeur") << int(Qt::Key_C) << Coeur;
    QTest::newRow("K Carreau") << int(Qt::Key_K) << Carreau;
    QTest::newRow("P Pique") << int(Qt::Key_P) << Pique;
    QTest::newRow("T Trefle") << int(Qt::Key_T) << Trefle;
    QTest::newRow("Escape passes") << int(Qt::Key_Escape) << 0;
}

void TableInputTest::suitChoiceKeys() {
    QFETCH(int, key);
    QFETCH(int, suit);
    TableHarness harness;
    harness.Start();
    harness.Boxes.Answering = false;
    // The turned suit is Pique: its key leaves the window open, as its box does.
    QTimer::singleShot(0, harness.Table, [key] {
        auto* window = qobject_cast<TForm3*>(OpenTableDialog());
        QVERIFY(window);
        PressKey(window, Qt::Key_P);
        QVERIFY(window->isVisible());
        PressKey(window, Qt::Key(key));
        if (window->isVisible()) PressKey(window, Qt::Key_Escape);
    });
    const int named = harness.Table->ChooseSuit(Pique);
    QCOMPARE(named, suit == Pique ? 0 : suit);
}

QTEST_MAIN(TableInputTest)
#include "TableInputTest.moc"
