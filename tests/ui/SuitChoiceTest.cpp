// The suit window of the second bidding round: the boxes under each X, and the real window
// reached through the table's ChooseSuit.
#include "TableHarness.h"
#include "Unit3.h"

#include "Cards.h"
#include "SuitChoice.h"

#include <QTest>

using namespace quorvane;

class SuitChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void boxesFollowTheXRanges_data();
    void boxesFollowTheXRanges();
    void aGapBeforeAnySuitClosesAsAPass();
    void theTurnedSuitKeepsTheWindowOpenUntilAnotherPress();
    void theTableShowsTheSymbolOfTheSuitNamed();
};

void SuitChoiceTest::boxesFollowTheXRanges_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("box"); // suit 1..4, 0 pass, -1 gap
    const std::pair<int, int> edges[] = {
        {0, Coeur},   {67, Coeur},   {68, Carreau}, {136, Carreau}, {137, -1}, {138, -1}, {139, Pique},
        {204, Pique}, {205, Trefle}, {271, Trefle}, {272, -1},      {274, -1}, {275, 0},  {349, 0}};
    for (const auto& [x, box] : edges)
        QTest::addRow("x=%d", x) << x << box;
}

void SuitChoiceTest::boxesFollowTheXRanges() {
    QFETCH(int, x);
    QFETCH(int, box);
    QCOMPARE(SuitBoxAt(x), box);
    SuitChoice choice;
    const SuitBoxPress press = PressSuitBox(choice, x, Trefle);
    const int named = box > 0 ? box : 0;
    QCOMPARE(choice.TrumpSuit, named);
    QCOMPARE(choice.TurnedCard, named > 0 ? 8 * (named - 1) + 1 : 0);
    QCOMPARE(press.SymbolPicture, named > 0 ? SuitSymbolPicture(named) : 0);
    QCOMPARE(press.Closes, named != Trefle);
}

void SuitChoiceTest::aGapBeforeAnySuitClosesAsAPass() {
    TableHarness harness;
    harness.Start();
    harness.Boxes.SuitPresses = {137};
    QCOMPARE(harness.Table->ChooseSuit(Coeur), 0);
    QCOMPARE(harness.Boxes.SuitPresses.size(), size_t(0));
}

void SuitChoiceTest::theTurnedSuitKeepsTheWindowOpenUntilAnotherPress() {
    TableHarness harness;
    harness.Start();
    harness.Table->ShowCard(quorvane::ImageId::Image13, 20); // the turned card
    int symbolWhileOpen = -1;
    // The first press is Pique, the turned suit: the window stays open and shows the symbol.
    harness.Boxes.SuitPresses = {150};
    QTimer::singleShot(0, harness.Table, [&] {
        QTRY_VERIFY(harness.Boxes.SuitPresses.empty());
        QVERIFY(qobject_cast<TForm3*>(OpenTableDialog()));
        symbolWhileOpen = harness.Table->Image[13]->Card();
        harness.Boxes.SuitPresses = {300};
    });
    QCOMPARE(harness.Table->ChooseSuit(Pique), 0);
    QCOMPARE(symbolWhileOpen, 34);
}

void SuitChoiceTest::theTableShowsTheSymbolOfTheSuitNamed() {
    TableHarness harness;
    harness.Start();
    harness.Boxes.SuitPresses = {100};
    QCOMPARE(harness.Table->ChooseSuit(Pique), Carreau);
    QCOMPARE(harness.Table->Image[13]->Card(), 35);
}

QTEST_MAIN(SuitChoiceTest)
#include "SuitChoiceTest.moc"
