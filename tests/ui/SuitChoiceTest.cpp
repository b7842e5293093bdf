// The suit window of the second bidding round: the boxes under each X, and the real window
// reached through the table's ChooseSuit.
#include "ModalAnswers.h"
#include "TableHarness.h"
#include "Unit3.h"
#include "pictures/Drawing.h"

#include "Cards.h"
#include "SuitChoice.h"

#include <QLabel>
#include <QTest>

#include <cmath>

using namespace quorvane;

class SuitChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void boxesFollowTheXRanges_data();
    void boxesFollowTheXRanges();
    void aGapBeforeAnySuitClosesAsAPass();
    void theTurnedSuitKeepsTheWindowOpenUntilAnotherPress_data();
    void theTurnedSuitKeepsTheWindowOpenUntilAnotherPress();
    void onlyTheTurnedSuitIsGreyedAndEveryBoxShowsItsKey();
    void theTableShowsTheSymbolOfTheSuitNamed();
};

// Each box's edges, and the cells just past them: Coeur 0..67, Carreau 68..136, a gap at 137..138,
// Pique 139..204, Trefle 205..271, a gap at 272..274, and pass from 275 to 349.
void SuitChoiceTest::boxesFollowTheXRanges_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("box"); // suit 1..4, 0 pass, -1 gap
    const std::pair<int, int> edges[] = {
        {0, Coeur},   {67, Coeur},   {68, Carreau}, {136, Carreau}, {137, -1}, {138, -1}, {139, Pique},
        {204, Pique}, {205, Trefle}, {271, Trefle}, {272, -1},      {274, -1}, {275, 0},  {349, 0}};
    for (const auto& [x, box] : edges)
        QTest::addRow("x=%d", x) << x << box;
}

// Each press is made with Trefle as the refused suit. A named suit sets TrumpSuit, and TurnedCard
// becomes 8 × (suit − 1) + 1, so suit 2 gives 9. A gap or the pass box leaves both at 0 and the
// picture at 0. Only a press on Trefle keeps the window open.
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

// x = 137 is the first gap cell. It closes like a pass, so ChooseSuit returns 0 and the single
// queued press is used up.
void SuitChoiceTest::aGapBeforeAnySuitClosesAsAPass() {
    TableHarness harness;
    harness.Start();
    harness.Boxes.SuitPresses = {137};
    QCOMPARE(harness.Table->ChooseSuit(Coeur), 0);
    QCOMPARE(harness.Boxes.SuitPresses.size(), size_t(0));
}

void SuitChoiceTest::theTurnedSuitKeepsTheWindowOpenUntilAnotherPress_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("key P") << true;
}

// Answering is off, so the harness leaves the window to the timer. The timer makes the first press
// itself, checks that the window stays open, then turns answering back on with a press at 300, the
// pass box, which makes ChooseSuit return 0.
void SuitChoiceTest::theTurnedSuitKeepsTheWindowOpenUntilAnotherPress() {
    QFETCH(bool, byKey);
    TableHarness harness;
    harness.Start();
    harness.Table->ShowCard(quorvane::ImageId::Image13, 20); // the turned card
    int symbolWhileOpen = -1;
    QString reason;
    bool reasonShownAtFirst = true;
    // The first press is Pique, the turned suit: the window stays open, shows the symbol and says
    // why Pique cannot be named.
    harness.Boxes.Answering = false;
    QTimer::singleShot(0, harness.Table, [&] {
        TForm3* window = nullptr;
        QTRY_VERIFY((window = qobject_cast<TForm3*>(OpenTableDialog())) && window->isVisible());
        reasonShownAtFirst = window->Refusal->isVisible();
        if (byKey)
            PressKey(window, Qt::Key_P);
        else
            ClickSuitWindow(window, 150);
        QVERIFY(window->isVisible());
        symbolWhileOpen = harness.Table->Image[13]->Card();
        if (window->Refusal->isVisible()) reason = window->Refusal->text();
        harness.Boxes.Answering = true;
        harness.Boxes.SuitPresses = {300};
    });
    QCOMPARE(harness.Table->ChooseSuit(Pique), 0);
    QCOMPARE(symbolWhileOpen, 34);
    // The refusal's words appear only after the refused press, not when the window opens.
    QVERIFY(!reasonShownAtFirst);
    QCOMPARE(reason,
             QStringLiteral("Pique a été refusé au premier tour : choisissez une autre couleur ou passez."));
}

// Only Carreau is refused in the second picture, so its box ground alone may differ from the first
// picture's. The symbol's greyness is judged only for Coeur and Carreau. For the key, more than 4
// of the 11 × 14 corner pixels must be dark.
void SuitChoiceTest::onlyTheTurnedSuitIsGreyedAndEveryBoxShowsItsKey() {
    // The middle of each box's symbol, and the corner where its key is written.
    const QImage offered = DrawSuitChoicePicture(1, 0);
    const QImage refused = DrawSuitChoicePicture(1, Carreau);
    const auto grey = [](QColor colour) {
        return std::abs(colour.red() - colour.green()) < 8 && std::abs(colour.green() - colour.blue()) < 8;
    };
    for (int suit = Coeur; suit <= Trefle; ++suit) {
        const auto [left, right] = SuitBoxSpan[suit];
        const QPoint symbol((left + right) / 2, 36);
        // Pique and Trefle are black, so greyness is judged on the box's ground beside the symbol.
        const QPoint ground(left + 6, 60);
        QCOMPARE(refused.pixelColor(ground) != offered.pixelColor(ground), suit == Carreau);
        if (suit == Coeur || suit == Carreau) QCOMPARE(grey(refused.pixelColor(symbol)), suit == Carreau);
        // The key's letter darkens the corner of the box.
        int ink = 0;
        for (int x = left + 5; x < left + 16; ++x)
            for (int y = 4; y < 18; ++y)
                ink += offered.pixelColor(x, y).lightness() < 128;
        QVERIFY2(ink > 4, qPrintable(QStringLiteral("no key written on box %1").arg(suit)));
    }
}

// x = 100 falls in Carreau's box, 68..136. Carreau is not the refused Pique, so the window closes,
// ChooseSuit returns Carreau, and place 13 shows a picture for it.
void SuitChoiceTest::theTableShowsTheSymbolOfTheSuitNamed() {
    TableHarness harness;
    harness.Start();
    harness.Boxes.SuitPresses = {100};
    QCOMPARE(harness.Table->ChooseSuit(Pique), Carreau);
    QCOMPARE(harness.Table->Image[13]->Card(), 35);
}

QTEST_MAIN(SuitChoiceTest)
#include "SuitChoiceTest.moc"
