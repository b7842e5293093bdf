// What each display of the table says in a given situation, word for word: the reason of a refused
// card, the hand summary's grid and lines, the score sheet's cells and the winner banner's order.
#include "SumWords.h"
#include "dialogs/RulesPage.h"
#include "news/HandAccount.h"
#include "news/HandSummary.h"
#include "news/MatchWinner.h"
#include "news/RefusalReasons.h"
#include "news/ScoreSheet.h"
#include "variants/VariantPresenters.h"

#include "Cards.h"
#include "Engine.h"
#include "FakeTable.h"
#include "GameState.h"
#include "TrickPlay.h"

#include <QTableWidget>
#include <QTest>

#include <array>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

using SeatCells = std::array<QStringList, 5>; // [seat 1..4] a row of cells

const std::array<QString, 5> Names = {QString(), QStringLiteral("lola"), QStringLiteral("CESAR"),
                                      QStringLiteral("MARIUS"), QStringLiteral("PANISSE")};

// The hand a summary or the sheet shows: scored with `taker` at `trump`, the totals after it.
struct ScoredHand {
    int Number = 1;
    int Taker = 1;
    int Trump = Coeur;
    HandResult Result;
    PerSeat Total{};
    std::array<std::string, 5> Descriptions{}; // the declaration lines of the table
};

HandAccount AccountOfHand(const ScoredHand& hand) {
    GameState state;
    state.PlayerName = "lola";
    state.Taker = hand.Taker;
    state.TrumpSuit = hand.Trump;
    state.MatchScore = hand.Total;
    state.DeclarationDescription = hand.Descriptions;
    return AccountOf(hand.Number, state, hand.Result);
}

// MARIUS took at Pique and made it; CESAR's tierce counted, PANISSE's was too weak and he won no
// trick; MARIUS had the belote and the last trick.
ScoredHand MariusMakesIt() {
    ScoredHand hand{4,
                    3,
                    Pique,
                    {},
                    {0, 260, 475, 557, 120},
                    {"", "", "Tierce: au Roi de Coeur", "", "Tierce trop faible"}};
    HandResult& result = hand.Result;
    result.Tricks = {0, 2, 2, 4, 0};
    result.TrickPoints = {0, 30, 25, 97, 0};
    result.LastTrickSeat = 3;
    result.Capot[4] = true;
    result.Settled.TricklessBonus = 30;
    result.Settled.Declarations[2] = 20;
    result.Settled.Belote[3] = 20;
    result.Gain = {0, 60, 75, 157, 0};
    return hand;
}

// lola took at Coeur and is DEDANS: her points pass to CESAR, who had a carré, the belote and
// the last trick.
ScoredHand LolaDedans() {
    ScoredHand hand{1, 1, Coeur, {}, {0, 1200, 1552, 815, 907}, {"", "", "Carré de Rois", "", ""}};
    HandResult& result = hand.Result;
    result.Tricks = {0, 3, 3, 1, 1};
    result.TrickPoints = {0, 70, 60, 15, 7};
    result.LastTrickSeat = 2;
    result.Dedans = 1;
    result.Settled.Receiver = 2;
    result.Settled.Given = 162;
    result.Settled.Declarations[2] = 100;
    result.Settled.Belote[2] = 20;
    result.Gain = {0, 0, 352, 15, 7};
    return hand;
}

// CESAR took at Carreau, won no trick and is DEDANS.
ScoredHand CesarCapotAndDedans() {
    ScoredHand hand{3, 2, Carreau, {}, {0, 1300, 1627, 972, 1010}, {}};
    HandResult& result = hand.Result;
    result.Tricks = {0, 4, 0, 2, 2};
    result.TrickPoints = {0, 80, 0, 40, 42};
    result.LastTrickSeat = 1;
    result.Capot[2] = true;
    result.Dedans = 2;
    result.Settled.TricklessBonus = 30;
    result.Gain = {0, 100, 0, 70, 72};
    return hand;
}

// Follows a match and words every refusal that names a suit, beside the suit of the card that
// led the trick as the table showed it (deal numbering: eight cards to a suit, Coeur first).
struct RefusalWatch : GameEvents {
    void CardPlayed(const PlayedCard& card) override {
        if (cardsOnTrick++ == 0) ledSuit = (card.DealCode - 1) / 8 + 1;
    }
    void TrickEnded(int, int, int) override { cardsOnTrick = 0; }
    void CardRefused(const GameState& state, int, Refusal reason) override {
        const QString suit = QString::fromStdString(SuitName(ledSuit));
        if (reason == Refusal::FollowSuit)
            Said.push_back(
                {RefusalText(reason, state), QStringLiteral("Il faut fournir : %1 est demandé.").arg(suit)});
        if (reason == Refusal::Trump)
            Said.push_back({RefusalText(reason, state),
                            QStringLiteral("Pas de %1 : il faut couper avec un atout.").arg(suit)});
    }
    int cardsOnTrick = 0;
    int ledSuit = 0;
    std::vector<std::pair<QString, QString>> Said; // the words shown, the words due
};

void CompareRows(const THandSummary& summary, const SeatCells& expected, const char* name) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        QStringList shown;
        for (int column = 0; column < THandSummary::ColumnCount; ++column)
            shown << summary.Cell(seat, static_cast<THandSummary::Column>(column));
        QVERIFY2(shown == expected[seat], qPrintable(QStringLiteral("%1, seat %2: %3")
                                                         .arg(QLatin1String(name))
                                                         .arg(seat)
                                                         .arg(shown.join(QLatin1Char('|')))));
    }
}

} // namespace

class DisplayWordsTest : public QObject {
    Q_OBJECT
private slots:
    void refusalNamesTheRuleAndTheSuitLed();
    void refusalNamesTheSuitOfTheCardLedOnTheTable();
    void summaryGridTellsTheHandScored();
    void summaryTellsWhatTheContractMoved();
    void scoreSheetCellsTellGainTotalAndMarks();
    void winnerBannerListsTheScoresBestFirst();
    void derColumnTellsWhoGotTheLastTricksTenOrWhyNobody();
    void summarySumAddsUpToEachGain();
    void theLessonsPlayerIsSpokenToAsVous();
};

void DisplayWordsTest::refusalNamesTheRuleAndTheSuitLed() {
    // The plain suits follow the trump in the cycle Coeur, Carreau, Pique, Trefle: the first after
    // it holds the codes 17..24, the second 9..16, the third 1..8.
    struct Case {
        Refusal Rule;
        int Trump;
        int Led; // play code of the card led
        QString Said;
        GameVariant Variant = GameVariant::Individual;
    };
    const Case cases[] = {
        {Refusal::FollowSuit, Coeur, 20, QStringLiteral("Il faut fournir : Carreau est demandé.")},
        {Refusal::FollowSuit, Coeur, 9, QStringLiteral("Il faut fournir : Pique est demandé.")},
        {Refusal::FollowSuit, Pique, 16, QStringLiteral("Il faut fournir : Coeur est demandé.")},
        {Refusal::FollowSuit, Trefle, 24, QStringLiteral("Il faut fournir : Coeur est demandé.")},
        {Refusal::FollowSuit, Carreau, 17, QStringLiteral("Il faut fournir : Pique est demandé.")},
        // Sans atout and tout atout lay Coeur out in the trump's block: its card led is followed.
        {Refusal::FollowSuit, Coeur, 28, QStringLiteral("Il faut fournir : Coeur est demandé.")},
        {Refusal::Trump, Coeur, 1, QStringLiteral("Pas de Trefle : il faut couper avec un atout.")},
        {Refusal::Trump, Pique, 8, QStringLiteral("Pas de Carreau : il faut couper avec un atout.")},
        {Refusal::Trump, Trefle, 12, QStringLiteral("Pas de Carreau : il faut couper avec un atout.")},
        // In teams a seat trumps only when his partner does not hold the trick.
        {Refusal::Trump, Coeur, 1,
         QStringLiteral("Il faut couper : pas de Trefle, et votre partenaire ne tient pas le pli."),
         GameVariant::Teams},
        {Refusal::Trump, Pique, 8,
         QStringLiteral("Il faut couper : pas de Carreau, et votre partenaire ne tient pas le pli."),
         GameVariant::Coinche},
        {Refusal::FollowTrump, Pique, 27, QStringLiteral("Atout demandé : il faut jouer atout.")},
        {Refusal::GoAbove, Pique, 5,
         QStringLiteral("Il faut monter : vous avez un atout plus fort que ceux du pli.")},
        {Refusal::GoAboveLed, Trefle, 30,
         QStringLiteral("Il faut jouer un atout plus fort que l'atout demandé.")},
        {Refusal::None, Coeur, 20, QString()},
    };
    for (const Case& c : cases) {
        GameState state;
        state.TrumpSuit = c.Trump;
        state.LedCard = c.Led;
        state.Variant = c.Variant;
        QCOMPARE(RefusalText(c.Rule, state), c.Said);
    }
}

void DisplayWordsTest::refusalNamesTheSuitOfTheCardLedOnTheTable() {
    FakeTable table; // the player passes; "Non" to another match ends the game
    SeededRandom random(11);
    Engine engine(table, random);
    RefusalWatch watch;
    engine.SetEvents(&watch);
    engine.State.PlayerName = "lola";
    engine.State.TargetPoints = 1000;
    engine.AdvanceGame();
    while (engine.WaitsForHuman()) {
        for (int row = 1; row <= 8; ++row)
            if (engine.State.HandTable[row][Human] != 0 && !engine.AcceptsClick(row)) engine.ClickCard(row);
        engine.ClickCard(AcceptedRows(engine.State).front());
    }
    QVERIFY(engine.Ended());
    QVERIFY(watch.Said.size() > 10);
    for (const auto& [said, due] : watch.Said)
        QCOMPARE(said, due);
}

void DisplayWordsTest::summaryGridTellsTheHandScored() {
    struct Case {
        const char* Name;
        ScoredHand Hand;
        QString Title;
        SeatCells Rows; // Joueur, Plis, Points, Der, Annonces, Belote, Capot, Contrat, Gain, Total
        QString Contract;
        QString Declarations;
    };
    const Case cases[] = {
        {"MARIUS makes it",
         MariusMakesIt(),
         QStringLiteral("Donne n° 4 : MARIUS a pris à Pique"),
         {QStringList{},
          {"lola", "2", "30", "", "", "", "+30", "", "+60", "260"},
          {"CESAR", "2", "25", "", "+20", "", "+30", "", "+75", "475"},
          {"MARIUS", "4", "97", "+10", "", "+20", "+30", "", "+157", "557"},
          {"PANISSE", "0", "0", "", "", "", "CAPOT", "", "0", "120"}},
         QStringLiteral("MARIUS a fait son contrat."),
         QStringLiteral("Annonces de CESAR : Tierce: au Roi de Coeur")},
        {"lola DEDANS",
         LolaDedans(),
         QStringLiteral("Donne n° 1 : lola a pris à Coeur"),
         {QStringList{},
          {"lola", "3", "70", "", "", "", "", "DEDANS", "0", "1200"},
          {"CESAR", "3", "60", "+10", "+100", "+20", "", "+162", "+352", "1552"},
          {"MARIUS", "1", "15", "", "", "", "", "", "+15", "815"},
          {"PANISSE", "1", "7", "", "", "", "", "", "+7", "907"}},
         QStringLiteral("lola est DEDANS : 162 points passent à CESAR."),
         QStringLiteral("Annonces de CESAR : Carré de Rois")},
        {"CESAR capot and DEDANS",
         CesarCapotAndDedans(),
         QStringLiteral("Donne n° 3 : CESAR a pris à Carreau"),
         {QStringList{},
          {"lola", "4", "80", "+10", "", "", "+30", "", "+100", "1300"},
          {"CESAR", "0", "0", "", "", "", "CAPOT", "DEDANS", "0", "1627"},
          {"MARIUS", "2", "40", "", "", "", "+30", "", "+70", "972"},
          {"PANISSE", "2", "42", "", "", "", "+30", "", "+72", "1010"}},
         QStringLiteral("CESAR est DEDANS, mais personne n'est seul en tête : rien ne passe."),
         QString()},
    };
    QWidget table;
    THandSummary summary(&table);
    for (const Case& c : cases) {
        summary.ShowHand(AccountOfHand(c.Hand));
        QCOMPARE(summary.Title(), c.Title);
        CompareRows(summary, c.Rows, c.Name);
        QCOMPARE(summary.ContractLine(), c.Contract);
        QCOMPARE(summary.DeclarationsLine(), c.Declarations);
    }
    const QStringList headings = {"Joueur", "Plis",  "Points",  "Der",  "Annonces",
                                  "Belote", "Capot", "Contrat", "Gain", "Total"};
    for (int column = 0; column < THandSummary::ColumnCount; ++column)
        QCOMPARE(THandSummary::Heading(static_cast<THandSummary::Column>(column)), headings[column]);
}

void DisplayWordsTest::summaryTellsWhatTheContractMoved() {
    // The points of a taker tied at the top wait in suspense; the next taker strictly best
    // collects them.
    struct Case {
        const char* Name;
        int Taker;
        int Dedans;
        Settlement Settled;
        QStringList Contract; // the column Contrat, seats 1..4
        QString Line;
    };
    Settlement suspended;
    suspended.Suspended = 81;
    Settlement collected;
    collected.Collected = 81;
    Settlement givenToPanisse;
    givenToPanisse.Receiver = 4;
    givenToPanisse.Given = 243;
    const Case cases[] = {
        {"CESAR tied at the top",
         2,
         0,
         suspended,
         {"", "litige", "", ""},
         QStringLiteral("Égalité en tête : 81 points de CESAR restent en litige.")},
        {"MARIUS collects",
         3,
         0,
         collected,
         {"", "", "+81", ""},
         QStringLiteral("MARIUS remporte les 81 points en litige.")},
        {"MARIUS DEDANS, PANISSE receives",
         3,
         3,
         givenToPanisse,
         {"", "", "DEDANS", "+243"},
         QStringLiteral("MARIUS est DEDANS : 243 points passent à PANISSE.")},
    };
    QWidget table;
    THandSummary summary(&table);
    for (const Case& c : cases) {
        ScoredHand hand;
        hand.Taker = c.Taker;
        hand.Result.Dedans = c.Dedans;
        hand.Result.Settled = c.Settled;
        summary.ShowHand(AccountOfHand(hand));
        QStringList shown;
        for (int seat = 1; seat <= SeatCount; ++seat)
            shown << summary.Cell(seat, THandSummary::Contract);
        QVERIFY2(shown == c.Contract, c.Name);
        QCOMPARE(summary.ContractLine(), c.Line);
    }
}

void DisplayWordsTest::scoreSheetCellsTellGainTotalAndMarks() {
    ScoredHand first = LolaDedans();
    first.Number = 1;
    ScoredHand second = MariusMakesIt();
    second.Number = 2;
    ScoredHand third = CesarCapotAndDedans();
    third.Number = 3;
    const std::vector<HandAccount> hands = {AccountOfHand(first), AccountOfHand(second),
                                            AccountOfHand(third)};
    const QStringList lines = {
        QStringLiteral("Donne\tPreneur\tAtout\tlola\tCESAR\tMARIUS\tPANISSE"),
        QStringLiteral("1\tlola\tCoeur\t0 → 1200 DEDANS\t+352 → 1552\t+15 → 815\t+7 → 907"),
        QStringLiteral("2\tMARIUS\tPique\t+60 → 260\t+75 → 475\t+157 → 557\t0 → 120 CAPOT"),
        QStringLiteral("3\tCESAR\tCarreau\t+100 → 1300\t0 → 1627 CAPOT DEDANS\t+70 → 972\t+72 → 1010"),
    };
    QCOMPARE(ScoreSheetText(hands), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QCOMPARE(ScoreSheetText({}), QStringLiteral("Donne\tPreneur\tAtout\tVous\tCESAR\tMARIUS\tPANISSE\n"));

    // The grid shows the same cells as the text.
    TScoreSheet sheet(nullptr);
    for (const HandAccount& hand : hands)
        sheet.AddHand(hand);
    QTableWidget& grid = *sheet.Grid();
    QCOMPARE(grid.rowCount(), 3);
    for (int row = 0; row <= 3; ++row) {
        const QStringList cells = lines[row].split(QLatin1Char('\t'));
        QCOMPARE(grid.columnCount(), cells.size());
        for (int column = 0; column < cells.size(); ++column)
            QCOMPARE((row == 0 ? grid.horizontalHeaderItem(column) : grid.item(row - 1, column))->text(),
                     cells[column]);
    }
}

void DisplayWordsTest::winnerBannerListsTheScoresBestFirst() {
    // Equal scores keep the order of the seats.
    struct Case {
        int Winner;
        std::array<int, 5> Scores;
        QString Headline;
        QString Line;
    };
    const Case cases[] = {
        {2,
         {0, 2210, 2540, 1800, 950},
         QStringLiteral("CESAR gagne la partie !"),
         QStringLiteral("CESAR 2540  ·  lola 2210  ·  MARIUS 1800  ·  PANISSE 950")},
        {1,
         {0, 2600, 1500, 1500, 1700},
         QStringLiteral("lola gagne la partie !"),
         QStringLiteral("lola 2600  ·  PANISSE 1700  ·  CESAR 1500  ·  MARIUS 1500")},
        {4,
         {0, 0, 900, 900, 2510},
         QStringLiteral("PANISSE gagne la partie !"),
         QStringLiteral("PANISSE 2510  ·  CESAR 900  ·  MARIUS 900  ·  lola 0")},
        {3,
         {0, 1210, 1210, 2505, 1210},
         QStringLiteral("MARIUS gagne la partie !"),
         QStringLiteral("MARIUS 2505  ·  lola 1210  ·  CESAR 1210  ·  PANISSE 1210")},
    };
    QWidget table;
    TMatchWinner banner(&table);
    for (const Case& c : cases) {
        banner.ShowWinner(c.Winner, Names, c.Scores);
        QCOMPARE(banner.Headline(), c.Headline);
        QCOMPARE(banner.Scores(), c.Line);
    }
}

void DisplayWordsTest::derColumnTellsWhoGotTheLastTricksTenOrWhyNobody() {
    // Alone, the 10 of the last trick is given only when every player won a trick; in teams and at
    // the coinche it always goes to the team of the last trick.
    struct Case {
        const char* Name;
        GameVariant Variant;
        int LastTrickSeat; // as the engine tells it: 0 when nobody was given the 10
        QStringList Der;   // the column, line by line
        QString Legend;
    };
    const QString nobody = QStringLiteral("— Der : pas de dix de der, un joueur n'a fait aucun pli.");
    const Case cases[] = {
        {"alone, every player won a trick", GameVariant::Individual, 3, {"", "", "+10", ""}, QString()},
        {"alone, a player won no trick", GameVariant::Individual, 0, {"—", "—", "—", "—"}, nobody},
        {"in teams, to the player's partner", GameVariant::Teams, 3, {"+10", ""}, QString()},
        {"at the coinche, to CESAR", GameVariant::Coinche, 2, {"", "+10"}, QString()},
    };
    QWidget table;
    for (const Case& c : cases) {
        ScoredHand hand = MariusMakesIt();
        hand.Result.LastTrickSeat = c.LastTrickSeat;
        HandAccount account = AccountOfHand(hand);
        account.Variant = c.Variant;
        THandSummary summary(&table);
        summary.ShowHand(account);
        QStringList der;
        for (int line = 1; line <= summary.LineCount(); ++line)
            der << summary.Cell(line, THandSummary::LastTrick);
        QVERIFY2(der == c.Der, qPrintable(QStringLiteral("%1: %2").arg(c.Name, der.join(QLatin1Char('|')))));
        QVERIFY2(summary.LastTrickLine() == c.Legend, c.Name);
    }
}

QTEST_MAIN(DisplayWordsTest)
#include "DisplayWordsTest.moc"

void DisplayWordsTest::summarySumAddsUpToEachGain() {
    // Each line's sum is written from its cells; what the contract moved besides is named.
    struct Case {
        const char* Name;
        ScoredHand Hand;
        QStringList Sums; // seats 1..4
        QString Line;     // the line under the grid: the best gain's sum
    };
    const Case cases[] = {
        {"made",
         MariusMakesIt(),
         {QStringLiteral("30 + 30 = 60"), QStringLiteral("25 + 20 + 30 = 75"),
          QStringLiteral("97 + 10 + 20 + 30 = 157"), QStringLiteral("0 = 0")},
         QStringLiteral("Calcul : MARIUS 97 + 10 + 20 + 30 = 157")},
        {"dedans",
         LolaDedans(),
         {QStringLiteral("70 − 70 (DEDANS) = 0"), QStringLiteral("60 + 10 + 100 + 20 + 162 = 352"),
          QStringLiteral("15 = 15"), QStringLiteral("7 = 7")},
         QStringLiteral("Calcul : CESAR 60 + 10 + 100 + 20 + 162 = 352")},
    };
    for (const Case& c : cases) {
        const HandAccount account = AccountOfHand(c.Hand);
        const TVariantPresenter& presenter = PresenterOf(account.Variant);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const QString sum = presenter.SumOfLine(account, seat);
            QVERIFY2(
                sum == c.Sums[seat - 1],
                qPrintable(QStringLiteral("%1, seat %2: %3").arg(QLatin1String(c.Name)).arg(seat).arg(sum)));
            QVERIFY2(sums::AddsUp(sum), qPrintable(sum));
        }
        QCOMPARE(presenter.SumLine(account), c.Line);
    }
}

void DisplayWordsTest::theLessonsPlayerIsSpokenToAsVous() {
    // The lesson names the player "VOUS": his sentences are conjugated, not "VOUS a pris".
    HandAccount account = AccountOfHand(LolaDedans());
    account.Name[1] = QStringLiteral("VOUS");
    QWidget table;
    THandSummary summary(&table);
    summary.ShowHand(account);
    QCOMPARE(summary.Title(), QStringLiteral("Donne n° 1 : vous avez pris à Coeur"));
    QCOMPARE(summary.ContractLine(), QStringLiteral("Vous êtes DEDANS : 162 points passent à CESAR."));
    // Anybody else keeps his name.
    account.Name[1] = QStringLiteral("lola");
    summary.ShowHand(account);
    QCOMPARE(summary.Title(), QStringLiteral("Donne n° 1 : lola a pris à Coeur"));
    QCOMPARE(summary.ContractLine(), QStringLiteral("lola est DEDANS : 162 points passent à CESAR."));
}
