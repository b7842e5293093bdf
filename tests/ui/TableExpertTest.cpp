// The expert on the real table: the window lives while a search runs, the advice names the
// expert's card without playing it, and the opponents' levels are chosen in their window and kept.
#include "TableHarness.h"

#include "ModalAnswers.h"
#include "Unit3.h"
#include "dialogs/AdvicePanel.h"
#include "dialogs/BidAdvice.h"
#include "dialogs/LevelsDialog.h"
#include "session/SessionSettings.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "expert/AdviceReasons.h"
#include "variants/VariantRegistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

using namespace quorvane;

class TableExpertTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void tableRepaintsAndClosesWhileASearchRuns();
    void adviceNamesTheExpertsCardAndPlaysNothing();
    void reasonsTellTheAdvisedCardsReason();
    void bidAdviceNamesTheExpertsBidAndAnswersNothing();
    void bidAdviceLines_data();
    void bidAdviceLines();
    void bidReasonsLines_data();
    void bidReasonsLines();
    void expertOpponentsPlayADealThroughTheWindow();
    void levelsAreChosenInTheirWindowAndKept();
    void resumedMatchKeepsItsLevels();
};

void TableExpertTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true); // the player's own settings stay untouched
    QSettings().clear();
}

void TableExpertTest::cleanup() {
    QSettings().clear();
}

void TableExpertTest::tableRepaintsAndClosesWhileASearchRuns() {
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    int ticks = 0;
    int paints = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] {
        table.Meilleur->setText(QString::number(++ticks));
        table.repaint();
        ++paints;
        if (ticks == 10) table.close();
    });
    ticker.start(5);
    // A search far longer than the ten ticks: the table lives on meanwhile, and closes during it.
    bool closed = false;
    try {
        table.Think([] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    } catch (const TableClosed&) {
        closed = true;
    }
    QVERIFY(closed);
    QVERIFY(ticks >= 10);
    QVERIFY(paints >= 10);
    QVERIFY(!table.isVisible());
}

namespace {

// Plays the human's turns of the hand under way by `row(state)` until the table closes, which the
// harness does at the first box of the next deal. Returns the number of tricks acknowledged.
template <typename Row> int PlayHand(TableHarness& harness, Row row) {
    int tricks = 0;
    harness.Boxes.Reply = [&](const QString& text) {
        if (tricks == 8) return BoxAnswerer::CloseTable;
        if (text == QStringLiteral("Validez cette main")) ++tricks;
        return QStringLiteral("Oui");
    };
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
    while (harness.Table->isVisible()) {
        if (!QTest::qWaitFor(
                [&] { return harness.Table->engine().WaitsForHuman() || !harness.Table->isVisible(); }))
            return -1;
        if (!harness.Table->isVisible()) break;
        const int chosen = row(harness.State());
        QTest::mouseClick(harness.Table->Image[chosen], Qt::LeftButton);
        if (!QTest::qWaitFor(
                [&] { return harness.State().HandTable[chosen][Human] == 0 || !harness.Table->isVisible(); }))
            return -1;
    }
    return tricks;
}

} // namespace

void TableExpertTest::adviceNamesTheExpertsCardAndPlaysNothing() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    QTest::mouseClick(table.PanelConseil->BoutonConseil, Qt::LeftButton);
    QCOMPARE(table.PanelConseil->LigneConseil->text(), NoAdviceLine());

    int advised = 0;
    QStringList wrong; // what went wrong, turn by turn
    const int tricks = PlayHand(harness, [&](const GameState& state) {
        const GameState before = state;
        // The keys on the first two turns (C, then ? as in the bidding windows), the button on the
        // others.
        if (advised < 2) {
            table.activateWindow();
            if (!QTest::qWaitForWindowActive(&table)) wrong << "the table is not the active window";
            QTest::keyClick(&table, advised == 0 ? Qt::Key_C : Qt::Key_Question);
        } else {
            QTest::mouseClick(table.PanelConseil->BoutonConseil, Qt::LeftButton);
        }
        const ExpertChoice expected = table.engine().HumanCardAdvice();
        if (table.PanelConseil->LigneConseil->text() != AdviceLine(state, expected))
            wrong << table.PanelConseil->LigneConseil->text();
        if (state.HandTable != before.HandTable || !table.engine().WaitsForHuman())
            wrong << "a card was played";
        if (!HumanMayPlay(state, expected.Choice)) wrong << "the advice is not a card he may play";
        ++advised;
        return expected.Choice;
    });
    QCOMPARE(tricks, 8);
    QCOMPARE(advised, 8);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// "Pourquoi ?" tells the reason of the card "Conseil" names (the expert's best), at every turn of
// hands in teams; the turns where the next best card has another reason (one master, the other not;
// one leaving the trick to the partner, the other taking it) are those where telling the wrong
// card's reason shows.
void TableExpertTest::reasonsTellTheAdvisedCardsReason() {
    const std::map<AdviceReason, QString> reasonWords = {
        {AdviceReason::PartnerHoldsTrick, QStringLiteral("Votre partenaire est maître du pli.")},
        {AdviceReason::CardIsMaster,
         QStringLiteral("Cette carte est maître : aucune carte encore en jeu ne la bat dans sa couleur.")},
        {AdviceReason::TrumpsDrawn, QStringLiteral("Les atouts sont tombés : plus personne ne peut couper.")},
        {AdviceReason::PointsAtRisk,
         QStringLiteral("Vous avez pris et les points de la donne sont en danger : gare au dedans.")},
    };
    const QString pointsLine =
        QStringLiteral("Les points : ce que vous pouvez espérer marquer dans la donne en jouant la carte.");
    std::set<std::pair<AdviceReason, AdviceReason>> differing; // the best's reason, the next's
    QStringList wrong;
    // Deals in which the partner holds the trick at some of the player's turns.
    const DrawOrder deals[] = {
        {23, 30, 1, 8,  28, 9,  4,  32, 31, 13, 14, 19, 15, 24, 7,  22,
         5,  17, 3, 27, 11, 10, 29, 12, 26, 21, 2,  25, 6,  20, 18, 16},
        {13, 14, 24, 19, 18, 23, 30, 9,  27, 32, 8,  31, 25, 2, 3, 5,
         20, 28, 16, 6,  21, 26, 17, 22, 12, 15, 10, 11, 7,  4, 1, 29},
        {7, 2,  24, 11, 4,  32, 17, 6,  9,  29, 5,  22, 27, 20, 15, 21,
         3, 13, 23, 31, 14, 1,  28, 26, 25, 18, 16, 10, 19, 12, 8,  30},
    };
    for (const DrawOrder& deal : deals) {
        TableHarness harness;
        harness.Random.AddDeal(deal);
        harness.Random.AddDeal(deal);
        harness.Start();
        TForm1& table = *harness.Table;
        table.engine().SetVariant(GameVariant::Teams);
        const int tricks = PlayHand(harness, [&](const GameState& state) {
            QTest::mouseClick(table.PanelConseil->BoutonPourquoi, Qt::LeftButton);
            const QStringList reasons = table.PanelConseil->LigneConseil->text().split(QLatin1Char('\n'));
            const ExpertChoice choice = table.engine().HumanCardAdvice();
            if (choice.Alternatives < 2) return choice.Choice;
            const SeatKnowledge seen = PlayKnowledge(state, Human, table.engine().Levels());
            const AdviceReason best = CardReason(seen, choice.Choice, choice.Gain);
            const AdviceReason next = CardReason(seen, choice.Best[1].Choice, choice.Best[1].Gain);
            if (best != next) differing.insert({best, next});
            const auto said = reasonWords.find(best);
            const QString expected = said == reasonWords.end() ? pointsLine : said->second;
            if (reasons.last() != expected)
                wrong << QStringLiteral("told \"%1\" for the card advised, whose reason is \"%2\"")
                             .arg(reasons.last(), expected);
            return choice.Choice;
        });
        QCOMPARE(tricks, 8);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // Turns where the wrong card's reason would show were met: one card master and the other not, one
    // leaving the trick to the partner and the other taking it.
    const auto met = [&](AdviceReason reason) {
        return std::any_of(differing.begin(), differing.end(),
                           [&](const auto& pair) { return pair.first == reason || pair.second == reason; });
    };
    QVERIFY(met(AdviceReason::CardIsMaster));
    QVERIFY(met(AdviceReason::PartnerHoldsTrick));
}

namespace {

// A deal in which nobody takes the turned card and the player opens both rounds.
DrawOrder DealPassedInTheFirstRound() {
    DrawOrder deal{};
    for (int draw = 0; draw < 32; ++draw)
        deal[draw] = (draw + 1) % 32 + 1;
    return deal;
}

// Asks for the bidding advice in its window, with the key, then with the button, and expects the
// line of the expert's bid in the state of the moment, the window still open and no bid made.
void ExpectBidAdvice(TForm1& table, QWidget* window, TBidAdvice* advice, Qt::Key key, QStringList& wrong) {
    const GameState before = table.engine().State;
    const ExpertChoice choice = table.engine().HumanBidAdvice();
    if (before.BiddingPhase == 2 && choice.Choice == before.TurnedSuit) wrong << "the turned suit is advised";
    const QString expected = BidAdviceLine(before.BiddingPhase, choice);
    for (const bool byKey : {true, false}) {
        const QString how =
            QStringLiteral("round %1, %2: ").arg(before.BiddingPhase).arg(byKey ? "key" : "button");
        advice->ShowAdvice(QString());
        if (byKey) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window)) wrong << how + "the window is not active";
            QTest::keyClick(window, key);
        } else {
            QTest::mouseClick(advice->BoutonConseil, Qt::LeftButton);
        }
        if (advice->LigneConseil->text() != expected)
            wrong << how + QStringLiteral("\"%1\" instead of \"%2\"")
                               .arg(advice->LigneConseil->text(), expected);
        if (!window->isVisible()) wrong << how + "the window closed";
        const GameState& after = table.engine().State;
        if (after.Taker != before.Taker || after.TrumpSuit != before.TrumpSuit ||
            after.Speaker != before.Speaker)
            wrong << how + "a bid was made";
    }
    // "Pourquoi ?", by its key R, tells the same search's best bids.
    QTest::keyClick(window, Qt::Key_R);
    const QString reasons = BidReasonsLine(before.BiddingPhase, choice);
    if (advice->LigneConseil->text() != reasons)
        wrong << QStringLiteral("round %1, Pourquoi ?: \"%2\" instead of \"%3\"")
                     .arg(before.BiddingPhase)
                     .arg(advice->LigneConseil->text(), reasons);
}

} // namespace

// At both of the player's bidding turns, "Conseil" (its key and its button) and "Pourquoi ?" write
// the expert's bid and best bids in the bidding window and leave the answer to him.
void TableExpertTest::bidAdviceNamesTheExpertsBidAndAnswersNothing() {
    TableHarness harness;
    harness.Random.AddDeal(DealPassedInTheFirstRound());
    harness.Start();
    TForm1& table = *harness.Table;
    table.engine().SetLevels(ClassicSeats, ExpertSettings{8, 3});
    harness.Boxes.Answering = false;
    QStringList wrong;
    QStringList rounds; // the bidding windows met, in order
    bool acting = false;
    QTimer actor;
    connect(&actor, &QTimer::timeout, [&] {
        if (acting) return; // a search runs: its window waits for it
        const QScopedValueRollback<bool> busy(acting, true);
        QWidget* window = ShownModalWindow();
        if (auto* suits = qobject_cast<TForm3*>(window)) {
            rounds << QStringLiteral("suits");
            ExpectBidAdvice(table, suits, suits->Advice, Qt::Key_Question, wrong);
            table.close();
        } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
            auto* advice = box->findChild<TBidAdvice*>();
            if (advice) {
                rounds << QStringLiteral("question");
                // The key ? of the bidding windows, the same at the first round's question.
                ExpectBidAdvice(table, box, advice, Qt::Key_Question, wrong);
            }
            ClickBoxButton(box, advice ? QStringLiteral("Non") : QStringLiteral("Oui"));
        }
    });
    actor.start(1);
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QTRY_VERIFY(!table.isVisible());
    QCOMPARE(rounds, (QStringList{"question", "suits"}));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TableExpertTest::bidAdviceLines_data() {
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("bid");
    QTest::addColumn<QString>("line");
    QTest::newRow("take") << 1 << 1
                          << QStringLiteral(
                                 "Conseil : prendre, 61 points espérés, 14 de plus qu'en passant.");
    QTest::newRow("pass in the first round")
        << 1 << 0 << QStringLiteral("Conseil : passer, 61 points espérés, 14 de plus qu'en prenant.");
    QTest::newRow("name a suit")
        << 2 << Carreau
        << QStringLiteral(
               "Conseil : prendre à Carreau, 61 points espérés, 14 de plus qu'avec le meilleur autre "
               "choix.");
    QTest::newRow("pass in the second round")
        << 2 << 0 << QStringLiteral("Conseil : passer, 61 points espérés, 14 de plus qu'en prenant.");
}

// The points are rounded to whole points, the margin from the unrounded gains.
void TableExpertTest::bidAdviceLines() {
    QFETCH(int, round);
    QFETCH(int, bid);
    QFETCH(QString, line);
    QCOMPARE(BidAdviceLine(round, ExpertChoice{bid, 61.4, 47.6, 2}), line);
}

void TableExpertTest::bidReasonsLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    ExpertChoice first{1, 61.4, 47.6, 2};
    first.Best = {{{1, 61.4}, {0, 47.6}}};
    QTest::newRow("first round") << BidReasonsLine(1, first)
                                 << QStringLiteral("Meilleurs choix : prendre (61 pts), passer (48 pts).");
    ExpertChoice second{Carreau, 61.4, 47.6, 4};
    second.Best = {{{Carreau, 61.4}, {0, 47.6}, {Pique, 30}}};
    QTest::newRow("second round, the best three of four")
        << BidReasonsLine(2, second)
        << QStringLiteral(
               "Meilleurs choix : prendre à Carreau (61 pts), passer (48 pts), prendre à Pique (30 pts).");
    ExpertChoice call{1, 80, 35.2, 3};
    call.Best = {{{1, 35.2}, {0, 12}, {2, -40}}};
    QTest::newRow("coinche: calls by their index in the legal calls, with the lead")
        << CallReasonsLine(VariantOf(GameVariant::Coinche), {PassCall, BidCall(80, Pique), DoubleCall}, call)
        << QStringLiteral("Meilleurs choix : 80 à Pique (35 pts), Passe (12 pts), Coinche (-40 pts).\nLes "
                          "points sont l'avance attendue de votre équipe sur l'autre.");
}

// "Pourquoi ?" in the bidding: the best bids by name, each with its rounded points.
void TableExpertTest::bidReasonsLines() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

void TableExpertTest::expertOpponentsPlayADealThroughTheWindow() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.AddOrderedDeal();
    harness.Start();
    harness.Table->engine().SetLevels(
        {Level::Classique, Level::Classique, Level::Expert, Level::Expert, Level::Expert}, ExpertSettings{});
    const int tricks = PlayHand(harness, [](const GameState& state) { return AcceptedRows(state).front(); });
    QCOMPARE(tricks, 8);
}

void TableExpertTest::levelsAreChosenInTheirWindowAndKept() {
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<TLevelsDialog*>(OpenTableDialog());
        QVERIFY(window);
        QCOMPARE(window->Niveau[3]->currentText(), QStringLiteral("Classique"));
        window->Niveau[3]->setCurrentText(QStringLiteral("Expert"));
        window->accept();
    });
    QTest::mouseClick(table.PanelConseil->BoutonNiveaux, Qt::LeftButton);
    QCOMPARE(table.engine().Levels()[2], Level::Classique);
    QCOMPARE(table.engine().Levels()[3], Level::Expert);
    QCOMPARE(table.engine().Levels()[4], Level::Classique);

    TableHarness next;
    QCOMPARE(next.Table->engine().Levels()[3], Level::Expert);

    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<TLevelsDialog*>(OpenTableDialog());
        QVERIFY(window);
        window->Niveau[2]->setCurrentText(QStringLiteral("Expert"));
        window->reject();
    });
    QTest::mouseClick(table.PanelConseil->BoutonNiveaux, Qt::LeftButton);
    QCOMPARE(table.engine().Levels()[2], Level::Classique);
    QCOMPARE(TSessionSettings().Levels()[2], Level::Classique);
}

namespace {

// Sets the level of `seat` 2..4 in the Niveaux window, opened by its button.
void ChooseLevel(TForm1& table, int seat, const QString& level) {
    QTimer::singleShot(0, [seat, level] {
        auto* window = qobject_cast<TLevelsDialog*>(OpenTableDialog());
        QVERIFY(window);
        window->Niveau[seat]->setCurrentText(level);
        window->accept();
    });
    QTest::mouseClick(table.PanelConseil->BoutonNiveaux, Qt::LeftButton);
}

} // namespace

// A match begun with CESAR at the expert level, MARIUS made an expert during its first hand, and
// resumed after the settings went back to "Classique": the match is played again and on with
// both as they were, and the Niveaux window and the settings say so.
void TableExpertTest::resumedMatchKeepsItsLevels() {
    QTemporaryDir folder;
    constexpr ExpertSettings Quick = {8, 3};
    GameState before;
    {
        TableHarness harness(folder.path());
        harness.AddOrderedDeal();
        harness.Table->engine().SetLevels(ClassicSeats, Quick);
        harness.Start();
        ChooseLevel(*harness.Table, 2, QStringLiteral("Expert"));
        QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return harness.Table->engine().WaitsForHuman(); }));
        ChooseLevel(*harness.Table, 3, QStringLiteral("Expert"));
        before = harness.State();
    }
    TSessionSettings().SetLevels(ClassicSeats);

    TableHarness resumed(folder.path());
    resumed.Table->engine().SetLevels(ClassicSeats, Quick);
    resumed.Table->show();
    QVERIFY(QTest::qWaitFor([&] { return resumed.Table->engine().WaitsForHuman(); }));
    QVERIFY(!resumed.Boxes.Seen.filter(QStringLiteral("Reprendre la partie en cours ?\n")).isEmpty());
    QCOMPARE(resumed.State().Taker, before.Taker);
    QCOMPARE(resumed.State().TrumpSuit, before.TrumpSuit);
    QVERIFY(resumed.State().HandTable == before.HandTable);
    const SeatLevels expected = {Level::Classique, Level::Classique, Level::Expert, Level::Expert,
                                 Level::Classique};
    QVERIFY(resumed.Table->engine().Levels() == expected);
    QVERIFY(TSessionSettings().Levels() == expected);
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        auto* window = qobject_cast<TLevelsDialog*>(OpenTableDialog());
        QVERIFY(window);
        for (int seat = 2; seat <= SeatCount; ++seat)
            shown << window->Niveau[seat]->currentText();
        window->reject();
    });
    QTest::mouseClick(resumed.Table->PanelConseil->BoutonNiveaux, Qt::LeftButton);
    QCOMPARE(shown, (QStringList{"Expert", "Expert", "Classique"}));
}

QTEST_MAIN(TableExpertTest)
#include "TableExpertTest.moc"
