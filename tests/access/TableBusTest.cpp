// The table as a screen reader reads it through the desktop's accessibility bus: the player's cards
// named and focusable at his first bid and during play, the focus following the arrow keys, the
// turn told on the status line, no card the player may not see named anywhere, and in teams and at
// the coinche the displays of the variant (the teams' scores, the partner, the contract, the last
// hand's account) read as labels by their names.
#include "TableHarness.h"

#include "access/CardWords.h"
#include "input/KeyboardPlay.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "Cards.h"
#include "TrickPlay.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace quorvane;

namespace {

// An object of the table as the bus shows it.
struct Heard {
    QString Role, Name, Description;
    bool Focusable = false, Focused = false, Showing = false;
};

// Every object of this program, read by the reader script from the bus while the table waits.
std::vector<Heard> ReadThroughTheBus() {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(READ_TABLE_SCRIPT), QString::number(QCoreApplication::applicationPid())});
    // The table answers the reader's questions from its event loop: the wait keeps it running.
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 90000)) {
        reader.kill();
        qFatal("the reader did not finish");
    }
    if (reader.exitCode() != 0) qFatal("the reader failed: %s", reader.readAllStandardError().constData());
    std::vector<Heard> objects;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 4) continue;
        const QStringList states = fields[3].split(QLatin1Char(','));
        objects.push_back({fields[0], fields[1], fields[2], states.contains(QStringLiteral("focusable")),
                           states.contains(QStringLiteral("focused")),
                           states.contains(QStringLiteral("showing"))});
    }
    return objects;
}

// The names of the five cards the human was dealt first, before the deal is completed.
QSet<QString> DealtNames(const GameState& state) {
    QSet<QString> names;
    for (int row = 1; row <= 8; ++row)
        if (state.DealCards[row][Human] != 0) names << CardWords(state.DealCards[row][Human]);
    return names;
}

// The names of the human's cards in his hand now, once the deal is completed.
QSet<QString> HandNames(const GameState& state) {
    QSet<QString> names;
    for (int row = 1; row <= 8; ++row)
        if (state.HandTable[row][Human] != 0)
            names << CardWords(state.CardPicture[state.HandTable[row][Human]]);
    return names;
}

const QRegularExpression
    CardName(QStringLiteral("(As|Roi|Dame|Valet|Dix|Neuf|Huit|Sept) de (Coeur|Carreau|Pique|Trèfle)"));

// Checks that the objects name no card but the `seen` ones, and at most 13 of them.
void CheckOnlySeenCardsNamed(const std::vector<Heard>& objects, const QSet<QString>& seen) {
    int named = 0;
    for (const Heard& object : objects) {
        if (object.Role == QStringLiteral("status bar")) continue; // the last thing told, not a card
        for (const QString& text : {object.Name, object.Description}) {
            auto matches = CardName.globalMatch(text);
            bool counted = false;
            while (matches.hasNext()) {
                const QString card = matches.next().captured(0);
                QVERIFY2(seen.contains(card), qPrintable(QStringLiteral("a hidden card is told: ") + text));
                if (!counted) ++named;
                counted = true;
            }
        }
    }
    QVERIFY2(named <= 13, qPrintable(QStringLiteral("%1 objects name a card").arg(named)));
}

std::vector<Heard> Hand(const std::vector<Heard>& objects) {
    std::vector<Heard> cards;
    for (const Heard& object : objects)
        if (object.Role == QStringLiteral("list item") && !object.Name.isEmpty()) cards.push_back(object);
    return cards;
}

// The names of the labels that show.
QStringList LabelsShown(const std::vector<Heard>& objects) {
    QStringList names;
    for (const Heard& object : objects)
        if (object.Role == QStringLiteral("label") && object.Showing && !object.Name.isEmpty())
            names << object.Name;
    return names;
}

} // namespace

class TableBusTest : public QObject {
    Q_OBJECT
private slots:
    void handIsReadAtTheFirstBid();
    void focusFollowsTheArrowsDuringPlay();
    void variantDisplaysAreReadAsLabels_data();
    void variantDisplaysAreReadAsLabels();
};

void TableBusTest::handIsReadAtTheFirstBid() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    bool read = false;
    std::vector<Heard> objects;
    QSet<QString> hand;
    QString turned;
    harness.Boxes.Reply = [&](const QString& text) {
        if (read || !text.endsWith(QStringLiteral(" Tu la prends cette carte?")))
            return QStringLiteral("Oui");
        read = true;
        harness.Boxes.Answering = false; // the box waits while the bus is read
        objects = ReadThroughTheBus();
        harness.Boxes.Answering = true;
        hand = DealtNames(harness.State());
        turned = CardWords(harness.State().TurnedCard);
        return BoxAnswerer::CloseTable;
    };
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return read || !table.isVisible(); }, 120000));
    QVERIFY(read);
    QCOMPARE(hand.size(), 5);
    QSet<QString> heard;
    for (const Heard& card : Hand(objects)) {
        heard << card.Name;
        QVERIFY2(card.Focusable, qPrintable(card.Name));
    }
    QCOMPARE(heard, hand);
    CheckOnlySeenCardsNamed(objects, hand + QSet<QString>{turned});
    bool turnedTold = false;
    for (const Heard& object : objects)
        turnedTold |= object.Name == QStringLiteral("Carte retournée : ") + turned;
    QVERIFY(turnedTold);
}

void TableBusTest::focusFollowsTheArrowsDuringPlay() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }, 60000));
    const GameState& state = harness.State();
    const RowList accepted = AcceptedRows(state);
    const std::vector<int> rows(accepted.begin(), accepted.end());
    // Each arrow takes the focus to the next playable card, which the reader hears with its state.
    for (std::size_t step = 0; step < std::min<std::size_t>(rows.size(), 2); ++step) {
        PressKey(&table, Qt::Key_Right);
        const int row = table.HandKeys().FramedRow();
        QCOMPARE(row, rows[step]);
        const std::vector<Heard> objects = ReadThroughTheBus();
        std::vector<Heard> focused;
        for (const Heard& object : objects)
            if (object.Focused) focused.push_back(object);
        QCOMPARE(focused.size(), std::size_t{1});
        QCOMPARE(focused.front().Name, CardWords(state.CardPicture[state.HandTable[row][Human]]));
        QCOMPARE(focused.front().Description, QStringLiteral("jouable"));
        QSet<QString> seen = HandNames(state);
        for (int seat = 1; seat <= SeatCount; ++seat)
            seen << CardWords(table.Image[8 + seat]->Card());
        seen << CardWords(table.Image[13]->Card());
        CheckOnlySeenCardsNamed(objects, seen);
        bool turnTold = false;
        for (const Heard& object : objects)
            turnTold |= object.Role == QStringLiteral("status bar") &&
                        object.Name == QStringLiteral("À vous de jouer");
        QVERIFY(turnTold);
    }
}

void TableBusTest::variantDisplaysAreReadAsLabels_data() {
    QTest::addColumn<GameVariant>("variant");
    QTest::addColumn<QStringList>("atTheFirstTurn");
    QTest::addColumn<QString>("handAccount");
    // The deal in order 1..32; the player takes, or passes every call of the coinche, and plays the
    // first card he may each time.
    QTest::newRow("teams")
        << GameVariant::Teams
        << QStringList{QStringLiteral("Score des équipes : Vous et MARIUS 0, CESAR et PANISSE 0"),
                       QStringLiteral("Votre partenaire : MARIUS")}
        << QStringLiteral("Donne n° 1 : M° BRUN a pris à Trefle. M° BRUN et MARIUS sont DEDANS : "
                          "CESAR et PANISSE marquent 402 points. M° BRUN et MARIUS : gain 0, total "
                          "0. CESAR et PANISSE : gain +402, total 402.");
    QTest::newRow("coinche")
        << GameVariant::Coinche
        << QStringList{QStringLiteral("Score des équipes : Vous et MARIUS 0, CESAR et PANISSE 0"),
                       QStringLiteral("Votre partenaire : MARIUS"),
                       QStringLiteral("Contrat, CESAR : 100 à Coeur")}
        << QStringLiteral("Donne n° 1 : CESAR : 100 à Coeur. CESAR et PANISSE sont chutés : M° "
                          "BRUN et MARIUS marquent 280 points. M° BRUN et MARIUS : gain +280, "
                          "total 280. CESAR et PANISSE : gain 0, total 0.");
}

void TableBusTest::variantDisplaysAreReadAsLabels() {
    QFETCH(GameVariant, variant);
    QFETCH(QStringList, atTheFirstTurn);
    QFETCH(QString, handAccount);
    TableHarness harness;
    for (int deal = 0; deal < 4; ++deal)
        harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    table.engine().SetVariant(variant);
    // The last hand's account is read when the next deal asks the player, while it stays shown.
    QStringList afterTheHand;
    const auto readTheAccount = [&] {
        if (afterTheHand.isEmpty() && table.News().HandSummary->Shown())
            afterTheHand = LabelsShown(ReadThroughTheBus());
    };
    harness.Boxes.Reply = [&](const QString&) {
        readTheAccount();
        return QStringLiteral("Oui");
    };
    QTimer bidder;
    bidder.setInterval(1);
    connect(&bidder, &QTimer::timeout, [&] {
        auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
        if (!window || !window->isVisible()) return;
        readTheAccount();
        window->Passer->click();
    });
    bidder.start();
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }, 60000));
    const QStringList shown = LabelsShown(ReadThroughTheBus());
    for (const QString& name : atTheFirstTurn)
        QVERIFY2(shown.contains(name),
                 qPrintable(name + QStringLiteral(" not in: ") + shown.join(QStringLiteral(" | "))));
    for (int card = 1; card <= 8; ++card) {
        PressKey(&table, PlaceKey(table.engine().State, table.engine().AcceptedRows().front()));
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !afterTheHand.isEmpty(); },
                                60000));
    }
    QVERIFY2(afterTheHand.contains(handAccount), qPrintable(afterTheHand.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TableBusTest)
#include "TableBusTest.moc"
