// The end of a match in each variant, through the real window: the account of the hand that won
// the match stays on the table with its figures until the player closes it, and only then does
// the winner take the table and the replay question come.
#include "ModalAnswers.h"
#include "TableHarness.h"

#include "ScriptedDeals.h"

#include "news/HandSummary.h"
#include "news/MatchWinner.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvane;

namespace {

const QString TakeQuestionEnd = QStringLiteral(" Tu la prends cette carte?");
const QString ReplayQuestion = QStringLiteral(" On s'en fait une autre ?->");

// The table as the player reads it while the winning hand's account waits for him.
struct WinningHandSeen {
    bool Read = false;
    QString Title;
    QStringList Totals;  // the Total column, line by line
    QString WonLine;     // what the account says of the match and of what comes next
    QString Sum;         // the sum of the best gain
    QString TrumpLine;   // beside the turned card: the taker and his trump or contract
    bool Taller = false; // it grew to hold that line
    bool BannerShown = false;
    bool ReplayAsked = false;
};

} // namespace

class MatchEndTest : public QObject {
    Q_OBJECT
private slots:
    void theWinningHandComesBeforeTheWinner_data();
    void theWinningHandComesBeforeTheWinner();
    void aMatchClosedWhileItsWinningHandIsReadIsTakenUpThere();
};

void MatchEndTest::theWinningHandComesBeforeTheWinner_data() {
    QTest::addColumn<GameVariant>("variant");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");      // the winning hand's title
    QTest::addColumn<QStringList>("totals"); // its Total column
    QTest::addColumn<QString>("headline");   // the banner after it
    QTest::addColumn<bool>("byKeys");        // the boxes answered and the hand closed with the keys
    QTest::addColumn<int>("closeKey");       // the key that closes the winning hand, 0 as byKeys says
    QTest::addColumn<QString>("sum");        // the account's sum of the best gain
    QTest::addColumn<QString>("trumpLine");  // the line beside the turned card
    // The snapshots' deals: the player passes the first, names Coeur at the second round, then
    // takes and makes every trick; at the coinche he coinches when he may, and PANISSE's 100 at
    // Trefle, coinched, wins the first hand and the match; there the player closes it with Échap;
    // in teams with Entrée, the key a newcomer tries first.
    QTest::newRow("individual") << GameVariant::Individual << QStringLiteral("300")
                                << QStringLiteral("Donne n° 3 : LOLA a pris à Pique")
                                << QStringList{"569", "297", "40", "28"}
                                << QStringLiteral("LOLA gagne la partie !") << false << 0
                                << QStringLiteral("Calcul : LOLA 152 + 120 + 20 + 88 = 380")
                                << QStringLiteral("Preneur : LOLA, atout Pique");
    QTest::newRow("teams") << GameVariant::Teams << QStringLiteral("600")
                           << QStringLiteral("Donne n° 3 : LOLA a pris à Pique") << QStringList{"619", "315"}
                           << QStringLiteral("Vous gagnez la partie avec MARIUS !") << false
                           << int(Qt::Key_Return)
                           << QStringLiteral("Calcul : LOLA et MARIUS 160 + 20 + 250 = 430")
                           << QStringLiteral("Preneur : LOLA, atout Pique");
    QTest::newRow("coinche") << GameVariant::Coinche << QStringLiteral("200")
                             << QStringLiteral("Donne n° 1 : PANISSE : 100 à Trèfle, coinché")
                             << QStringList{"0", "540"}
                             << QStringLiteral("CESAR et PANISSE gagnent la partie !") << true << 0
                             << QStringLiteral("Calcul : CESAR et PANISSE (100 + 160) × 2 + 20 = 540")
                             << QStringLiteral("Contrat : PANISSE, 100 à Trèfle, coinché");
}

void MatchEndTest::theWinningHandComesBeforeTheWinner() {
    QFETCH(GameVariant, variant);
    QFETCH(QString, target);
    QFETCH(QString, title);
    QFETCH(QStringList, totals);
    QFETCH(QString, headline);
    QFETCH(bool, byKeys);
    QFETCH(int, closeKey);
    QFETCH(QString, sum);
    QFETCH(QString, trumpLine);
    TableHarness harness;
    for (const DrawOrder& deal : {HumanNamesCoeur, HumanTakesCarreau, HumanHoldsEveryTrump})
        harness.Random.AddDeal(deal);
    harness.Boxes.SuitPresses = {30}; // Coeur
    harness.Boxes.ByKeys = byKeys;
    harness.Boxes.WinningHandKey = closeKey;
    TForm1& table = *harness.Table;
    TTableNews& news = table.News();
    int takeQuestions = 0;
    harness.Boxes.Reply = [&](const QString& text) {
        if (text.endsWith(TakeQuestionEnd))
            return ++takeQuestions == 1 ? QStringLiteral("Non") : QStringLiteral("Oui");
        return text == ReplayQuestion ? QStringLiteral("Non") : QStringLiteral("Oui");
    };
    WinningHandSeen seen;
    harness.Boxes.WinningHand = [&] {
        seen.Read = true;
        seen.Title = news.HandSummary->Title();
        for (int line = 1; line <= news.HandSummary->LineCount(); ++line)
            seen.Totals << news.HandSummary->Cell(line, THandSummary::Total);
        seen.BannerShown = news.MatchWinner->Shown();
        seen.ReplayAsked = harness.Boxes.Seen.contains(ReplayQuestion);
        seen.WonLine = news.HandSummary->MatchWonLine();
        seen.Sum = news.HandSummary->SumLine();
        seen.TrumpLine = news.TrumpLine->Said();
        seen.Taller = news.HandSummary->height() > news.HandSummary->width() * 242 / 520 - 2;
    };
    QTimer bidder;
    connect(&bidder, &QTimer::timeout, [] {
        auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
        if (!window || !window->isVisible()) return;
        QTest::mouseClick(window->BoutonCoinche->isEnabled() ? window->BoutonCoinche : window->Passer,
                          Qt::LeftButton);
    });
    bidder.start(1);
    harness.Start();
    TypeInto(table.Edit10, QStringLiteral("lola"));
    TypeInto(table.Edit11, target);
    table.engine().SetVariant(variant);
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    while (table.isVisible()) {
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }, 20000));
        if (!table.isVisible()) break;
        QTest::mouseClick(table.Image[AcceptedRows(table.engine().State).front()], Qt::LeftButton);
    }

    QVERIFY2(seen.Read, "the winning hand was not left to read");
    QCOMPARE(seen.Title, title);
    QCOMPARE(seen.Totals, totals);
    QVERIFY2(!seen.BannerShown, "the winner came before the winning hand was read");
    QVERIFY2(!seen.ReplayAsked, "the replay question came before the winning hand was read");
    QCOMPARE(seen.WonLine,
             QStringLiteral(
                 "La partie est gagnée ! Entrée, clic ou Échap : le vainqueur, puis une autre partie ?"));
    QVERIFY2(seen.Taller, "the account did not make room for the line of the match won");
    QVERIFY(news.HandSummary->MatchWonLine().isEmpty());
    QCOMPARE(seen.Sum, sum);
    QCOMPARE(seen.TrumpLine, trumpLine);
    QCOMPARE(harness.Boxes.Seen.last(), ReplayQuestion);
    QVERIFY(news.MatchWinner->Shown());
    QCOMPARE(news.MatchWinner->Headline(), headline);
    // The status line tells the winner with one end mark, then the scores.
    QVERIFY2(news.Voices->Announcer->Said().startsWith(headline + QStringLiteral(" ")),
             qPrintable(news.Voices->Announcer->Said()));
}

void MatchEndTest::aMatchClosedWhileItsWinningHandIsReadIsTakenUpThere() {
    const QTemporaryDir folder;
    const auto play = [](TableHarness& harness) {
        TForm1& table = *harness.Table;
        while (table.isVisible()) {
            if (!QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }, 20000))
                return false;
            if (table.isVisible())
                QTest::mouseClick(table.Image[AcceptedRows(table.engine().State).front()], Qt::LeftButton);
        }
        return true;
    };
    const auto replies = [](TableHarness& harness) {
        harness.Boxes.SuitPresses = {30}; // Coeur
        harness.Boxes.Reply = [takeQuestions = 0](const QString& text) mutable {
            if (text.endsWith(TakeQuestionEnd))
                return ++takeQuestions == 1 ? QStringLiteral("Non") : QStringLiteral("Oui");
            return text == ReplayQuestion ? QStringLiteral("Non") : QStringLiteral("Oui");
        };
    };
    {
        // The player closes the table while the winning hand waits for him.
        TableHarness harness(folder.path());
        for (const DrawOrder& deal : {HumanNamesCoeur, HumanTakesCarreau, HumanHoldsEveryTrump})
            harness.Random.AddDeal(deal);
        replies(harness);
        harness.Boxes.WinningHand = [&harness] { harness.Table->close(); };
        harness.Start();
        TypeInto(harness.Table->Edit10, QStringLiteral("lola"));
        TypeInto(harness.Table->Edit11, QStringLiteral("300"));
        QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
        QVERIFY(play(harness));
        QVERIFY(!harness.Boxes.Seen.contains(ReplayQuestion));
    }
    // Taken up, the match shows its winning hand again and waits; then comes its winner.
    TableHarness harness(folder.path());
    replies(harness);
    WinningHandSeen seen;
    harness.Boxes.WinningHand = [&] {
        seen.Read = true;
        seen.Title = harness.Table->News().HandSummary->Title();
        seen.BannerShown = harness.Table->News().MatchWinner->Shown();
    };
    harness.Table->show(); // "Oui" to the question of the match in progress
    QVERIFY(play(harness));
    QVERIFY(!harness.Boxes.Seen.filter(QStringLiteral("Reprendre la partie en cours ?\n")).isEmpty());
    QVERIFY2(seen.Read, "the winning hand was not left to read");
    QCOMPARE(seen.Title, QStringLiteral("Donne n° 3 : LOLA a pris à Pique"));
    QVERIFY(!seen.BannerShown);
    QCOMPARE(harness.Boxes.Seen.last(), ReplayQuestion);
    QCOMPARE(harness.Table->News().MatchWinner->Headline(), QStringLiteral("LOLA gagne la partie !"));
}

QTEST_MAIN(MatchEndTest)
#include "MatchEndTest.moc"
