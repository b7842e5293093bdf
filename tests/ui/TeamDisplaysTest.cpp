// What the displays say in a team game, word for word, over a match of worked hands: the hand
// summary's team lines and notes, the score sheet's team cells, the teams' scores at a glance
// and the winning team's banner. Nothing of it shows in a game where everyone plays for himself.
// Each variant is shown by a presenter of its own, which names its record's file.
#include "news/HandAccount.h"
#include "news/HandSummary.h"
#include "news/MatchWinner.h"
#include "news/ScoreSheet.h"
#include "news/TeamScores.h"
#include "variants/VariantPresenters.h"

#include "Cards.h"
#include "GameState.h"
#include "variants/GameVariant.h"
#include "variants/VariantRegistry.h"

#include <QFontMetricsF>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Checks, word for word, what the team displays show over a scripted six-hand match. Each hand's
// case becomes a scored game state and a hand result, which AccountOf turns into an account; that
// account drives the hand summary, the team scores and the score sheet, both as text and as a
// grid. Separate tests cover the winner banner, an empty sheet, team displays showing only in a
// team game, each variant's presenter, and smaller fonts for long team names. Names is indexed by
// seat with slot 0 empty; seat 1 is the player, named lola in the scored state, so the summary
// says lola where the score display says Vous.
const std::array<QString, 5> Names = {QString(), QStringLiteral("lola"), QStringLiteral("CESAR"),
                                      QStringLiteral("MARIUS"), QStringLiteral("PANISSE")};

// A team hand as the engine scores it: both partners' gains and scores are their team's.
struct TeamHandCase {
    // Name only labels a failing hand in the summary check's message.
    const char* Name;
    // Taker is the taking seat; ResultOf also reports it as the dedans seat when Teams.Dedans is
    // set.
    int Taker;
    int Trump;
    // Tricks and TrickPoints are per seat, slot 0 unused; a team's cells add its two seats, as in
    // the plain win: lola 3 + MARIUS 2 = 5 tricks and 60 + 40 = 100 points.
    PerSeat Tricks;
    PerSeat TrickPoints;
    // The team of this seat gets the +10 cell, so in the plain win 100 points + 10 + the belote's
    // 20 make lola's team's gain of 130.
    int LastTrickSeat;
    TeamHand Teams;
    // Each score is the previous hand's score plus this hand's gain, as 130 + 232 = 362, so the
    // cases must stay in this order.
    std::array<int, 3> Scores;          // [team] the match scores after the hand
    // Nonzero only in the tied hand, the only one with a held line.
    int Disputed;                       // points a litige holds after the hand
    std::array<int, 5> DeclarationSums; // [seat] the declarations that counted
    // Per seat; only seats with a nonzero DeclarationSums entry appear in the expected
    // Declarations line, so CESAR's too-weak tierce is left out.
    std::array<std::string, 5> Descriptions;
    // What the displays say.
    std::array<QStringList, 3> Lines; // [team] Équipe .. Total
    // Contract, Collected and Declarations are the summary's three text lines; an empty QString
    // means that line says nothing for the hand.
    QString Contract;
    QString Collected;
    QString Declarations;
    QString SheetRow; // without its hand number
    // The team ahead after the hand; the score display reports 0 before any hand is scored.
    int Leader;
    QString Held;
};

// Builds a TeamHand from arrays indexed by team, slot 0 unused; flags such as Dedans, Litige or
// CapotTeam are set on the result by the caller.
TeamHand Account(int takerTeam, std::array<int, 3> declarations, std::array<int, 3> belote,
                 std::array<int, 3> gain) {
    TeamHand teams;
    teams.TakerTeam = takerTeam;
    teams.Declarations = declarations;
    teams.Belote = belote;
    teams.Gain = gain;
    return teams;
}

// One match: lola makes it; CESAR is dedans under lola's and MARIUS's declarations; MARIUS ties
// (litige); PANISSE makes it and collects the points held; CESAR's side wins every trick; PANISSE
// is dedans as lola's side wins every trick.
std::vector<TeamHandCase> MatchOfHands() {
    // Team 2 took, but team 1's 152 trick points, 10 for the last trick and 70 in declarations
    // make 232 for team 1, while team 2 keeps only its belote of 20.
    TeamHand dedans = Account(2, {0, 70, 0}, {0, 0, 20}, {0, 232, 20});
    dedans.Dedans = true;
    // A tie at 81 a side (71 + the last trick's 10 against 81): the defenders score their 81 and
    // the takers' 81 are held.
    TeamHand litige = Account(1, {}, {}, {0, 0, 81});
    litige.Litige = true;
    litige.Held = 81;
    // The next hand's winner takes the held points: 100 trick points + 10 + 20 belote + 81 = 211.
    TeamHand collected = Account(2, {}, {0, 0, 20}, {0, 52, 211});
    collected.CollectedBy = 2;
    collected.Collected = 81;
    // Team 2 takes all eight tricks: 250 for capot plus its 20 belote make 270, and team 1 scores
    // nothing.
    TeamHand takersCapot = Account(2, {}, {0, 0, 20}, {0, 0, 270});
    takersCapot.CapotTeam = 2;
    // Team 1 takes every trick while team 2 took: 250 + team 1's belote 20 + team 2's 20 in
    // declarations = 290, with team 2 both capot and dedans.
    TeamHand defendersCapot = Account(2, {0, 0, 20}, {0, 20, 0}, {0, 290, 0});
    defendersCapot.CapotTeam = 1;
    defendersCapot.Dedans = true;
    return {
        {"plain win",
         1,
         Coeur,
         {0, 3, 2, 2, 1},
         {0, 60, 32, 40, 20},
         1,
         Account(1, {}, {0, 20, 0}, {0, 130, 52}),
         {0, 130, 52},
         0,
         {},
         {},
         {QStringList{},
          {"lola et MARIUS", "5", "100", "+10", "", "+20", "", "", "+130", "130"},
          {"CESAR et PANISSE", "3", "52", "", "", "", "", "", "+52", "52"}},
         QStringLiteral("lola et MARIUS ont fait leur contrat."),
         QString(),
         QString(),
         QStringLiteral("lola\tCoeur\t+130 → 130\t+52 → 52"),
         1,
         QString()},
        {"dedans with declarations",
         2,
         Pique,
         {0, 4, 2, 1, 1},
         {0, 70, 40, 14, 28},
         3,
         dedans,
         {0, 362, 72},
         0,
         {0, 50, 0, 20, 0},
         {"", "Cinquante: au Roi de Trefle", "Tierce trop faible", "Tierce: à la Dame de Coeur", ""},
         {QStringList{},
          {"lola et MARIUS", "5", "84", "+10", "+70", "", "", "", "+232", "362"},
          {"CESAR et PANISSE", "3", "68", "", "", "+20", "", "DEDANS", "+20", "72"}},
         QStringLiteral("CESAR et PANISSE sont DEDANS : lola et MARIUS marquent 232 points."),
         QString(),
         QStringLiteral("Annonces de lola : Cinquante: au Roi de Trefle ; "
                        "Annonces de MARIUS : Tierce: à la Dame de Coeur"),
         QStringLiteral("CESAR\tPique\t+232 → 362\t+20 → 72 DEDANS"),
         1,
         QString()},
        {"litige held",
         3,
         Carreau,
         {0, 2, 3, 2, 1},
         {0, 30, 50, 41, 31},
         3,
         litige,
         {0, 362, 153},
         81,
         {},
         {},
         {QStringList{},
          {"lola et MARIUS", "4", "71", "+10", "", "", "", "litige", "0", "362"},
          {"CESAR et PANISSE", "4", "81", "", "", "", "", "", "+81", "153"}},
         QStringLiteral("Égalité : 81 points de lola et MARIUS restent en litige."),
         QString(),
         QString(),
         QStringLiteral("MARIUS\tCarreau\t0 → 362 litige\t+81 → 153"),
         1,
         QStringLiteral("En litige : 81 points")},
        {"litige collected",
         4,
         Trefle,
         {0, 1, 3, 1, 3},
         {0, 22, 45, 30, 55},
         4,
         collected,
         {0, 414, 364},
         0,
         {},
         {},
         {QStringList{},
          {"lola et MARIUS", "2", "52", "", "", "", "", "", "+52", "414"},
          {"CESAR et PANISSE", "6", "100", "+10", "", "+20", "", "+81", "+211", "364"}},
         QStringLiteral("CESAR et PANISSE ont fait leur contrat."),
         QStringLiteral("CESAR et PANISSE remportent les 81 points en litige."),
         QString(),
         QStringLiteral("PANISSE\tTrefle\t+52 → 414\t+211 → 364"),
         1,
         QString()},
        {"the takers capot",
         2,
         Coeur,
         {0, 0, 5, 0, 3},
         {0, 0, 100, 0, 52},
         4,
         takersCapot,
         {0, 414, 634},
         0,
         {},
         {},
         {QStringList{},
          {"lola et MARIUS", "0", "0", "", "", "", "CAPOT", "", "0", "414"},
          {"CESAR et PANISSE", "8", "152", "+10", "", "+20", "250", "", "+270", "634"}},
         QStringLiteral("CESAR et PANISSE ont fait leur contrat."),
         QString(),
         QString(),
         QStringLiteral("CESAR\tCoeur\t0 → 414 CAPOT\t+270 → 634"),
         2,
         QString()},
        {"the defenders capot",
         4,
         Carreau,
         {0, 5, 0, 3, 0},
         {0, 90, 0, 62, 0},
         3,
         defendersCapot,
         {0, 704, 634},
         0,
         {0, 0, 0, 0, 20},
         {"", "", "", "", "Tierce: au Valet de Pique"},
         {QStringList{},
          {"lola et MARIUS", "8", "152", "+10", "", "+20", "250", "", "+290", "704"},
          {"CESAR et PANISSE", "0", "0", "", "+20", "", "CAPOT", "DEDANS", "0", "634"}},
         QStringLiteral("CESAR et PANISSE sont DEDANS : lola et MARIUS marquent 290 points."),
         QString(),
         QStringLiteral("Annonces de PANISSE : Tierce: au Valet de Pique"),
         QStringLiteral("PANISSE\tCarreau\t+290 → 704\t0 → 634 CAPOT DEDANS"),
         1,
         QString()},
    };
}

// The state once the hand is scored, as the HandScored event gives it.
GameState ScoredState(const TeamHandCase& hand) {
    // Only the fields the displays read are set; both partners get their team's MatchScore, and
    // the declarations that counted sit in row 0 of DeclarationPoints.
    GameState state;
    state.Variant = GameVariant::Teams;
    state.PlayerName = "lola";
    state.Taker = hand.Taker;
    state.TrumpSuit = hand.Trump;
    state.DisputedPoints = hand.Disputed;
    state.DeclarationDescription = hand.Descriptions;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        state.MatchScore[seat] = hand.Scores[TeamOf(seat)];
        state.DeclarationPoints[0][seat] = hand.DeclarationSums[seat];
    }
    return state;
}

// Each seat's Gain copies its team's gain, since both partners score their team's.
HandResult ResultOf(const TeamHandCase& hand) {
    HandResult result;
    result.Teams = hand.Teams;
    result.Tricks = hand.Tricks;
    result.TrickPoints = hand.TrickPoints;
    result.LastTrickSeat = hand.LastTrickSeat;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int team = TeamOf(seat);
        result.Gain[seat] = hand.Teams.Gain[team];
        // Teams are 1 and 2, so 3 - team is the other team: Capot marks the seats of the team that
        // took no trick, not those of CapotTeam.
        result.Capot[seat] = hand.Teams.CapotTeam == 3 - team;
    }
    // Dedans holds the taking seat, and keeps its default when the takers made their contract.
    if (hand.Teams.Dedans) result.Dedans = hand.Taker;
    return result;
}

} // namespace

class TeamDisplaysTest : public QObject {
    Q_OBJECT
private slots:
    void summarySheetAndScoresTellEachTeamsHand();
    void bannerNamesTheWinningTeam();
    void sheetWithoutHandsNamesTheTeams();
    void teamDisplaysShowInATeamGameOnly();
    void everyVariantIsShownByItsOwnPresenter();
    void longTeamNamesAreWrittenSmallerNotCut();
};

// Plays the six hands in order through one summary, one score display and one sheet, so each
// hand's expected scores rest on the ones before.
void TeamDisplaysTest::summarySheetAndScoresTellEachTeamsHand() {
    QWidget table;
    THandSummary summary(&table);
    TTeamScores scores(&table);
    scores.NewMatch(GameVariant::Teams, Names);
    // Before any hand no team leads.
    QCOMPARE(scores.Leader(), 0);
    std::vector<HandAccount> hands;
    QStringList sheet = {QStringLiteral("Donne\tPreneur\tAtout\tlola et MARIUS\tCESAR et PANISSE")};
    int number = 0;
    for (const TeamHandCase& hand : MatchOfHands()) {
        const GameState state = ScoredState(hand);
        // Hands are numbered from 1, the number each sheet row begins with.
        const HandAccount account = AccountOf(++number, state, ResultOf(hand));
        summary.ShowHand(account);
        // One line per team.
        QCOMPARE(summary.LineCount(), 2);
        for (int team = 1; team <= TeamCount; ++team) {
            QStringList shown;
            for (int column = 0; column < THandSummary::ColumnCount; ++column)
                shown << summary.Cell(team, static_cast<THandSummary::Column>(column));
            // On failure the message gives the hand's name and the cells shown, joined by bars.
            QVERIFY2(shown == hand.Lines[team], qPrintable(QStringLiteral("%1: %2").arg(
                                                    QLatin1String(hand.Name), shown.join(QLatin1Char('|')))));
        }
        QCOMPARE(summary.ContractLine(), hand.Contract);
        QCOMPARE(summary.CollectedLine(), hand.Collected);
        QCOMPARE(summary.DeclarationsLine(), hand.Declarations);

        scores.ShowScores(state);
        QCOMPARE(scores.Score(1), hand.Scores[1]);
        QCOMPARE(scores.Score(2), hand.Scores[2]);
        QCOMPARE(scores.Leader(), hand.Leader);
        QCOMPARE(scores.HeldLine(), hand.Held);

        hands.push_back(account);
        sheet << QString::number(number) + QLatin1Char('\t') + hand.SheetRow;
    }
    // The player column's heading becomes Équipe in a team game, and the score display names the
    // player Vous where the summary says lola.
    QCOMPARE(summary.ShownHeading(THandSummary::Player), QStringLiteral("Équipe"));
    QCOMPARE(scores.Name(1), QStringLiteral("Vous et MARIUS"));
    QCOMPARE(scores.Name(2), QStringLiteral("CESAR et PANISSE"));
    // The text sheet is the header plus one row per hand, each line ending in a newline.
    QCOMPARE(ScoreSheetText(hands, GameVariant::Teams), sheet.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    // The grid shows the same cells as the text.
    TScoreSheet grid(nullptr);
    grid.SetVariant(GameVariant::Teams);
    for (const HandAccount& hand : hands)
        grid.AddHand(hand);
    const QTableWidget& cells = *grid.Grid();
    // The header is not a grid row, so the grid has one row per hand while the text has one more
    // line.
    QCOMPARE(cells.rowCount(), static_cast<int>(hands.size()));
    for (int row = 0; row < sheet.size(); ++row) {
        const QStringList expected = sheet[row].split(QLatin1Char('\t'));
        QCOMPARE(cells.columnCount(), expected.size());
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE((row == 0 ? cells.horizontalHeaderItem(column) : cells.item(row - 1, column))->text(),
                     expected[column]);
    }
}

// The winning team and its score lead the line whichever seat wins: in the second case CESAR's
// side comes first with 1004.
void TeamDisplaysTest::bannerNamesTheWinningTeam() {
    struct Case {
        int Winner; // the first seat of the winning team
        std::array<int, 5> Scores;
        QString Headline;
        QString Line;
    };
    const Case cases[] = {
        {1,
         {0, 1020, 640, 1020, 640},
         QStringLiteral("Vous gagnez la partie avec MARIUS !"),
         QStringLiteral("Vous et MARIUS 1020  ·  CESAR et PANISSE 640")},
        {2,
         {0, 880, 1004, 880, 1004},
         QStringLiteral("CESAR et PANISSE gagnent la partie !"),
         QStringLiteral("CESAR et PANISSE 1004  ·  Vous et MARIUS 880")},
    };
    QWidget table;
    TMatchWinner banner(&table);
    for (const Case& c : cases) {
        // Scores are per seat, both partners given the same total.
        banner.ShowTeamWinner(c.Winner, Names, c.Scores);
        QCOMPARE(banner.Headline(), c.Headline);
        QCOMPARE(banner.Scores(), c.Line);
    }
    // The next match played alone speaks of the seat again.
    banner.ShowWinner(3, Names, {0, 400, 700, 1010, 300});
    // After team results, ShowWinner on the same banner names a single seat again.
    QCOMPARE(banner.Headline(), QStringLiteral("MARIUS gagne la partie !"));
}

// With no hand the header reads Vous et MARIUS, while the match's sheet, built from hands whose
// state names lola, reads lola et MARIUS.
void TeamDisplaysTest::sheetWithoutHandsNamesTheTeams() {
    QCOMPARE(ScoreSheetText({}, GameVariant::Teams),
             QStringLiteral("Donne\tPreneur\tAtout\tVous et MARIUS\tCESAR et PANISSE\n"));
    // An empty sheet takes the columns of the match's game.
    TScoreSheet sheet(nullptr);
    sheet.SetVariant(GameVariant::Teams);
    // Donne, Preneur, Atout and one column per team; the individual game has one per seat, four,
    // so seven.
    QCOMPARE(sheet.Grid()->columnCount(), 5);
    QCOMPARE(sheet.Grid()->horizontalHeaderItem(4)->text(), QStringLiteral("CESAR et PANISSE"));
    // Switching back rebuilds the columns rather than keeping the team ones.
    sheet.SetVariant(GameVariant::Individual);
    QCOMPARE(sheet.Grid()->columnCount(), 7);
}

void TeamDisplaysTest::teamDisplaysShowInATeamGameOnly() {
    QWidget table;
    TTeamScores scores(&table);
    TPartnerMark partner(&table);
    table.show();
    // Teams, Individual, then Teams again checks that the displays hide and show again in both
    // directions.
    for (GameVariant variant : {GameVariant::Teams, GameVariant::Individual, GameVariant::Teams}) {
        const bool teams = variant == GameVariant::Teams;
        scores.NewMatch(variant, Names);
        partner.NewMatch(variant);
        QCOMPARE(scores.Shown(), teams);
        QCOMPARE(partner.Shown(), teams);
    }
    // Said is static: the partner mark's words do not depend on a match.
    QCOMPARE(TPartnerMark::Said(), QStringLiteral("Votre partenaire"));
    // A new match starts level, the litige of the last one forgotten.
    GameState state;
    // Per-seat scores, partners equal: team 1 leads 300 to 120, with 40 points held.
    state.MatchScore = {0, 300, 120, 300, 120};
    state.DisputedPoints = 40;
    scores.ShowScores(state);
    QCOMPARE(scores.Leader(), 1);
    // NewMatch clears the score, the leader and the held line.
    scores.NewMatch(GameVariant::Teams, Names);
    QCOMPARE(scores.Score(1), 0);
    QCOMPARE(scores.Leader(), 0);
    QCOMPARE(scores.HeldLine(), QString());
}

void TeamDisplaysTest::everyVariantIsShownByItsOwnPresenter() {
    // The record files are those a player's earlier games wrote: a new name would lose his record.
    struct Shown {
        GameVariant Id;
        QString Title;
        QString RecordFile;
        int Lines; // of the hand's account
    };
    // One row per variant; Lines counts the hand account's lines, four in the individual game and
    // two in the others.
    const Shown expected[] = {
        {GameVariant::Individual, QStringLiteral("Chacun pour soi"), QStringLiteral("statistiques.txt"), 4},
        {GameVariant::Teams, QStringLiteral("Belote en équipes"), QStringLiteral("statistiques-equipe.txt"),
         2},
        {GameVariant::Coinche, QStringLiteral("Coinche"), QStringLiteral("statistiques-coinche.txt"), 2},
    };
    // The registry must hold exactly these three variants, so a new variant needs a row here.
    QCOMPARE(Variants().size(), std::size(expected));
    for (const Variant* variant : Variants()) {
        const TVariantPresenter& presenter = PresenterOf(variant->Id());
        // Each presenter's facts carry the id it was looked up by.
        QCOMPARE(presenter.Facts().Id(), variant->Id());
        const auto shown = std::find_if(std::begin(expected), std::end(expected),
                                        [&](const Shown& s) { return s.Id == variant->Id(); });
        QVERIFY(shown != std::end(expected));
        QCOMPARE(presenter.Title(), shown->Title);
        QCOMPARE(presenter.RecordFileName(), shown->RecordFile);
        QCOMPARE(presenter.LineCount(), shown->Lines);
    }
}

// Two long names in a team's cell ("M° BRUNEAU et MARIUS") are written smaller, whole, in their
// column; a short name keeps the grid's size.
void TeamDisplaysTest::longTeamNamesAreWrittenSmallerNotCut() {
    QWidget table;
    THandSummary summary(&table);
    summary.setGeometry(THandSummary::DesignPlace);
    const HandAccount account =
        AccountOf(1, ScoredState(MatchOfHands().front()), ResultOf(MatchOfHands().front()));
    summary.ShowHand(account);
    // The player column's width from the team presenter is the limit each name must fit within.
    const qreal column = PresenterOf(GameVariant::Teams).ColumnWidths()[THandSummary::Player];
    // The font for a short name is the grid's own size, the upper bound for the others.
    const QFont grid = summary.CellFont(QStringLiteral("lola"), THandSummary::Player);
    for (const QString& words :
         {QStringLiteral("M° BRUNEAU et MARIUS"), QStringLiteral("M° BRUNEAU and MARIUS"),
          QStringLiteral("CESAR et PANISSE")}) {
        const QFont font = summary.CellFont(words, THandSummary::Player);
        QVERIFY2(QFontMetricsF(font).horizontalAdvance(words) <= column,
                 qPrintable(words + QStringLiteral(" does not fit")));
        // No name gets a larger font than the short one.
        QVERIFY(font.pixelSize() <= grid.pixelSize());
    }
    // The English wording, one letter longer, must actually shrink, so the fit check above is not
    // passed by an unchanged font.
    QVERIFY(summary.CellFont(QStringLiteral("M° BRUNEAU and MARIUS"), THandSummary::Player).pixelSize() <
            grid.pixelSize());
}

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(TeamDisplaysTest)
#include "TeamDisplaysTest.moc"
