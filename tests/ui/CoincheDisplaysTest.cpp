// The coinche's hands on the table's displays: the hand summary's title, its takers' contract cell
// and line, and the score sheet's row, for hands scored by the coinche's own scoring.
#include "news/HandSummary.h"
#include "news/ScoreSheet.h"

#include "Cards.h"
#include "variants/coinche/CoincheScoring.h"

#include <QTest>

using namespace quorvane;

namespace {

struct CoincheCase {
    const char* Name;
    int Taker;
    int Value;
    int Suit;
    CoincheStake Stake;
    CoincheHand::PerTeam CardPoints; // [team 1..2]
    CoincheHand::PerTeam Belote;
    QString Title;
    QString TakersContract; // the takers' cell of the summary's "Contrat" column
    QString Line;
    QString SheetRow;
};

const CoincheCase Cases[] = {
    {"made",
     3,
     100,
     Pique,
     CoincheStake::Plain,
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
     CoincheStake::Coinched,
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
     CoincheStake::Surcoinched,
     {0, 72, 90},
     {0, 20, 0},
     QStringLiteral("Donne n° 1 : lola : 90 à Carreau, surcoinché"),
     QStringLiteral("fait ×4"),
     QStringLiteral("lola et MARIUS ont fait leur contrat : ils marquent 1020 points."),
     QStringLiteral("1\tlola\t90 à Carreau\t+1020 → 1020 surcoinché\t0 → 0")},
};

HandAccount AccountOfCase(const CoincheCase& hand) {
    CoincheHand coinche;
    coinche.Taker = hand.Taker;
    coinche.TakerTeam = TeamOf(hand.Taker);
    coinche.Value = hand.Value;
    coinche.Suit = hand.Suit;
    coinche.Stake = hand.Stake;
    coinche.CardPoints = hand.CardPoints;
    coinche.Belote = hand.Belote;
    SettleCoincheContract(coinche);
    GameState state;
    state.Variant = GameVariant::Coinche;
    state.PlayerName = "lola";
    state.Taker = hand.Taker;
    state.TrumpSuit = hand.Suit;
    HandResult result;
    result.Coinche = coinche;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        result.Gain[seat] = coinche.Gain[TeamOf(seat)];
        state.MatchScore[seat] = coinche.Gain[TeamOf(seat)];
    }
    return AccountOf(1, state, result);
}

} // namespace

class CoincheDisplaysTest : public QObject {
    Q_OBJECT
private slots:
    void summaryAndSheetTellTheContract_data() {
        QTest::addColumn<int>("index");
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
        QCOMPARE(summary.Cell(OtherTeam(takers), THandSummary::Contract), QString());
        QCOMPARE(summary.Cell(takers, THandSummary::Points), QString::number(hand.CardPoints[takers]));
        QCOMPARE(summary.ContractLine(), hand.Line);
        const QStringList sheet = ScoreSheetText({account}, GameVariant::Coinche).split(QLatin1Char('\n'));
        QCOMPARE(sheet[0], QStringLiteral("Donne\tPreneur\tContrat\tlola et MARIUS\tCESAR et PANISSE"));
        QCOMPARE(sheet[1], hand.SheetRow);
    }
};

QTEST_MAIN(CoincheDisplaysTest)
#include "CoincheDisplaysTest.moc"
