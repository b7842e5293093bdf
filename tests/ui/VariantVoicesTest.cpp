// What the table tells in words in each variant, as a screen reader hears it: the news and the keys
// F5..F9 word for word from the deal to the end of the first trick, the scores F8 reads in each
// situation, each hand's result in one sentence, and the names of the displays of a team game and
// of the coinche.
#include "VoicedTable.h"

#include "access/ScoreWords.h"
#include "news/HandAccount.h"

#include "Cards.h"
#include "GameState.h"
#include "auction/ContractAuction.h"

#include <algorithm>

using namespace quorvane;

namespace {

const std::array<QString, 5> Names = {QString(), QStringLiteral("M° BRUN"), QStringLiteral("CESAR"),
                                      QStringLiteral("MARIUS"), QStringLiteral("PANISSE")};

// A hand's account with the gains of seats 1..4.
HandAccount Hand(GameVariant variant, int number, PerSeat gain) {
    HandAccount hand;
    hand.Variant = variant;
    hand.Number = number;
    hand.Name = Names;
    hand.Result.Gain = gain;
    return hand;
}

} // namespace

class VariantVoicesTest : public QObject {
    Q_OBJECT
private slots:
    void eachVariantIsToldWordForWord_data();
    void eachVariantIsToldWordForWord();
    void scoresReadByF8_data();
    void scoresReadByF8();
    void handResultInOneSentence_data();
    void handResultInOneSentence();
    void handResultToldAtTheEndOfTheHand_data();
    void handResultToldAtTheEndOfTheHand();
    void displaysOfTheVariantAreNamed_data();
    void displaysOfTheVariantAreNamed();
};

// Supplies one row per variant. Each row holds what is told until the player's first turn, the
// readings returned by KeysRead at that turn in the order F5 to F9, and what is told through the
// first trick. Individual and teams share the same deal, so only their F8 scores differ.
void VariantVoicesTest::eachVariantIsToldWordForWord_data() {
    QTest::addColumn<GameVariant>("variant");
    QTest::addColumn<QStringList>("untilFirstTurn");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("firstTrick");
    // The deal in order 1..32: the player holds the Sept de Trèfle and seven Coeurs.
    const QString hand = QStringLiteral(
        "Votre main : Sept de Trèfle, As de Coeur, Dix de Coeur, Roi de Coeur, Dame de Coeur, Valet de "
        "Coeur, "
        "Neuf de Coeur, Huit de Coeur. Jouables : Sept de Trèfle, As de Coeur, Dix de Coeur, Roi de Coeur, "
        "Dame de Coeur, Valet de Coeur, Neuf de Coeur, Huit de Coeur.");
    // The animation's state is told in the status line as the first match starts.
    const QString animation = QStringLiteral("Animation activée.");
    // Until the first turn of an individual or team game, the table tells five things in order:
    // the animation status, the turned card, and the taking in two wordings, then the turn.
    const QStringList taken = {animation, QStringLiteral("Carte retournée : Sept de Trèfle"),
                               QStringLiteral("M° BRUN prend à Trèfle"),
                               QStringLiteral("M° BRUN prend, atout Trèfle"),
                               QStringLiteral("À vous de jouer")};
    // Playing the first accepted card leads the Sept de Trèfle. The Huit de Trèfle, a trump, takes
    // the trick for PANISSE. Sevens and an eight count nothing, so it is worth 0 points. PANISSE
    // then leads the Sept de Coeur, and play comes back to the player.
    const QStringList trumpLed = {QStringLiteral("M° BRUN : Sept de Trèfle"),
                                  QStringLiteral("CESAR : Sept de Carreau"),
                                  QStringLiteral("MARIUS : Sept de Pique"),
                                  QStringLiteral("PANISSE : Huit de Trèfle"),
                                  QStringLiteral("Pli pour PANISSE, 0 points."),
                                  QStringLiteral("PANISSE : Sept de Coeur"),
                                  QStringLiteral("À vous de jouer")};
    // The keys' readings when no card has been played yet in the match.
    const QString noTrick = QStringLiteral("Aucune carte sur le pli.");
    const QString noLastTrick = QStringLiteral("Pas encore de dernier pli.");
    const QString deal = QStringLiteral("Atout : Trèfle, pris par M° BRUN, À vous de jouer.");
    // In the individual game F8 names each seat's score apart, with the target of 2500 points.
    QTest::newRow("individual")
        << GameVariant::Individual << taken
        << QStringList{hand, noTrick, noLastTrick,
                       QStringLiteral("Scores : M° BRUN 0, CESAR 0, MARIUS 0, PANISSE 0. Personne en tête. "
                                      "Partie en 2500 points."),
                       deal}
        << trumpLed;
    // In a team game F8 reads the player, spoken as "vous", with seat 3 (MARIUS), and seat 2 with
    // seat 4, giving one score per side.
    QTest::newRow("teams") << GameVariant::Teams << taken
                           << QStringList{hand, noTrick, noLastTrick,
                                          QStringLiteral("Scores : vous et MARIUS 0, CESAR et PANISSE 0. "
                                                         "Personne en tête. Partie en 2500 points."),
                                          deal}
                           << trumpLed;
    // At the coinche an auction takes the place of the taking. The player passes, CESAR calls 100
    // à Coeur, and three passes close the auction on his contract. In the first trick CESAR's Neuf
    // de Coeur, a trump, beats the As. The trick is worth 11 + 14 + 0 + 4 = 29 points.
    QTest::newRow("coinche")
        << GameVariant::Coinche
        << QStringList{animation,
                       QStringLiteral("M° BRUN : Passe"),
                       QStringLiteral("CESAR : 100 à Coeur"),
                       QStringLiteral("MARIUS : Passe"),
                       QStringLiteral("PANISSE : Passe"),
                       QStringLiteral("M° BRUN : Passe"),
                       QStringLiteral("CESAR prend, atout Coeur"),
                       QStringLiteral("Contrat, CESAR : 100 à Coeur"),
                       QStringLiteral("À vous de jouer")}
        << QStringList{QStringLiteral("Votre main : As de Coeur, Roi de Coeur, Dame de Coeur, "
                                      "Dix de Carreau, Neuf de Carreau, Dix de Pique, Neuf "
                                      "de Pique, Huit de Pique. Jouables : As de Coeur, Roi "
                                      "de Coeur, Dame de Coeur, Dix de Carreau, Neuf de "
                                      "Carreau, Dix de Pique, Neuf de Pique, Huit de Pique."),
                       noTrick, noLastTrick,
                       QStringLiteral("Contrat de CESAR : 100 à Coeur. Scores : vous et MARIUS "
                                      "0, CESAR et PANISSE 0. Personne en tête. Partie en "
                                      "2500 points."),
                       QStringLiteral("Atout : Coeur, pris par CESAR, À vous de jouer.")}
        << QStringList{QStringLiteral("M° BRUN : As de Coeur"),
                       QStringLiteral("CESAR : Neuf de Coeur"),
                       QStringLiteral("MARIUS : Sept de Coeur"),
                       QStringLiteral("PANISSE : Roi de Carreau"),
                       QStringLiteral("Pli pour CESAR, 29 points."),
                       QStringLiteral("CESAR : Valet de Coeur"),
                       QStringLiteral("MARIUS : Huit de Coeur"),
                       QStringLiteral("PANISSE : Dame de Carreau"),
                       QStringLiteral("À vous de jouer")};
}

// The match is started up to the player's first turn, then the key readings are taken, then the
// first card is played.
void VariantVoicesTest::eachVariantIsToldWordForWord() {
    QFETCH(GameVariant, variant);
    QFETCH(QStringList, untilFirstTurn);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, firstTrick);
    VoicedTable table(variant);
    QVERIFY(table.StartMatch());
    // Told must match exactly, order and count included, so any extra or missing announcement
    // fails the row.
    QCOMPARE(table.Told, untilFirstTurn);
    QCOMPARE(table.KeysRead(), keys);
    // Without this clear, the first trick's list would also hold everything told before the first
    // turn.
    table.Told.clear();
    table.PlayFirstAccepted();
    // WaitForTurn returns once play has gone round and the turn is back with the player, so Told
    // then covers the whole first trick and the next lead.
    QVERIFY(table.WaitForTurn());
    QCOMPARE(table.Told, firstTrick);
}

// Scores are per seat, with index 0 unused. Held is the disputed points. Contract adds a coinched
// contract of MARIUS at 100 à Pique.
void VariantVoicesTest::scoresReadByF8_data() {
    QTest::addColumn<GameVariant>("variant");
    QTest::addColumn<PerSeat>("scores");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("contract");
    QTest::addColumn<QString>("read");
    // A single highest seat (CESAR, 342) is named after "En tête".
    QTest::newRow("one leader") << GameVariant::Individual << PerSeat{0, 120, 342, 0, 81} << 0 << false
                                << QStringLiteral(
                                       "Scores : M° BRUN 120, CESAR 342, MARIUS 0, PANISSE 81. En tête "
                                       ": CESAR. Partie en 1000 points.");
    // Two seats level at 342 are both listed after "À égalité en tête". The 60 points held add an
    // "En litige" sentence before the target.
    QTest::newRow("two level at the top, points held")
        << GameVariant::Individual << PerSeat{0, 342, 60, 342, 81} << 60 << false
        << QStringLiteral(
               "Scores : M° BRUN 342, CESAR 60, MARIUS 342, PANISSE 81. À égalité en tête : M° BRUN, "
               "MARIUS. En litige : 60 points. Partie en 1000 points.");
    // Partners carry the same match score, 162 and 250 here. The side is read with that score
    // once, not with the sum of its two seats.
    QTest::newRow("teams, the other side ahead")
        << GameVariant::Teams << PerSeat{0, 162, 250, 162, 250} << 0 << false
        << QStringLiteral("Scores : vous et MARIUS 162, CESAR et PANISSE 250. En tête : CESAR et PANISSE. "
                          "Partie en 1000 points.");
    // Level sides give "Personne en tête". The 81 held points are read after it.
    QTest::newRow("teams level, a litige")
        << GameVariant::Teams << PerSeat{0, 81, 81, 81, 81} << 81 << false
        << QStringLiteral("Scores : vous et MARIUS 81, CESAR et PANISSE 81. Personne en tête. En litige : 81 "
                          "points. Partie en 1000 points.");
    // Without a contract set, the coinche reads exactly like a team game.
    QTest::newRow("coinche during the auction")
        << GameVariant::Coinche << PerSeat{0, 500, 160, 500, 160} << 0 << false
        << QStringLiteral(
               "Scores : vous et MARIUS 500, CESAR et PANISSE 160. En tête : vous et MARIUS. Partie en "
               "1000 points.");
    // A set taker makes F8 open with the contract. ContractStake::Doubled is spoken as "coinché".
    QTest::newRow("coinche, a contract coinched")
        << GameVariant::Coinche << PerSeat{0, 500, 160, 500, 160} << 0 << true
        << QStringLiteral("Contrat de MARIUS : 100 à Pique, coinché. Scores : vous et MARIUS 500, CESAR et "
                          "PANISSE 160. En tête : vous et MARIUS. Partie en 1000 points.");
}

// The readings come from the state at the moment F8 is pressed, so every row starts the same
// individual match and then rewrites the state.
void VariantVoicesTest::scoresReadByF8() {
    QFETCH(GameVariant, variant);
    QFETCH(PerSeat, scores);
    QFETCH(int, held);
    QFETCH(bool, contract);
    QFETCH(QString, read);
    // Read at the player's first turn, the match's scores as the situation has them.
    VoicedTable table(GameVariant::Individual);
    QVERIFY(table.StartMatch());
    GameState& state = table.State();
    state.Variant = variant;
    // A target of 1000 points, so each expected reading ends with "Partie en 1000 points".
    state.TargetPoints = 1000;
    state.MatchScore = scores;
    state.DisputedPoints = held;
    // Only rows with a contract set the auction fields. The other rows keep the auction of the
    // started match.
    if (contract) {
        state.Auction.Taker = 3;
        state.Auction.Value = 100;
        state.Auction.Suit = Pique;
        state.Auction.Stake = ContractStake::Doubled;
    }
    // F8 writes its reading to the status line, which is read back right after the key press.
    PressKey(&table.Table(), Qt::Key_F8);
    QCOMPARE(StatusLine(table.Table()), read);
}

// Each row is a hand account built by hand, without playing. Gains are per seat 1..4, with seat 1
// spoken as "vous".
void VariantVoicesTest::handResultInOneSentence_data() {
    QTest::addColumn<HandAccount>("hand");
    QTest::addColumn<QString>("sentence");
    // Builds individual accounts with only a number and gains. The rows then set Dedans or Settled
    // where needed.
    const auto individual = [](int number, PerSeat gain) {
        return Hand(GameVariant::Individual, number, gain);
    };
    // With nobody dedans and nothing suspended, each seat simply "marque" its gain.
    QTest::newRow("alone, every one marks")
        << individual(1, {0, 82, 30, 10, 40})
        << QStringLiteral("Donne n° 1 : vous marquez 82, CESAR marque 30, "
                          "MARIUS marque 10, PANISSE marque 40.");
    // Dedans names the seat that is dedans, 2 here. CESAR still has a gain of 20, so the sentence
    // keeps "et marque 20" after "est dedans".
    HandAccount cesarDedans = individual(2, {0, 40, 20, 112, 0});
    cesarDedans.Result.Dedans = 2;
    QTest::newRow("alone, CESAR dedans keeps his belote")
        << cesarDedans
        << QStringLiteral(
               "Donne n° 2 : vous marquez 40, CESAR est dedans et marque 20, MARIUS marque 112, PANISSE "
               "marque 0.");
    // With the dedans seat's gain at 0, the sentence stops at "vous êtes dedans" and says nothing
    // of marks. Compare the CESAR row with its 20.
    HandAccount youDedans = individual(3, {0, 0, 0, 122, 40});
    youDedans.Result.Dedans = 1;
    QTest::newRow("alone, the player dedans")
        << youDedans
        << QStringLiteral(
               "Donne n° 3 : vous êtes dedans, CESAR marque 0, MARIUS marque 122, PANISSE marque 40.");
    // Suspended points are added after a semicolon as "60 points restent en litige".
    HandAccount tie = individual(4, {0, 0, 60, 42, 20});
    tie.Result.Settled.Suspended = 60;
    QTest::newRow("alone, a tie at the top")
        << tie
        << QStringLiteral(
               "Donne n° 4 : vous marquez 0, CESAR marque 60, MARIUS marque 42, PANISSE marque 20 ; 60 "
               "points restent en litige.");

    // Builds a team account. gain[0] is unused, gain[1] goes to seats 1 and 3, and gain[2] goes to
    // seats 2 and 4. TakerTeam tells which side took.
    const auto teams = [](int number, int takerTeam, std::array<int, 3> gain) {
        HandAccount hand = Hand(GameVariant::Teams, number, {0, gain[1], gain[2], gain[1], gain[2]});
        hand.Result.Teams.TakerTeam = takerTeam;
        return hand;
    };
    // When the taking side is not dedans, both sides are read with "marquez" or "marquent".
    QTest::newRow("teams, the player's side makes it")
        << teams(1, 1, {0, 102, 60})
        << QStringLiteral("Donne n° 1 : vous et MARIUS marquez 102, CESAR et PANISSE "
                          "marquent 60.");
    // Team 2 dedans with a gain of 0 is read as "sont dedans", with no points.
    HandAccount othersDedans = teams(3, 2, {0, 162, 0});
    othersDedans.Result.Teams.Dedans = true;
    QTest::newRow("teams, the other side dedans")
        << othersDedans
        << QStringLiteral("Donne n° 3 : vous et MARIUS marquez 162, CESAR et PANISSE sont dedans.");
    // The player's side dedans but gaining 20 is read as "êtes dedans et marquez 20".
    HandAccount youDedansWithBelote = teams(4, 1, {0, 20, 162});
    youDedansWithBelote.Result.Teams.Dedans = true;
    QTest::newRow("teams, the player's side dedans with the belote")
        << youDedansWithBelote
        << QStringLiteral(
               "Donne n° 4 : vous et MARIUS êtes dedans et marquez 20, CESAR et PANISSE marquent 162.");
    // Litige with Held = 81 adds the held points after a semicolon.
    HandAccount litige = teams(5, 1, {0, 0, 81});
    litige.Result.Teams.Litige = true;
    litige.Result.Teams.Held = 81;
    QTest::newRow("teams, a litige")
        << litige
        << QStringLiteral(
               "Donne n° 5 : vous et MARIUS marquez 0, CESAR et PANISSE marquent 81 ; 81 points restent en "
               "litige.");

    // Like the team builder, with Made telling whether the taking side made its contract.
    const auto coinche = [](int number, int takerTeam, bool made, std::array<int, 3> gain) {
        HandAccount hand = Hand(GameVariant::Coinche, number, {0, gain[1], gain[2], gain[1], gain[2]});
        hand.Result.Contract.TakerTeam = takerTeam;
        hand.Result.Contract.Made = made;
        return hand;
    };
    // A contract made by the player's side is read in the second person: "faites votre contrat".
    QTest::newRow("coinche, the player's side makes it")
        << coinche(1, 1, true, {0, 230, 40})
        << QStringLiteral("Donne n° 1 : vous et MARIUS faites votre contrat et marquez 230, CESAR et PANISSE "
                          "marquent 40.");
    // A contract made by the other side is read in the third person: "font leur contrat".
    QTest::newRow("coinche, the other side makes it")
        << coinche(2, 2, true, {0, 50, 190})
        << QStringLiteral(
               "Donne n° 2 : vous et MARIUS marquez 50, CESAR et PANISSE font leur contrat et marquent "
               "190.");
    // A failed contract with a gain of 0 gives only "sont chutés".
    QTest::newRow("coinche, the other side chuté")
        << coinche(3, 2, false, {0, 320, 0})
        << QStringLiteral("Donne n° 3 : vous et MARIUS marquez 320, CESAR et PANISSE sont chutés.");
    // A failed contract with points, 20 here, adds "et marquez 20" after "êtes chutés".
    QTest::newRow("coinche, the player's side chuté with the belote")
        << coinche(4, 1, false, {0, 20, 260})
        << QStringLiteral(
               "Donne n° 4 : vous et MARIUS êtes chutés et marquez 20, CESAR et PANISSE marquent 260.");
}

// HandResultWords is checked straight from the account, without any table.
void VariantVoicesTest::handResultInOneSentence() {
    QFETCH(HandAccount, hand);
    QFETCH(QString, sentence);
    QCOMPARE(HandResultWords(hand), sentence);
}

// The ordered deal is played to its end. The table's result sentence and the accessible name of
// the hand summary are both compared.
void VariantVoicesTest::handResultToldAtTheEndOfTheHand_data() {
    QTest::addColumn<GameVariant>("variant");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("summary");
    // The deal in order 1..32, the first card the player may play each time.
    QTest::newRow("individual")
        << GameVariant::Individual
        << QStringLiteral(
               "Donne n° 1 : vous êtes dedans et marquez 50, CESAR marque 0, MARIUS marque 0, PANISSE "
               "marque 322.")
        << QStringLiteral(
               "Donne n° 1 : M° BRUN a pris à Trefle. M° BRUN est DEDANS : 11 points passent à "
               "PANISSE. M° BRUN : gain +50, total 50. CESAR : gain 0, total 0. MARIUS : gain 0, total "
               "0. PANISSE : gain +322, total 322.");
    QTest::newRow("teams") << GameVariant::Teams
                           << QStringLiteral(
                                  "Donne n° 1 : vous et MARIUS êtes dedans, CESAR et PANISSE marquent 402.")
                           << QStringLiteral(
                                  "Donne n° 1 : M° BRUN a pris à Trefle. M° BRUN et MARIUS sont DEDANS : "
                                  "CESAR et PANISSE marquent 402 points. M° BRUN et MARIUS : gain 0, total "
                                  "0. CESAR et PANISSE : gain +402, total 402.");
    QTest::newRow("coinche") << GameVariant::Coinche
                             << QStringLiteral(
                                    "Donne n° 1 : vous et MARIUS marquez 280, CESAR et PANISSE sont chutés.")
                             << QStringLiteral(
                                    "Donne n° 1 : CESAR : 100 à Coeur. CESAR et PANISSE sont chutés : M° "
                                    "BRUN et MARIUS marquent 280 points. M° BRUN et MARIUS : gain +280, "
                                    "total 280. CESAR et PANISSE : gain 0, total 0.");
}

// The first hand played card by card: its result is told on the status line as the summary
// shows, and the summary is named with its whole account.
void VariantVoicesTest::handResultToldAtTheEndOfTheHand() {
    QFETCH(GameVariant, variant);
    QFETCH(QString, result);
    QFETCH(QString, summary);
    VoicedTable table(variant);
    QVERIFY(table.StartMatch());
    // Seven cards are played, each followed by a wait until the turn returns, leaving one card in
    // the player's hand.
    for (int card = 1; card < 8; ++card) {
        table.PlayFirstAccepted();
        QVERIFY(table.WaitForTurn());
    }
    // Clearing here leaves only what is told from the last card on, where the result is searched.
    table.Told.clear();
    // After the eighth card the hand is over, so no turn comes back. The test waits for the result
    // sentence instead.
    table.PlayFirstAccepted();
    // The search runs again on each call, because Told keeps growing while the hand ends.
    const auto told = [&] {
        return std::find_if(table.Told.begin(), table.Told.end(), [](const QString& words) {
            return words.startsWith(QStringLiteral("Donne n° 1 : "));
        });
    };
    // Waits up to 60 seconds for a sentence starting with the hand's number. The comparison below
    // uses the first such sentence.
    QVERIFY(QTest::qWaitFor([&] { return told() != table.Told.end(); }, 60000));
    QCOMPARE(*told(), result);
    QCOMPARE(table.Table().News().HandSummary->accessibleName(), summary);
}

// Scores and held points for the team display. Its name starts "Score des équipes" and uses a
// capital "Vous".
void VariantVoicesTest::displaysOfTheVariantAreNamed_data() {
    QTest::addColumn<PerSeat>("scores");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("teams");
    // All scores at zero give only the two sides, with no "En tête" and no litige.
    QTest::newRow("level at the start")
        << PerSeat{} << 0 << QStringLiteral("Score des équipes : Vous et MARIUS 0, CESAR et PANISSE 0");
    QTest::newRow("the other side ahead")
        << PerSeat{0, 162, 250, 162, 250} << 0
        << QStringLiteral(
               "Score des équipes : Vous et MARIUS 162, CESAR et PANISSE 250. En tête : CESAR et PANISSE");
    // Level sides with points held add "En litige", with no "Personne en tête" as F8 has.
    QTest::newRow("level, a litige")
        << PerSeat{0, 81, 81, 81, 81} << 81
        << QStringLiteral(
               "Score des équipes : Vous et MARIUS 81, CESAR et PANISSE 81. En litige : 81 points");
}

// What the screen reader reads of the displays of a team game and of the coinche, by their names.
void VariantVoicesTest::displaysOfTheVariantAreNamed() {
    QFETCH(PerSeat, scores);
    QFETCH(int, held);
    QFETCH(QString, teams);
    // A coinche match started up to the first turn. Its deal gives CESAR's 100 à Coeur contract,
    // as in the word-for-word row.
    VoicedTable table(GameVariant::Coinche);
    QVERIFY(table.StartMatch());
    TTableNews& news = table.Table().News();
    GameState& state = table.State();
    state.MatchScore = scores;
    state.DisputedPoints = held;
    // The state is changed directly, so the display's name only follows once ShowScores is called
    // with that state.
    news.TeamScores->ShowScores(state);
    QCOMPARE(news.TeamScores->accessibleName(), teams);
    QCOMPARE(news.PartnerMark->accessibleName(), QStringLiteral("Votre partenaire : MARIUS"));
    QCOMPARE(news.Auction->Contract->accessibleName(), QStringLiteral("Contrat, CESAR : 100 à Coeur"));
    // Seat 2 calls 110 à Pique and seat 1 passes. Seat 1 is the player, so his call is named
    // "Votre annonce".
    news.CallMade(state, 2, BidCall(110, Pique));
    news.CallMade(state, 1, PassCall);
    QCOMPARE(news.Auction->Calls[2]->accessibleName(), QStringLiteral("Annonce de CESAR : 110 à Pique"));
    QCOMPARE(news.Auction->Calls[1]->accessibleName(), QStringLiteral("Votre annonce : Passe"));
    // Clear empties the calls, and their accessible names with them.
    news.Auction->Clear();
    QCOMPARE(news.Auction->Calls[2]->accessibleName(), QString());
}

QTEST_MAIN(VariantVoicesTest)
#include "VariantVoicesTest.moc"
