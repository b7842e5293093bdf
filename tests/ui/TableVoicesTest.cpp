// What the table tells in words, as a screen reader hears it from the table's status line: the
// keys that read the table on demand, even while a box asks, and the news as it happens (the turn,
// a refused card and its reason, the cards played, the trick's winner); the card pictures' names,
// which change only with their cards; where the keyboard's focus stands as the cards move.
#include "VoicedTable.h"

#include "access/CardWords.h"
#include "news/RefusalReasons.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "variants/VariantRules.h"

#include <QApplication>
#include <QRegularExpression>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace quorvane;

namespace {

QString Dealt(const GameState& state) {
    QStringList cards;
    for (int row = 1; row <= 8; ++row)
        if (state.DealCards[row][Human] != 0) cards << CardWords(state.DealCards[row][Human]);
    return cards.join(QStringLiteral(", "));
}

// Every change of a card picture's name that reaches the screen reader, as "Image9=CESAR : Dix de
// Trèfle", while it is alive.
class NameChangesHeard {
public:
    NameChangesHeard() {
        heard_ = &Heard;
        // The screen reader is there: the table's widgets send it their changes.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(&NameChangesHeard::Hear);
    }
    ~NameChangesHeard() {
        QAccessible::installUpdateHandler(nullptr);
        heard_ = nullptr;
    }
    NameChangesHeard(const NameChangesHeard&) = delete;
    NameChangesHeard& operator=(const NameChangesHeard&) = delete;

    QStringList Heard;

private:
    static void Hear(QAccessibleEvent* event) {
        auto* picture = qobject_cast<TImage*>(event->object());
        if (event->type() == QAccessible::NameChanged && picture && heard_)
            *heard_ << picture->objectName() + QLatin1Char('=') + picture->accessibleName();
    }
    static inline QStringList* heard_ = nullptr;
};

// The widget with the keyboard's focus, as "Image2=As de Coeur" for a card.
QString Focused() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return QStringLiteral("nothing");
    return focus->accessibleName().isEmpty()
               ? focus->objectName()
               : focus->objectName() + QLatin1Char('=') + focus->accessibleName();
}

} // namespace

class TableVoicesTest : public QObject {
    Q_OBJECT
private slots:
    void keysReadWhileTheBidIsAsked();
    void newsIsToldAsItHappens();
    void cardNamesChangeOnlyWithTheirCards();
    void focusAsTheCardsMove();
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
                const QString reason = RefusalText(RulesOf(state).HumanRefusal(state, row), state);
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

// One trick, from the player's card to his next turn: a picture's name reaches the screen reader
// only when its card changes, each change once.
void TableVoicesTest::cardNamesChangeOnlyWithTheirCards() {
    VoicedTable table(GameVariant::Individual);
    QVERIFY(table.StartMatch());
    const NameChangesHeard changes;
    table.PlayFirstAccepted();
    QVERIFY(table.WaitForTurn());
    const QStringList expected = {QStringLiteral("Image9=M° BRUN : Sept de Trèfle"),
                                  QStringLiteral("Image1="),
                                  QStringLiteral("Image10=CESAR : Sept de Carreau"),
                                  QStringLiteral("Image11=MARIUS : Sept de Pique"),
                                  QStringLiteral("Image12=PANISSE : Huit de Trèfle"),
                                  QStringLiteral("Image9="),
                                  QStringLiteral("Image10="),
                                  QStringLiteral("Image11="),
                                  QStringLiteral("Image12="),
                                  QStringLiteral("Image12=PANISSE : Sept de Coeur")};
    QCOMPARE(changes.Heard, expected);
    // The places left empty (the card played from the hand, the trick's places not played yet) are
    // out of the screen reader's list; the cards still held and the one in the trick are in it.
    const auto listed = [&](int image) {
        return !QAccessible::queryAccessibleInterface(table.Table().Image[image])->state().invisible;
    };
    QVERIFY(!listed(1));
    QVERIFY(!listed(9) && !listed(10) && !listed(11));
    QVERIFY(listed(2) && listed(12));
}

// Where the keyboard's focus stands for a player who plays with the keys: in his name before the
// match, on the card the arrows frame, back on the table once the card is played (never on its
// empty place, nor on a card of the trick), and on a playable card of his hand at his next turn.
void TableVoicesTest::focusAsTheCardsMove() {
    QStringList focused; // where the focus went, as long as the table lives
    VoicedTable table(GameVariant::Individual);
    table.Table().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.Table()));
    QCOMPARE(Focused(), QStringLiteral("Edit10=Votre nom"));
    QVERIFY(table.StartMatch());
    connect(qApp, &QApplication::focusChanged, &table.Table(), [&] { focused << Focused(); });
    PressKey(&table.Table(), Qt::Key_Right);
    QCOMPARE(Focused(), QStringLiteral("Image1=Sept de Trèfle"));
    PressKey(&table.Table(), Qt::Key_Return);
    QCOMPARE(Focused(), QStringLiteral("Form1"));
    QVERIFY(table.WaitForTurn());
    QCOMPARE(Focused(), QStringLiteral("Image2=As de Coeur"));
    // Meanwhile the focus stood on no card of the trick and no empty place of the hand.
    const QRegularExpression handCard(QStringLiteral("^Image[1-8]=.+"));
    for (const QString& stand : focused)
        QVERIFY2(!stand.startsWith(QStringLiteral("Image")) || handCard.match(stand).hasMatch(),
                 qPrintable(stand));
}

QTEST_MAIN(TableVoicesTest)
#include "TableVoicesTest.moc"
