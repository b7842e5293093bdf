// A whole match played on the real window the way the program runs it: the table built as at the
// program's start, the options panel filled in, every box answered with the mouse, the cards
// played by clicks on the hand pictures, until a player wins and "Non" to the replay question
// ends the program's message loop.
#include "ModalAnswers.h"
#include "Unit1.h"
#include "Unit3.h"
#include "pictures/CardPictures.h"

#include "Cards.h"
#include "TrickPlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

using namespace quorvane;

namespace {

const QString TakeQuestion = QStringLiteral("LOLA Tu la prends cette carte?");
const QString ReplayQuestion = QStringLiteral(" On s'en fait une autre ?->");
const QString TrickEnd = QStringLiteral("Validez cette main");

// Deal codes in the order the shuffle draws them: draws 1-5 are seat 1's first cards, 6-8 its
// three others, then seats 2, 3 and 4 the same way; draw 32 is the turned card.
// Hand 1: the turned Trefle 7 tempts nobody (each computer player holds one good Trefle); the
// human passes, then names Coeur in the suit window holding its jack, nine and ten. CESAR holds
// the Coeur ace, king and queen (a belote).
constexpr DrawOrder HumanNamesCoeur = {4, 6,  1,  24, 9,  5,  31, 23, 16, 10, 18, 26, 14, 2,  3,  19,
                                       7, 12, 17, 27, 15, 21, 28, 11, 8,  22, 20, 29, 13, 25, 30, 32};
// Hand 2: CESAR opens; nobody holds a good Pique but the human, who takes the turned Pique 7 and
// so holds all eight trumps: he wins every trick.
constexpr DrawOrder HumanHoldsEveryTrump = {20, 22, 17, 21, 18, 19, 23, 8,  1,  9,  25, 2,  10, 26, 3,  11,
                                            4,  12, 28, 5,  13, 29, 6,  14, 27, 30, 7,  15, 31, 16, 32, 24};

// Plays the human's part in the table's modal windows with the mouse: presses the button a
// reply names, or the suit window at the next X.
class Player : public QObject {
public:
    Player(std::function<QString(const QString&)> reply, std::deque<int> suitPresses)
        : reply_(std::move(reply)), suitPresses_(std::move(suitPresses)) {
        connect(&timer_, &QTimer::timeout, this, &Player::Tick);
        timer_.start(1);
    }

    QStringList Boxes; // the boxes answered, in order
    int SuitWindows = 0;

private:
    void Tick() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* table = qobject_cast<TForm1*>(window); table && CloseWinningHand(*table)) return;
        QWidget* modal = ShownModalWindow();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Boxes << box->text();
            const QString reply = reply_(box->text());
            if (!ClickBoxButton(box, reply))
                qFatal("no button %s in the box \"%s\"", qPrintable(reply), qPrintable(box->text()));
        } else if (auto* window = qobject_cast<TForm3*>(modal)) {
            ++SuitWindows;
            ClickSuitWindow(window, TakeSuitPress(suitPresses_));
        }
    }

    std::function<QString(const QString&)> reply_;
    std::deque<int> suitPresses_;
    QTimer timer_;
};

// The first row 1..8 whose card the rules let the human play now, or 0.
int FirstLegalRow(const GameState& state) {
    for (int row = 1; row <= 8; ++row)
        if (HumanMayPlay(state, row)) return row;
    return 0;
}

// The human's turn: the pictures are clicked from left to right until one click is taken.
// Returns the row played, 0 when no click was taken.
int ClickFirstAcceptedPicture(TForm1& table) {
    const GameState& state = table.engine().State;
    for (int row = 1; row <= 8; ++row) {
        const CardTable before = state.HandTable;
        QTest::mouseClick(table.Image[row], Qt::LeftButton);
        if (!table.engine().WaitsForHuman() || state.HandTable != before) return row;
    }
    return 0;
}

// The number at the end of a score line.
int ScoreOf(const QLabel* line) {
    return line->text().section(QLatin1Char('='), -1).trimmed().toInt();
}

} // namespace

class TableMatchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void matchPlayedThroughTheWindow();

private:
    void PlayMatch(TForm1& table, int& cardsPlayed);
};

void TableMatchTest::initTestCase() {
    // As the program's entry sets the application up.
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TableMatchTest::PlayMatch(TForm1& table, int& cardsPlayed) {
    const GameState& state = table.engine().State;
    QVERIFY(QTest::qWaitFor([&] { return table.Panel1->isVisible(); }, 5000));
    TypeInto(table.Edit10, QStringLiteral("lola"));
    QCOMPARE(table.Edit10->text(), QStringLiteral("LOLA"));
    TypeInto(table.Edit11, QStringLiteral("200"));
    QCOMPARE(table.Edit1->text(), QStringLiteral("200"));
    QCOMPARE(state.TargetPoints, 200);
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QVERIFY(!table.Panel1->isVisible());

    while (!table.engine().Ended()) {
        QVERIFY2(
            QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || table.engine().Ended(); }, 10000),
            "the table neither waits for a card nor ended");
        if (table.engine().Ended()) break;
        const int legal = FirstLegalRow(state);
        QVERIFY(legal != 0);
        QCOMPARE(ClickFirstAcceptedPicture(table), legal);
        ++cardsPlayed;
    }
    QVERIFY(QTest::qWaitFor([&] { return !table.isVisible(); }, 5000));
}

void TableMatchTest::matchPlayedThroughTheWindow() {
    // The spare third deal must never be dealt: the match ends with the second hand.
    ScriptedRandom random({HumanNamesCoeur, HumanHoldsEveryTrump, HumanNamesCoeur});
    TCardPictures cards;
    QVERIFY(cards.Load());
    TForm1 table(random, cards, TableSettings{.WaitScale = 0, .RememberSize = false});

    int takeQuestions = 0;
    Player player(
        [&](const QString& text) {
            if (text == TakeQuestion) return QString::fromLatin1(++takeQuestions == 1 ? "Non" : "Oui");
            if (text == ReplayQuestion) return QStringLiteral("Non");
            return QStringLiteral("Oui");
        },
        {30}); // the Coeur box

    int cardsPlayed = 0;
    QTimer::singleShot(0, &table, [&] {
        PlayMatch(table, cardsPlayed);
        // A failed check leaves the game where it was: closing the table ends the message loop.
        if (table.isVisible()) table.close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
    watchdog.start(120000);
    table.show();
    table.activateWindow();
    const int exitCode = QApplication::exec();
    watchdog.stop();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(exitCode, 0);

    // The program ended after "Non": the window is closed, nothing runs, nothing more was dealt.
    QVERIFY(!table.isVisible());
    QVERIFY(table.engine().Ended());
    QVERIFY(!table.engine().WaitsForHuman());
    QVERIFY(!table.Timer1->isActive());
    QVERIFY(random.HasDealLeft());

    QCOMPARE(takeQuestions, 2);
    QCOMPARE(player.SuitWindows, 1);
    QCOMPARE(cardsPlayed, 16);
    QCOMPARE(player.Boxes.count(TrickEnd), 16);
    QCOMPARE(player.Boxes.count(QStringLiteral("Animation activée.")), 0); // told in the status line
    QCOMPARE(player.Boxes.last(), ReplayQuestion);
    QCOMPARE(player.Boxes.filter(QStringLiteral("prend à")), QStringList());

    const QStringList scoreLines = {table.ET[10]->text(), table.ET[11]->text(), table.ET[12]->text(),
                                    table.ET[13]->text()};
    // Hand 1: the human takes 124; CESAR, who wins no trick, only his belote (his carré of kings
    // is lost). Hand 2: every trick, the 88 for three players without a trick, belote, cent and
    // tierce: 152 + 88 + 20 + 120.
    QCOMPARE(scoreLines, (QStringList{" 1 - SCORE de LOLA = 504", " 2 - SCORE de CESAR = 20",
                                      " 3 - SCORE de MARIUS = 70", " 4 - SCORE de PANISSE = 48"}));
    QCOMPARE(table.ET[14]->text(), QStringLiteral("LE JOUEUR 1 EST LE MEILLEUR"));
    // The winner reached the target and is ahead of every other player.
    const int winner = table.ET[14]->text().at(10).digitValue();
    QVERIFY(ScoreOf(table.ET[9 + winner]) >= 200);
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (seat != winner) QVERIFY(ScoreOf(table.ET[9 + seat]) < ScoreOf(table.ET[9 + winner]));
}

QTEST_MAIN(TableMatchTest)
#include "TableMatchTest.moc"
