// The coinche's hands on the table's displays: the hand summary's title, its takers' contract cell
// and line, and the score sheet's row, for hands scored by the coinche's own scoring, in a suit,
// "Sans atout" and "Tout atout"; the contract on the table and in the announcer's words.
#include "access/CardWords.h"
#include "news/AuctionNews.h"
#include "news/HandSummary.h"
#include "news/ScoreSheet.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "Cards.h"
#include "auction/ContractAuction.h"
#include "variants/VariantRegistry.h"
#include "variants/coinche/CoincheScoring.h"

#include <QTableWidget>
#include <QTest>

using namespace quorvane;

namespace {

// One scored coinche hand, paired with the exact words expected from the summary and the score
// sheet.
struct CoincheCase {
    const char* Name;
    int Taker;
    int Value;
    int Suit;
    ContractStake Stake;
    // Indexed by team, with slot 0 unused. {0, 110, 52} gives team 1 110 card points and team 2
    // 52.
    ContractHand::PerTeam CardPoints; // [team 1..2]
    // Same layout as CardPoints. {} means neither team had the belote.
    ContractHand::PerTeam Belote;
    QString Title;
    QString TakersContract; // the takers' cell of the summary's "Contrat" column
    QString Line;
    // Tab-separated: hand number, taker, contract, then each team's "gain → total", with the stake
    // and failure marks after it.
    QString SheetRow;
};

// In "made", MARIUS at seat 3 is on lola's team (team 1), so the expected texts credit team 1 with
// 210 and team 2 with its own 52 card points.
const CoincheCase Cases[] = {
    {"made",
     3,
     100,
     Pique,
     ContractStake::Plain,
     {0, 110, 52},
     {},
     QStringLiteral("Donne n° 1 : MARIUS : 100 à Pique"),
     QStringLiteral("fait"),
     QStringLiteral("lola et MARIUS ont fait leur contrat : ils marquent 210 points."),
     QStringLiteral("1\tMARIUS\t100 à Pique\t+210 → 210\t+52 → 52")},
    {"coinched and failed",
     2,
     120,
     Coeur,
     ContractStake::Doubled,
     {0, 92, 70},
     {0, 0, 20},
     QStringLiteral("Donne n° 1 : CESAR : 120 à Coeur, coinché"),
     QStringLiteral("chuté ×2"),
     QStringLiteral("CESAR et PANISSE sont chutés : lola et MARIUS marquent 560 points."),
     QStringLiteral("1\tCESAR\t120 à Coeur\t+560 → 560\t+20 → 20 coinché chuté")},
    {"surcoinched and made with the belote",
     1,
     90,
     Carreau,
     ContractStake::Redoubled,
     {0, 72, 90},
     {0, 20, 0},
     QStringLiteral("Donne n° 1 : lola : 90 à Carreau, surcoinché"),
     QStringLiteral("fait ×4"),
     QStringLiteral("lola et MARIUS ont fait leur contrat : ils marquent 1020 points."),
     QStringLiteral("1\tlola\t90 à Carreau\t+1020 → 1020 surcoinché\t0 → 0")},
    {"sans atout made",
     4,
     120,
     SansAtout,
     ContractStake::Plain,
     {0, 32, 130},
     {},
     QStringLiteral("Donne n° 1 : PANISSE : 120 Sans atout"),
     QStringLiteral("fait"),
     QStringLiteral("CESAR et PANISSE ont fait leur contrat : ils marquent 250 points."),
     QStringLiteral("1\tPANISSE\t120 Sans atout\t+32 → 32\t+250 → 250")},
    {"tout atout coinched and failed",
     2,
     100,
     ToutAtout,
     ContractStake::Doubled,
     {0, 82, 80},
     {},
     QStringLiteral("Donne n° 1 : CESAR : 100 Tout atout, coinché"),
     QStringLiteral("chuté ×2"),
     QStringLiteral("CESAR et PANISSE sont chutés : lola et MARIUS marquent 520 points."),
     QStringLiteral("1\tCESAR\t100 Tout atout\t+520 → 520\t0 → 0 coinché chuté")},
};

// Builds a contract from the case and lets SettleCoincheContract fill its Gain. It then copies
// each team's gain to both of that team's seats, as the hand's gain and as the match score.
// Because of this, each total equals the gain, as in "+210 → 210".
HandAccount AccountOfCase(const CoincheCase& hand) {
    ContractHand coinche;
    coinche.Taker = hand.Taker;
    coinche.TakerTeam = TeamOf(hand.Taker);
    coinche.Value = hand.Value;
    coinche.Suit = hand.Suit;
    coinche.Stake = hand.Stake;
    coinche.CardPoints = hand.CardPoints;
    coinche.Belote = hand.Belote;
    // Settlement must come before the loop below, which reads coinche.Gain.
    SettleCoincheContract(coinche);
    GameState state;
    state.Variant = GameVariant::Coinche;
    // The human's name goes into the state; the sheet's header and the "lola et MARIUS" lines show
    // it.
    state.PlayerName = "lola";
    state.Taker = hand.Taker;
    state.TrumpSuit = hand.Suit;
    HandResult result;
    result.Contract = coinche;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        result.Gain[seat] = coinche.Gain[TeamOf(seat)];
        state.MatchScore[seat] = coinche.Gain[TeamOf(seat)];
    }
    // Hand number 1 gives every expected title its "Donne n° 1".
    return AccountOf(1, state, result);
}

} // namespace

class CoincheDisplaysTest : public QObject {
    Q_OBJECT
private slots:
    void summaryAndSheetTellTheContract_data() {
        QTest::addColumn<int>("index");
        // One data row per case, named by the case and carrying only its index into Cases.
        for (int index = 0; index < int(std::size(Cases)); ++index)
            QTest::newRow(Cases[index].Name) << index;
    }
    void summaryAndSheetTellTheContract() {
        QFETCH(int, index);
        const CoincheCase& hand = Cases[index];
        const HandAccount account = AccountOfCase(hand);
        QWidget table;
        THandSummary summary(&table);
        summary.ShowHand(account);
        QCOMPARE(summary.Title(), hand.Title);
        const int takers = TeamOf(hand.Taker);
        QCOMPARE(summary.Cell(takers, THandSummary::Contract), hand.TakersContract);
        // Only the takers' Contract cell is filled; the defenders' cell must stay empty.
        QCOMPARE(summary.Cell(OtherTeam(takers), THandSummary::Contract), QString());
        QCOMPARE(summary.Cell(takers, THandSummary::Points), QString::number(hand.CardPoints[takers]));
        QCOMPARE(summary.ContractLine(), hand.Line);
        const QStringList sheet = ScoreSheetText({account}, GameVariant::Coinche).split(QLatin1Char('\n'));
        QCOMPARE(sheet[0], QStringLiteral("Donne\tPreneur\tContrat\tlola et MARIUS\tCESAR et PANISSE"));
        QCOMPARE(sheet[1], hand.SheetRow);
    }

    // The contract line in the table's corner, the trump's place (written for the contracts that
    // name no suit) and the announcer's words of the taker.
    void tableTellsTheContract_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("suit");
        QTest::addColumn<bool>("coinched");
        QTest::addColumn<QString>("line");
        // sign is what the trump's place shows; it is empty for a contract in a suit.
        QTest::addColumn<QString>("sign");
        // taken is TrumpOfContractWords for the suit, as the announcer says it.
        QTest::addColumn<QString>("taken");
        QTest::newRow("a suit") << 100 << int(Pique) << false << QStringLiteral("MARIUS : 100 à Pique")
                                << QString() << QStringLiteral("atout Pique");
        QTest::newRow("sans atout") << 120 << SansAtout << false << QStringLiteral("MARIUS : 120 Sans atout")
                                    << QStringLiteral("Sans atout") << QStringLiteral("sans atout");
        QTest::newRow("tout atout coinched")
            << 100 << ToutAtout << true << QStringLiteral("MARIUS : 100 Tout atout, coinché")
            << QStringLiteral("Tout atout") << QStringLiteral("tout atout");
        // CapotBid as the value shows "Capot" instead of a number.
        QTest::newRow("capot sans atout")
            << CapotBid << SansAtout << false << QStringLiteral("MARIUS : Capot Sans atout")
            << QStringLiteral("Sans atout") << QStringLiteral("sans atout");
    }
    void tableTellsTheContract() {
        QFETCH(int, value);
        QFETCH(int, suit);
        QFETCH(bool, coinched);
        QFETCH(QString, line);
        QFETCH(QString, sign);
        QFETCH(QString, taken);
        // MARIUS speaks first and bids; PANISSE coinches or passes, then the others pass.
        ContractAuction auction = StartAuction(3);
        RecordCall(auction, 3, BidCall(value, suit));
        // RecordCall must move Speaker and finally set Over, or this loop would not end. Seat 4
        // doubles only in the coinched row.
        while (!auction.Over) {
            const int seat = auction.Speaker;
            RecordCall(auction, seat, coinched && seat == 4 ? DoubleCall : PassCall);
        }
        QWidget table;
        // The placement callback applies each control's design rectangle as it is, ignoring the
        // third argument.
        TAuctionNews news(&table, [](QWidget* control, QRect design, int) { control->setGeometry(design); });
        news.ContractMade(auction, QString::fromStdString(
                                       VariantOf(GameVariant::Coinche).ContractWords(auction, "MARIUS")));
        QCOMPARE(news.Contract->Said(), line);
        QCOMPARE(news.Sign->Said(), sign);
        QCOMPARE(news.Sign->accessibleName(), sign);
        QCOMPARE(TrumpOfContractWords(suit), taken);
        // Clear must empty the sign left by the contract.
        news.Clear();
        QCOMPARE(news.Sign->Said(), QString());
    }

    // Each call shows once: in its seat's bubble, the line under the name telling it to the screen
    // reader alone. The bidding window shows three whole rows of the calls made.
    void aCallShowsOnceAndTheAuctionReadsOverRows() {
        QWidget table;
        TAuctionNews news(&table, [](QWidget* control, QRect design, int) { control->setGeometry(design); });
        news.CallMade(2, QStringLiteral("80 à Coeur"));
        QCOMPARE(news.Calls[2]->accessibleName(), QStringLiteral("Annonce de CESAR : 80 à Coeur"));
        // The seat's call line carries the words for the screen reader but is not drawn; the
        // contract control is drawn.
        QVERIFY(!news.Calls[2]->Drawn());
        QVERIFY(news.Contract->Drawn());

        // Ten calls from seat 2, each recorded for whichever seat is speaking, so the window has
        // more than three rows to scroll.
        ContractAuction auction = StartAuction(2);
        for (const AuctionCall& call :
             {BidCall(80, Coeur), PassCall, BidCall(90, Pique), PassCall, BidCall(100, Coeur), PassCall,
              PassCall, BidCall(110, Pique), PassCall, PassCall})
            RecordCall(auction, auction.Speaker, call);
        // Names are indexed by seat, so slot 0 is empty.
        TCoincheBidding window(nullptr, auction, {QString(), "lola", "CESAR", "MARIUS", "PANISSE"});
        window.show();
        // The window must be exposed before its viewport has a real height to measure.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.Encheres->rowCount() >= 3);
        // Three rows of row 0's height must fit. On failure, the message gives both pixel counts.
        QVERIFY2(window.Encheres->viewport()->height() >= 3 * window.Encheres->rowHeight(0),
                 qPrintable(QStringLiteral("%1 pixels for rows of %2")
                                .arg(window.Encheres->viewport()->height())
                                .arg(window.Encheres->rowHeight(0))));
    }
};

QTEST_MAIN(CoincheDisplaysTest)
#include "CoincheDisplaysTest.moc"
