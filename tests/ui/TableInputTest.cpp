// How the table takes the player's input and lets itself be closed: clicks on a partly played fan
// land on the card seen under the pointer, and a close from the desktop ends any wait at once.
#include "TableHarness.h"

#include "Unit3.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "input/KeyboardPlay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTest>

#include <map>
#include <set>

using namespace quorvane;

class TableInputTest : public QObject {
    Q_OBJECT
private slots:
    void fanClicksLandOnTheVisibleCard();
    void closeFromTheDesktopEndsEveryWait_data();
    void closeFromTheDesktopEndsEveryWait();
    void tableTakesNoInputDuringAWait();
    void keyboardPlaysAWholeHand();
    void digitsCountTheCardsHeld();
    void tabAndArrowsSkipThePlacesPlayed();
    void keysOutsideTheTurnSayWhy_data();
    void keysOutsideTheTurnSayWhy();
    void enterPlaysTheFramedCard();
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

namespace {

// What the status line says to a digit past the player's last card, by the cards he holds.
const std::map<int, QString> FewerCards = {
    {1, QStringLiteral("Vous n'avez qu'une carte.")}, {2, QStringLiteral("Vous n'avez que 2 cartes.")},
    {3, QStringLiteral("Vous n'avez que 3 cartes.")}, {4, QStringLiteral("Vous n'avez que 4 cartes.")},
    {5, QStringLiteral("Vous n'avez que 5 cartes.")}, {6, QStringLiteral("Vous n'avez que 6 cartes.")},
    {7, QStringLiteral("Vous n'avez que 7 cartes.")}, {8, QStringLiteral("Vous n'avez que 8 cartes.")},
};

// The rows 1..8 of the cards the human holds, from the left of his fan.
std::vector<int> HeldRows(const GameState& state) {
    std::vector<int> rows;
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] != 0) rows.push_back(row);
    return rows;
}

QString StatusLine(TForm1& table) {
    return table.News().Voices->Announcer->Said();
}

} // namespace

// At each of his turns, from eight cards down to one, every digit: the card held at that place from
// the left is played or refused with its reason, a digit past his last card plays nothing and says
// how many cards he holds. The leftmost playable card is played each time, so that the places left
// empty are on the left of the fan and the places no longer match the rows.
void TableInputTest::digitsCountTheCardsHeld() {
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
    PressKey(&table, Qt::Key_Return); // "D'accord"
    const GameState& state = table.engine().State;
    std::vector<int> handSizes;
    while (table.isVisible()) {
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }));
        if (!table.isVisible()) break;
        const std::vector<int> held = HeldRows(state);
        const int cards = static_cast<int>(held.size());
        handSizes.push_back(cards);
        const QString size = QStringLiteral("%1 cards: ").arg(cards);
        for (int digit = 1; digit <= 9; ++digit) {
            const QString what = size + QString::number(digit);
            if (digit > cards) {
                PressKey(&table, Qt::Key(Qt::Key_0 + digit));
                QVERIFY2(StatusLine(table) == FewerCards.at(cards),
                         qPrintable(what + " said " + StatusLine(table)));
                QVERIFY2(HeldRows(state) == held && table.engine().WaitsForHuman(), qPrintable(what));
                continue;
            }
            const int row = held[static_cast<std::size_t>(digit - 1)];
            if (HumanMayPlay(state, row)) continue; // played below when it is the leftmost
            PressKey(&table, Qt::Key(Qt::Key_0 + digit));
            QVERIFY2(table.News().TurnSign->RefusedRow() == row, qPrintable(what));
            QVERIFY2(StatusLine(table).contains(QStringLiteral(" refusé. ")), qPrintable(what));
            QVERIFY2(HeldRows(state) == held && table.engine().WaitsForHuman(), qPrintable(what));
        }
        const auto leftmost =
            std::find_if(held.begin(), held.end(), [&](int row) { return HumanMayPlay(state, row); });
        QVERIFY(leftmost != held.end());
        const int row = *leftmost;
        PressKey(&table, Qt::Key(Qt::Key_1 + (leftmost - held.begin())));
        QVERIFY2(QTest::qWaitFor([&] { return state.HandTable[row][Human] == 0 || !table.isVisible(); }),
                 qPrintable(size + "the leftmost playable card was not played"));
    }
    QCOMPARE(handSizes, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
}

// After each card played, the fan's places Tab stops on are those of the cards he still holds,
// every one of them, and the arrows frame only places holding a card, shown on the table.
void TableInputTest::tabAndArrowsSkipThePlacesPlayed() {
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
    PressKey(&table, Qt::Key_Return); // "D'accord"
    const GameState& state = table.engine().State;
    const auto fanRow = [&](const QWidget* widget) {
        for (int row = 1; row <= 8; ++row)
            if (table.Image[row] == widget) return row;
        return 0;
    };
    int turns = 0;
    while (table.isVisible()) {
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }));
        if (!table.isVisible()) break;
        const std::vector<int> held = HeldRows(state);
        const QString cards = QStringLiteral("%1 cards: ").arg(held.size());
        // The table active again after the boxes of the trick, its keys on the table.
        table.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        table.setFocus();
        std::set<int> tabbed;
        for (int press = 0; press < 60; ++press) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &table, Qt::Key_Tab);
            if (const int row = fanRow(QApplication::focusWidget()); row != 0) {
                QVERIFY2(state.HandTable[row][Human] != 0,
                         qPrintable(cards + QStringLiteral("Tab stopped on the empty place %1").arg(row)));
                tabbed.insert(row);
            }
        }
        QStringList tabbedRows, heldRows;
        for (const int row : tabbed)
            tabbedRows << QString::number(row);
        for (const int row : held)
            heldRows << QString::number(row);
        QVERIFY2(tabbed == std::set<int>(held.begin(), held.end()),
                 qPrintable(cards + QStringLiteral("Tab stopped on rows %1, the cards are at rows %2")
                                        .arg(tabbedRows.join(','), heldRows.join(','))));
        table.setFocus();
        for (std::size_t press = 0; press <= held.size(); ++press) {
            PressKey(&table, Qt::Key_Right);
            const int row = table.HandKeys().FramedRow();
            QVERIFY2(row != 0 && state.HandTable[row][Human] != 0 && table.Image[row]->Card() >= 0,
                     qPrintable(cards + QStringLiteral("the arrow framed the empty place %1").arg(row)));
        }
        const auto leftmost =
            std::find_if(held.begin(), held.end(), [&](int row) { return HumanMayPlay(state, row); });
        QVERIFY(leftmost != held.end());
        const int row = *leftmost;
        PressKey(&table, Qt::Key(Qt::Key_1 + (leftmost - held.begin())));
        QVERIFY(QTest::qWaitFor([&] { return state.HandTable[row][Human] == 0 || !table.isVisible(); }));
        ++turns;
    }
    QCOMPARE(turns, 8);
}

void TableInputTest::keysOutsideTheTurnSayWhy_data() {
    QTest::addColumn<int>("cards");   // cards in the human's hand
    QTest::addColumn<bool>("paused"); // pressed while the computers play
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    const QString notYourTurn = QStringLiteral("Ce n'est pas à vous de jouer.");
    const QString noCards = QStringLiteral("Vous n'avez pas de cartes en main.");
    for (const auto& [name, key] :
         std::initializer_list<std::pair<const char*, int>>{{"1", Qt::Key_1},
                                                            {"8", Qt::Key_8},
                                                            {"Entrée", Qt::Key_Return},
                                                            {"Espace", Qt::Key_Space},
                                                            {"←", Qt::Key_Left},
                                                            {"→", Qt::Key_Right}}) {
        QTest::addRow("%s with three cards", name) << 3 << false << key << notYourTurn;
        QTest::addRow("%s while the computers play", name) << 3 << true << key << notYourTurn;
        QTest::addRow("%s before any deal", name) << 0 << false << key << noCards;
    }
}

void TableInputTest::keysOutsideTheTurnSayWhy() {
    QFETCH(int, cards);
    QFETCH(bool, paused);
    QFETCH(int, key);
    QFETCH(QString, said);
    TableHarness harness(paused ? 1.0 : 0.0);
    harness.Start();
    TForm1& table = *harness.Table;
    table.Panel1->hide();
    table.setFocus();
    for (int row = 1; row <= cards; ++row)
        harness.State().HandTable[row * 2][Human] = row;
    if (paused) {
        QTimer::singleShot(50, &table, [&table, key] { PressKey(&table, Qt::Key(key)); });
        table.Pause();
    } else {
        PressKey(&table, Qt::Key(key));
    }
    QCOMPARE(StatusLine(table), said);
    QCOMPARE(table.HandKeys().FramedRow(), 0);
}

// Tab or a click puts the keyboard's focus on any card of the hand: the frame stands on it at once,
// and Enter plays or refuses that card, never the one the arrows framed before.
void TableInputTest::enterPlaysTheFramedCard() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    QVERIFY(QTest::qWaitForWindowActive(&table));
    PressKey(&table, Qt::Key_Return); // "D'accord"
    const GameState& state = table.engine().State;
    QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }));
    THandKeys& keys = table.HandKeys();
    QWidget* frame = table.findChild<QWidget*>(QStringLiteral("HandFocusFrame"));
    QVERIFY(frame);
    PressKey(&table, Qt::Key_Right);
    const int arrowed = keys.FramedRow();
    QVERIFY(arrowed != 0);
    QCOMPARE(QApplication::focusWidget(), table.Image[arrowed]);
    // Tab goes over every card, playable or not: each one it reaches is framed, the frame around it.
    const std::vector<int> held = HeldRows(state);
    for (const int row : held) {
        table.Image[row]->setFocus(Qt::TabFocusReason);
        QCOMPARE(keys.FramedRow(), row);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->geometry().contains(table.Image[row]->geometry()));
    }
    // The frame is not golden like the lesson's frame around the card it asks for: the player tells
    // the card he chose from the card he is asked for.
    const QImage look = frame->grab().toImage();
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x) {
            const QColor pixel = look.pixelColor(x, y);
            const bool golden = pixel.alpha() > 0 && pixel.red() > 0xc0 && pixel.green() > 0x90 &&
                                pixel.blue() < 0x80 && pixel.red() > pixel.blue() + 0x60;
            QVERIFY2(!golden, qPrintable(QStringLiteral("golden pixel at %1, %2").arg(x).arg(y)));
        }
    const int chosen = held.front() == arrowed ? held.back() : held.front();
    table.Image[chosen]->setFocus(Qt::TabFocusReason);
    PressKey(&table, Qt::Key_Return);
    if (HumanMayPlay(state, chosen)) {
        QVERIFY(QTest::qWaitFor([&] { return state.HandTable[chosen][Human] == 0; }));
        QVERIFY(state.HandTable[arrowed][Human] != 0);
    } else {
        QCOMPARE(table.News().TurnSign->RefusedRow(), chosen);
    }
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
    const std::optional<int> named = harness.Table->ChooseSuit(Pique);
    QCOMPARE(named, std::optional<int>(suit == Pique ? 0 : suit));
}

QTEST_MAIN(TableInputTest)
#include "TableInputTest.moc"
