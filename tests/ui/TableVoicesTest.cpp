// What the table tells in words, as a screen reader hears it from the table's status line: the
// keys that read the table on demand, even while a box asks, and the news as it happens (the turn,
// a refused card and its reason, the cards played, the trick's winner).
#include "TableHarness.h"

#include "access/CardWords.h"
#include "news/RefusalReasons.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "variants/VariantRules.h"

#include <QAccessible>
#include <QTest>

using namespace quorvane;

namespace {

// What the status line said, as a screen reader reads it.
QString StatusLine(TForm1& table) {
    return QAccessible::queryAccessibleInterface(table.News().Voices->Announcer)->text(QAccessible::Name);
}

QString Dealt(const GameState& state) {
    QStringList cards;
    for (int row = 1; row <= 8; ++row)
        if (state.DealCards[row][Human] != 0) cards << CardWords(state.DealCards[row][Human]);
    return cards.join(QStringLiteral(", "));
}

} // namespace

class TableVoicesTest : public QObject {
    Q_OBJECT
private slots:
    void keysReadWhileTheBidIsAsked();
    void newsIsToldAsItHappens();
};

void TableVoicesTest::keysReadWhileTheBidIsAsked() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    QStringList heard;
    QString hand, turned;
    bool boxActive = false;
    int target = 0;
    harness.Boxes.Reply = [&](const QString& text) {
        if (!text.endsWith(QStringLiteral(" Tu la prends cette carte?")) || !heard.isEmpty())
            return QStringLiteral("Oui");
        harness.Boxes.Answering = false; // the box waits while the keys read
        boxActive = QTest::qWaitForWindowActive(OpenTableDialog());
        for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
            PressKey(OpenTableDialog(), key);
            heard << StatusLine(table);
        }
        harness.Boxes.Answering = true;
        hand = Dealt(harness.State());
        turned = CardWords(harness.State().TurnedCard);
        target = harness.State().TargetPoints;
        return BoxAnswerer::CloseTable;
    };
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !heard.isEmpty() || !table.isVisible(); }, 60000));
    const QString expected[] = {
        QStringLiteral("Votre main : %1.").arg(hand),
        QStringLiteral("Aucune carte sur le pli."),
        QStringLiteral("Pas encore de dernier pli."),
        QStringLiteral(
            "Scores : M° BRUN 0, CESAR 0, MARIUS 0, PANISSE 0. Personne en tête. Partie en %1 points.")
            .arg(target),
        QStringLiteral("Carte retournée : %1.").arg(turned),
    };
    QVERIFY(boxActive);
    QCOMPARE(heard.size(), 5);
    for (int key = 0; key < 5; ++key)
        QCOMPARE(heard[key], expected[key]);
}

void TableVoicesTest::newsIsToldAsItHappens() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    QStringList told;
    connect(table.News().Voices->Announcer, &TAnnouncer::Told, &table,
            [&told](const QString& words) { told << words; });
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    const GameState& state = harness.State();
    // Two turns of the player: a refused card told with its reason, the trick's cards and winner.
    for (int turn = 0; turn < 2; ++turn) {
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }, 60000));
        QCOMPARE(StatusLine(table), QStringLiteral("À vous de jouer"));
        for (int row = 1; row <= 8; ++row)
            if (state.HandTable[row][Human] != 0 && !HumanMayPlay(state, row)) {
                const QString reason = RefusalText(VariantHumanRefusal(state, row), state);
                PressKey(&table, PlaceKey(state, row));
                QCOMPARE(StatusLine(table), CardWords(state.CardPicture[state.HandTable[row][Human]]) +
                                                QStringLiteral(" refusé. ") + reason);
                break;
            }
        PressKey(&table, Qt::Key_Right);
        PressKey(&table, Qt::Key_Return);
    }
    QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }, 60000));
    const QString winner = QStringLiteral("Pli pour ");
    QVERIFY2(
        std::any_of(told.begin(), told.end(), [&](const QString& news) { return news.startsWith(winner); }),
        qPrintable(told.join(QStringLiteral(" | "))));
    for (int seat = 2; seat <= SeatCount; ++seat) {
        const QString name = QString::fromStdString(ComputerName(seat)) + QStringLiteral(" : ");
        QVERIFY2(
            std::any_of(told.begin(), told.end(), [&](const QString& news) { return news.startsWith(name); }),
            qPrintable(name));
    }
}

QTEST_MAIN(TableVoicesTest)
#include "TableVoicesTest.moc"
