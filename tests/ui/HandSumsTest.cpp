// The sums of a hand's account at the coinche, and of every worked hand of the rules page: each
// writes the terms that make what a side marked, and they add up to it.
#include "SumWords.h"
#include "dialogs/RulesPage.h"
#include "news/HandAccount.h"
#include "variants/VariantPresenters.h"

#include "Cards.h"
#include "variants/coinche/CoincheScoring.h"

#include <QRegularExpression>
#include <QTest>

#include <array>

using namespace quorvane;
using sums::AddsUp;

namespace {

// A coinche hand's account, team 1 (lola and MARIUS) having taken with `coinche`'s contract.
HandAccount CoincheAccount(const ContractHand& coinche) {
    HandAccount account;
    account.Variant = GameVariant::Coinche;
    account.Number = 1;
    account.Taker = coinche.Taker;
    account.Trump = coinche.Suit;
    account.Name = {QString(), QStringLiteral("lola"), QStringLiteral("CESAR"), QStringLiteral("MARIUS"),
                    QStringLiteral("PANISSE")};
    account.Result.Contract = coinche;
    for (int seat = 1; seat <= SeatCount; ++seat)
        account.Result.Gain[seat] = coinche.Gain[TeamOf(seat)];
    return account;
}

} // namespace

class HandSumsTest : public QObject {
    Q_OBJECT
private slots:
    void coincheSumShowsTheStake();
    void everyWorkedHandOfTheRulesPageAddsUp();
};

void HandSumsTest::coincheSumShowsTheStake() {
    // Team 1 (lola and MARIUS) takes; the sums of both teams, gains as the coinche settles them.
    struct Case {
        const char* Name;
        int Value;
        int Suit;
        ContractStake Stake;
        std::array<int, 3> Cards;  // per team
        std::array<int, 3> Belote; // per team
        QString Takers;
        QString Defenders;
    };
    const Case cases[] = {
        {"failed coinche",
         150,
         Pique,
         ContractStake::Doubled,
         {0, 60, 102},
         {0, 0, 0},
         QStringLiteral("0 = 0"),
         QStringLiteral("(150 + 160) × 2 = 620")},
        {"made plain",
         100,
         Coeur,
         ContractStake::Plain,
         {0, 110, 52},
         {0, 20, 0},
         QStringLiteral("110 + 100 + 20 = 230"),
         QStringLiteral("52 = 52")},
        {"failed plain",
         90,
         SansAtout,
         ContractStake::Plain,
         {0, 70, 92},
         {0, 0, 20},
         QStringLiteral("0 = 0"),
         QStringLiteral("90 + 160 + 20 = 270")},
        {"made surcoinche",
         80,
         Trefle,
         ContractStake::Redoubled,
         {0, 100, 62},
         {0, 20, 0},
         QStringLiteral("(80 + 160) × 4 + 20 = 980"),
         QStringLiteral("0 = 0")},
    };
    for (const Case& c : cases) {
        ContractHand coinche;
        coinche.Taker = 1;
        coinche.TakerTeam = 1;
        coinche.Value = c.Value;
        coinche.Suit = c.Suit;
        coinche.Stake = c.Stake;
        coinche.CardPoints = c.Cards;
        coinche.Belote = c.Belote;
        SettleCoincheContract(coinche);
        const HandAccount account = CoincheAccount(coinche);
        const TVariantPresenter& presenter = PresenterOf(GameVariant::Coinche);
        QVERIFY2(presenter.SumOfLine(account, 1) == c.Takers,
                 qPrintable(QLatin1String(c.Name) + QStringLiteral(": ") + presenter.SumOfLine(account, 1)));
        QVERIFY2(presenter.SumOfLine(account, 2) == c.Defenders,
                 qPrintable(QLatin1String(c.Name) + QStringLiteral(": ") + presenter.SumOfLine(account, 2)));
        QVERIFY(AddsUp(c.Takers) && AddsUp(c.Defenders));
    }
}

void HandSumsTest::everyWorkedHandOfTheRulesPageAddsUp() {
    // Each line of a worked hand: its sum, then what it marked; the sum adds up to it.
    const QString page = RulesPageHtml();
    static const QRegularExpression line(QStringLiteral("<td>([^<]*=[^<]*)</td><td>(-?\\d+)</td></tr>"));
    QStringList sums;
    for (auto match = line.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch row = match.next();
        QVERIFY2(AddsUp(row.captured(1)), qPrintable(row.captured(1)));
        QCOMPARE(row.captured(1).section(QLatin1Char('='), -1).trimmed(), row.captured(2));
        sums << row.captured(1);
    }
    // A line of every worked hand: the four players alone, the two teams, the coinche's two teams.
    QCOMPARE(sums.size(), 8);
    // The team that declared a hundred counts it in its sum.
    QVERIFY2(!sums.filter(QStringLiteral(" + 100 = ")).isEmpty(), qPrintable(sums.join(QLatin1Char('\n'))));
}

QTEST_MAIN(HandSumsTest)
#include "HandSumsTest.moc"
