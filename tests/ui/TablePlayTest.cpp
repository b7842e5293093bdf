// A deal played on the real table through clicks on the hand pictures, and the ways the table
// ends: closing during a box, the end of the program asked by the engine.
#include "TableHarness.h"

#include "Cards.h"
#include "TrickPlay.h"

#include <QTest>

using namespace quorvane;

class TablePlayTest : public QObject {
    Q_OBJECT
private slots:
    void clickBeforeTheGameIsRefused();
    void dealPlayedThroughClicks_data();
    void dealPlayedThroughClicks();
    void closingDuringTheFirstBoxStopsTheGame();
    void endProgramClosesOnceTheEngineReturned();
};

namespace {

// The first row 1..8 of the human's hand that may be played now, or 0.
int LegalRow(const GameState& state) {
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] != 0 && HumanMayPlay(state, row)) return row;
    return 0;
}

// A row still holding a card that may not be played now, or 0.
int IllegalRow(const GameState& state) {
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] != 0 && !HumanMayPlay(state, row)) return row;
    return 0;
}

// A row whose card was already played, or 0.
int EmptyRow(const GameState& state) {
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] == 0) return row;
    return 0;
}

bool HandEmpty(const GameState& state) {
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] != 0) return false;
    return true;
}

} // namespace

void TablePlayTest::clickBeforeTheGameIsRefused() {
    TableHarness harness;
    harness.Start();
    QTest::mouseClick(harness.Table->Image[1], Qt::LeftButton);
    QCOMPARE(harness.State().CardIndex, 0);
    QVERIFY(!harness.Table->engine().WaitsForHuman());
    QVERIFY(harness.Table->Panel1->isVisible());
}

void TablePlayTest::dealPlayedThroughClicks_data() {
    QTest::addColumn<bool>("animation");
    QTest::newRow("cards fly") << true;
    QTest::newRow("cards jump") << false;
}

void TablePlayTest::dealPlayedThroughClicks() {
    QFETCH(bool, animation);
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.AddOrderedDeal();
    harness.Start();
    harness.Table->CheckBox2->setChecked(animation);

    // Every box gets "Oui" (the human takes); each acknowledged trick shows the human's card in
    // the centre; once the hand is over, the table is closed at the first box of the next deal.
    int tricks = 0;
    std::vector<int> centreCards;
    harness.Boxes.Reply = [&](const QString& text) {
        if (tricks == 8) return BoxAnswerer::CloseTable;
        if (text == QStringLiteral("Validez cette main")) {
            ++tricks;
            centreCards.push_back(harness.Table->Image[9]->Card());
        }
        return QStringLiteral("Oui");
    };
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);

    std::vector<int> played;
    int refused = 0;
    while (harness.Table->isVisible()) {
        QVERIFY2(QTest::qWaitFor(
                     [&] { return harness.Table->engine().WaitsForHuman() || !harness.Table->isVisible(); }),
                 "the table neither waits for a card nor closed");
        if (!harness.Table->isVisible()) break;
        const GameState& state = harness.State();
        const GameState before = state;
        for (const int row : {IllegalRow(state), EmptyRow(state)}) {
            if (row == 0) continue;
            QTest::mouseClick(harness.Table->Image[row], Qt::LeftButton);
            QCOMPARE(state.HandTable, before.HandTable);
            QCOMPARE(state.CardIndex, before.CardIndex);
            QVERIFY(harness.Table->engine().WaitsForHuman());
            ++refused;
        }
        const int row = LegalRow(state);
        QVERIFY(row != 0);
        played.push_back(state.CardPicture[state.HandTable[row][Human]]);
        QTest::mouseClick(harness.Table->Image[row], Qt::LeftButton);
        QVERIFY(
            QTest::qWaitFor([&] { return state.HandTable[row][Human] == 0 || !harness.Table->isVisible(); }));
        QVERIFY(played.size() <= 8);
    }

    QCOMPARE(tricks, 8);
    QCOMPARE(int(played.size()), 8);
    QVERIFY(refused > 0);
    // The card the human clicked is the one on the table when the trick is acknowledged.
    QCOMPARE(centreCards, played);
    // The hand was scored: the 152 card points, the last trick's 10 and any declarations, some of
    // them maybe held in suspense.
    const GameState& state = harness.State();
    int scores = state.DisputedPoints;
    for (int seat = 1; seat <= SeatCount; ++seat)
        scores += state.MatchScore[seat];
    QVERIFY2(scores >= 162, qPrintable(QString::number(scores)));
    QVERIFY(harness.Table->ET[10]->text().startsWith(QStringLiteral(" 1 - SCORE de M° BRUN")));
    // The next deal was under way when the table closed: nothing runs any more.
    QVERIFY(!HandEmpty(state) || state.TrickNumber != 9);
    QVERIFY(!harness.Table->engine().WaitsForHuman());
    QVERIFY(!harness.Table->Timer1->isActive());
    QTest::qWait(20);
    QVERIFY(!harness.Table->isVisible());
}

void TablePlayTest::closingDuringTheFirstBoxStopsTheGame() {
    // The start button asks nothing (the animation is told in the status line): the first box is
    // the first question of the bidding, once the first five cards are dealt.
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.AddOrderedDeal();
    harness.Start();
    QStringList seen;
    harness.Boxes.Reply = [&seen](const QString& text) {
        seen << text;
        return BoxAnswerer::CloseTable;
    };
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
    QVERIFY(!harness.Table->isVisible());
    QCOMPARE(seen, QStringList{QStringLiteral("M° BRUN Tu la prends cette carte?")});
    QVERIFY(HandEmpty(harness.State())); // the deal was not completed
    QVERIFY(!harness.Table->engine().WaitsForHuman());
    QVERIFY2(harness.Random.HasDealLeft(), "nothing was dealt after the table closed");
    // A click that reaches the closed table does nothing.
    const int cardIndex = harness.State().CardIndex;
    QTest::mouseClick(harness.Table->Image[1], Qt::LeftButton);
    QCOMPARE(harness.State().CardIndex, cardIndex);
}

void TablePlayTest::endProgramClosesOnceTheEngineReturned() {
    TableHarness harness;
    harness.Start();
    harness.Table->EndProgram();
    QVERIFY(harness.Table->isVisible());
    QTRY_VERIFY(!harness.Table->isVisible());
}

QTEST_MAIN(TablePlayTest)
#include "TablePlayTest.moc"
