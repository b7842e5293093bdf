// The lesson "Apprendre à jouer" through the keys: the whole lesson from its first step to its
// last (a coinche's bid and surcoinche in the bidding window among them), each deal ending on its hand's
// account and never on a match's winner, cards refused (by the
// rules, with the rule named, and off the lesson's script), the buttons waiting while a box is open,
// the expert's advice at the lesson's bids, a step back and a deal played again, and the player's
// own table left as it was.
#include "TableHarness.h"

#include "LessonPlayer.h"
#include "ModalAnswers.h"
#include "Unit3.h"
#include "dialogs/BidAdvice.h"
#include "news/RefusalReasons.h"

#include "Cards.h"
#include "lesson/LessonScript.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace quorvane;

class LessonTest : public QObject {
    Q_OBJECT
private slots:
    void wholeLessonThroughTheKeys();
    void buttonsWaitWhileABoxIsOpen();
    void adviceAgreesWithTheLessonsBids();
    void stepBackAndReplayPlayTheDealAgain();
    void stepBackInTheCoinchePlaysTheCallsAgain();
    void gameTableStaysAsItWas();
    void theLessonTellsTheCardsOutsideTrump();
};

namespace {

using Lesson = TLessonPlayer;

int StepCount() {
    int count = 0;
    for (const LessonDeal& deal : LessonDeals())
        count += static_cast<int>(deal.Steps.size());
    return count;
}

// The lesson's step that asks for the card of deal code `card`.
int StepPlaying(int card) {
    int at = 0;
    for (const LessonDeal& deal : LessonDeals())
        for (const LessonStep& step : deal.Steps) {
            if (step.Action == LessonAction::PlayCard && step.Value == card) return at;
            ++at;
        }
    return -1;
}

constexpr int LessonTimeout = 120000; // milliseconds for the whole lesson under the sanitizers

// The lesson did not stall: its bound did not close it.
#define VERIFY_NOT_STALLED(lesson)                                                                           \
    QVERIFY2((lesson).Stalled.isEmpty(), qPrintable("stalled at " + (lesson).Stalled))

// The lesson's step whose instruction starts with `opening`, -1 when none.
int StepOpening(const char* opening) {
    int at = 0;
    for (const LessonDeal& deal : LessonDeals())
        for (const LessonStep& step : deal.Steps) {
            if (step.Text.starts_with(opening)) return at;
            ++at;
        }
    return -1;
}

constexpr int EightOfPique = 23;
constexpr int NineOfTrefle = 30;
constexpr int KingOfPique = 18;

// The start of the "Conseil" that gives the answer the lesson's bidding step asks for.
QString AgreeingAdvice(const LessonStep& step) {
    switch (step.Action) {
    case LessonAction::Take:
        return QStringLiteral("Conseil : prendre,");
    case LessonAction::Pass:
        return QStringLiteral("Conseil : passer,");
    case LessonAction::NameSuit:
        return QStringLiteral("Conseil : prendre à Coeur,");
    case LessonAction::Call:
        return step.Value == CallCode(RedoubleCall) ? QStringLiteral("Conseil : Surcoinche")
                                                    : QStringLiteral("Conseil : 110 à Coeur");
    default:
        return QStringLiteral("no bid asked");
    }
}

} // namespace

void LessonTest::wholeLessonThroughTheKeys() {
    // While each deal's first question is asked, the step says where the turned card is (the
    // coinche has none) and the frame stands around it.
    QStringList turnedCardsUnmarked;
    int firstQuestions = 0;
    Lesson lesson(TableHarness::Cards(), LessonTimeout, [&](QWidget* window) {
        const LessonStep& step = lesson.Step();
        const bool firstQuestion = step.Action == LessonAction::Take || step.Action == LessonAction::Pass;
        if (!firstQuestion || qobject_cast<QMessageBox*>(window) == nullptr) return;
        ++firstQuestions;
        const TForm1& table = *lesson.Table;
        const bool framed =
            lesson.Guide->Mark().isVisible() && table.DesignGeometry(&lesson.Guide->Mark()).center() ==
                                                    table.DesignGeometry(table.Image[13]).center();
        const bool said = QString::fromUtf8(step.Text.data(), qsizetype(step.Text.size()))
                              .contains(QStringLiteral("en bas à gauche"), Qt::CaseInsensitive);
        if (!framed || !said) turnedCardsUnmarked << QString::number(lesson.At() + 1);
    });
    const int last = StepCount() - 1;
    TLessonPanel& panel = lesson.Guide->Panel();
    QString stepLine;
    bool goesOn = true;
    // A deal's end shows its hand's account where the steps speak of it, and no match's winner: not
    // the banner, not the table's line.
    QStringList wrongEnds;
    // The coinche's deal was played on the contract its steps speak of: the player's bid, coinched
    // and surcoinched.
    const int coinchedPlay = StepOpening("« Contrat » dit si le contrat est fait ou chuté");
    QString coinchedContract;
    lesson.OnStep = [&] {
        if (lesson.At() == coinchedPlay) coinchedContract = lesson.Table->ET[1]->text();
        const TTableNews& news = lesson.Table->News();
        const QString step = QString::number(lesson.At() + 1);
        if (lesson.Step().Spot == LessonSpot::Summary && !news.HandSummary->Shown())
            wrongEnds << step + QStringLiteral(": no account");
        if (news.MatchWinner->Shown()) wrongEnds << step + QStringLiteral(": a winner's banner");
        if (lesson.Table->ET[14]->text().contains(QStringLiteral("MEILLEUR")))
            wrongEnds << step + QStringLiteral(": ") + lesson.Table->ET[14]->text();
    };
    lesson.StopAt = last;
    lesson.AtStop = [&] {
        stepLine = panel.Etape->text();
        goesOn = panel.BoutonContinuer->isEnabled();
        QTest::keyClick(lesson.Table, Qt::Key_PageDown); // nothing comes after the last step
        goesOn = goesOn || lesson.At() != last;
        QTest::keyClick(lesson.Table, Qt::Key_Q); // "Quitter la leçon"
    };
    QTRY_VERIFY_WITH_TIMEOUT(!lesson.Table, LessonTimeout);
    VERIFY_NOT_STALLED(lesson);
    QCOMPARE(stepLine, QStringLiteral("Leçon — étape %1 sur %1").arg(last + 1));
    QVERIFY(!goesOn);
    QCOMPARE(wrongEnds, QStringList());
    QCOMPARE(turnedCardsUnmarked, QStringList());
    QCOMPARE(firstQuestions, 3); // the deals with a turned card: all but the coinche's
    QCOMPARE(coinchedContract, QStringLiteral("VOUS : 110 à Coeur, surcoinché"));
    // Every step shown in turn, with its own instruction.
    std::vector<std::pair<int, QString>> expected;
    int at = 0;
    for (const LessonDeal& deal : LessonDeals())
        for (const LessonStep& step : deal.Steps)
            expected.emplace_back(at++, QString::fromUtf8(step.Text.data(), qsizetype(step.Text.size())));
    QCOMPARE(lesson.Shown, expected);
}

// The box that validates the first trick opens while the step after it is read: the panel's buttons
// wait, "Continuer" does nothing and the hint says to answer the box; once it is answered they work
// again.
void LessonTest::buttonsWaitWhileABoxIsOpen() {
    Lesson lesson(TableHarness::Cards());
    TLessonPanel& panel = lesson.Guide->Panel();
    const int read = StepOpening("La plus forte carte");
    QVERIFY(read > 0);
    lesson.StopAt = read;
    // The box stands within the game's routine: it is looked at from the player's timer.
    QString hint;
    QStringList enabled;
    int afterGoOn = -1;
    lesson.OnWindow = [&](QWidget* window) {
        if (lesson.At() != read || qobject_cast<QMessageBox*>(window) == nullptr) return;
        hint = panel.Indice->text();
        for (QPushButton* button :
             {panel.BoutonContinuer, panel.BoutonPrecedente, panel.BoutonRejouer, panel.BoutonQuitter})
            if (button->isEnabled()) enabled << button->text();
        QTest::keyClick(lesson.Table, Qt::Key_PageDown);
        afterGoOn = lesson.At();
    };
    QTRY_VERIFY_WITH_TIMEOUT(
        !lesson.Table || (afterGoOn >= 0 && OpenTableDialog() == nullptr && lesson.engine().WaitsForHuman()),
        LessonTimeout);
    VERIFY_NOT_STALLED(lesson);
    QCOMPARE(hint, QStringLiteral("Répondez d'abord à la fenêtre ouverte sur la table."));
    QCOMPARE(enabled, QStringList());
    QCOMPARE(afterGoOn, read);
    // The box answered: the buttons work again.
    QVERIFY(panel.BoutonContinuer->isEnabled());
    QVERIFY(panel.BoutonQuitter->isEnabled());
    QCOMPARE(panel.Indice->text(), QString());
    QVERIFY(QTest::qWaitForWindowActive(lesson.Table)); // the keys are the table's again
    QTest::keyClick(lesson.Table, Qt::Key_PageDown);
    QCOMPARE(lesson.At(), read + 1);
}

// At each bid the lesson asks for, the expert's "Conseil" gives the same bid (the coinche's call
// too), or the step says why the lesson asks for another; and "Pourquoi ?" speaks of the round
// asked (a first round's bids are "prendre" and "passer", never a suit), in every deal, the first
// and those that follow it.
void LessonTest::adviceAgreesWithTheLessonsBids() {
    QStringList wrong;
    int asked = 0;
    Lesson lesson(TableHarness::Cards(), 2 * LessonTimeout, [&](QWidget* window) {
        auto* advice = window->findChild<TBidAdvice*>();
        if (advice == nullptr) return; // not a bidding window
        const LessonStep& step = lesson.Step();
        const bool firstRound = qobject_cast<QMessageBox*>(window) != nullptr;
        const bool suitWindow = qobject_cast<TForm3*>(window) != nullptr;
        advice->BoutonConseil->click();
        if (!QTest::qWaitFor([advice] { return !advice->LigneConseil->text().isEmpty(); }, LessonTimeout))
            return;
        const QString conseil = advice->LigneConseil->text();
        advice->BoutonPourquoi->click();
        if (!QTest::qWaitFor([&] { return advice->LigneConseil->text() != conseil; }, LessonTimeout)) return;
        const QString pourquoi = advice->LigneConseil->text();
        ++asked;
        const QString where = QStringLiteral("step %1: ").arg(lesson.At() + 1);
        const QString wanted = AgreeingAdvice(step);
        const bool explained = conseil.startsWith(QStringLiteral("Conseil : passer,")) &&
                               QString::fromUtf8(step.Text.data(), qsizetype(step.Text.size()))
                                   .contains(QStringLiteral("le « Conseil » passerait"), Qt::CaseInsensitive);
        if (!conseil.startsWith(wanted) && !explained) wrong << where + conseil;
        const bool roundWords = firstRound ? pourquoi.contains(QStringLiteral("prendre (")) &&
                                                 pourquoi.contains(QStringLiteral("passer (")) &&
                                                 !pourquoi.contains(QStringLiteral("prendre à"))
                                : suitWindow ? pourquoi.contains(QStringLiteral("prendre à Coeur ("))
                                             : !pourquoi.isEmpty();
        if (!roundWords) wrong << where + pourquoi;
    });
    lesson.StopAt = StepOpening("Le contrat est « 110 à Coeur"); // the coinche's calls done
    QTRY_VERIFY_WITH_TIMEOUT(lesson.At() == lesson.StopAt, 2 * LessonTimeout);
    VERIFY_NOT_STALLED(lesson);
    QCOMPARE(wrong, QStringList());
    QCOMPARE(asked, 6); // three first rounds, the suit named, the coinche's bid and surcoinche
}

// At the step that asks to follow Pique, a trump clicked is refused by the rule, named; a legal card
// off the script by the lesson; a step back from the step after the trump's explanation shows it
// again as it was, one more goes back before the card was played, and "Rejouer la donne" deals the
// deal again.
void LessonTest::stepBackAndReplayPlayTheDealAgain() {
    Lesson lesson(TableHarness::Cards());
    TLessonPanel& panel = lesson.Guide->Panel();
    const int follow = StepPlaying(EightOfPique);
    lesson.StopAt = follow;
    QTRY_VERIFY_WITH_TIMEOUT(lesson.At() == follow && lesson.WaitsForCard(), LessonTimeout);
    const GameState& state = lesson.engine().State;
    // The keys pass over the cards the rules refuse: a refused card is one clicked.
    const int trump = lesson.RowOf(NineOfTrefle);
    QTest::mouseClick(lesson.Table->Image[trump], Qt::LeftButton);
    QCOMPARE(lesson.At(), follow);
    QCOMPARE(panel.Indice->text(), RefusalText(Refusal::FollowSuit, state) +
                                       QStringLiteral(" Les cartes permises sont éclairées."));
    QCOMPARE(lesson.Table->News().TurnSign->RefusedRow(), trump);
    QTest::keyClick(lesson.Table, lesson.RowKey(lesson.RowOf(KingOfPique)));
    QCOMPARE(lesson.At(), follow);
    QVERIFY(panel.Indice->text().contains(QStringLiteral("jouez la carte encadrée")));
    QVERIFY(lesson.Guide->Mark().isVisible());
    QCOMPARE(lesson.Table->DesignGeometry(&lesson.Guide->Mark()).center(),
             lesson.Table->DesignGeometry(lesson.Table->Image[lesson.RowOf(EightOfPique)]).center());

    lesson.StopAt = follow + 2; // the trump's explanation read, the step of going above shown
    QTRY_VERIFY_WITH_TIMEOUT(lesson.At() == follow + 2 && lesson.WaitsForCard(), LessonTimeout);
    const CardTable hands = state.HandTable;
    QTest::keyClick(lesson.Table, Qt::Key_PageUp);
    QCOMPARE(lesson.At(), follow + 1);
    QCOMPARE(state.HandTable, hands); // a step read again: the game stays where it is
    lesson.StopAt = follow;
    QTest::keyClick(lesson.Table, Qt::Key_PageUp);
    QTRY_VERIFY_WITH_TIMEOUT(lesson.At() == follow && lesson.WaitsForCard(), LessonTimeout);
    QVERIFY(lesson.RowOf(EightOfPique) != 0); // the card not played yet
    QCOMPARE(state.TrickNumber, 3);
    QCOMPARE(panel.Consigne->text().toStdString(), std::string(lesson.Step().Text));

    QTest::keyClick(lesson.Table, Qt::Key_R);
    QCOMPARE(state.TrickNumber, 1); // dealt again, the turned card taken again
    QTRY_VERIFY_WITH_TIMEOUT(lesson.At() == follow && lesson.WaitsForCard(), LessonTimeout);
    QCOMPARE(state.TrickNumber, 3);
    VERIFY_NOT_STALLED(lesson);
}

// A step back from the coinche's play goes back to the surcoinche: the bid is made again at once,
// CESAR coinches again, and the surcoinche made again leads to the same contract.
void LessonTest::stepBackInTheCoinchePlaysTheCallsAgain() {
    Lesson lesson(TableHarness::Cards());
    const int play = StepOpening("Le contrat est « 110 à Coeur");
    lesson.StopAt = play;
    // Waits until the player has seen the step, not only until the lesson is there: the player
    // notes the steps from a timer, which comes later when the machine is busy.
    QTRY_VERIFY_WITH_TIMEOUT(!lesson.Table || (lesson.Showing(play) && lesson.engine().WaitsForHuman()),
                             LessonTimeout);
    VERIFY_NOT_STALLED(lesson);
    const QString contract = QStringLiteral("VOUS : 110 à Coeur, surcoinché");
    QCOMPARE(lesson.Table->ET[1]->text(), contract);
    QStringList shownAgain;
    lesson.OnStep = [&] { shownAgain << QString::number(lesson.At() + 1); };
    QTest::keyClick(lesson.Table, Qt::Key_PageUp);
    QTRY_VERIFY_WITH_TIMEOUT(
        !lesson.Table || (!shownAgain.empty() && lesson.Showing(play) && lesson.engine().WaitsForHuman()),
        LessonTimeout);
    VERIFY_NOT_STALLED(lesson);
    QCOMPARE(shownAgain, QStringList({QString::number(play), QString::number(play + 1)}));
    QCOMPARE(lesson.Table->ET[1]->text(), contract);
    QCOMPARE(lesson.engine().State.TrickNumber, 1);
}

// The lesson opened over a match under way and left: the match, its journal and the player's
// record are as they were, and the table takes the player's cards again.
void LessonTest::gameTableStaysAsItWas() {
    const QTemporaryDir folder;
    TableHarness harness(folder.path());
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    OfferLesson(table, TableHarness::Cards());
    QTest::keyClick(table.BoutonA, Qt::Key_Space);
    QTRY_VERIFY(table.engine().WaitsForHuman());
    const CardTable hands = table.engine().State.HandTable;
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QFile journal(QDir(folder.path()).filePath(QStringLiteral("partie-en-cours.journal")));
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QByteArray written = journal.readAll();
    journal.close();

    table.PanelConseil->BoutonApprendre->click();
    TForm1* lessonTable = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* other = qobject_cast<TForm1*>(window); other && other != &table) lessonTable = other;
    QVERIFY(lessonTable != nullptr);
    QVERIFY(lessonTable->isModal());
    auto* guide = lessonTable->findChild<TLessonGuide*>();
    QTRY_VERIFY(lessonTable->engine().WaitsForHuman()); // the turned card taken ("Oui")
    QVERIFY(guide->StepNumber() > 0);
    QPointer<TForm1> lesson(lessonTable);
    PressKey(lessonTable, Qt::Key_Q);
    QTRY_VERIFY(!lesson);

    QCOMPARE(table.engine().State.HandTable, hands);
    QVERIFY(table.engine().WaitsForHuman());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), files);
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QCOMPARE(journal.readAll(), written);
    const RowList rows = table.engine().AcceptedRows();
    QTest::keyClick(&table, PlaceKey(table.engine().State, rows.front()));
    QTRY_VERIFY(table.engine().State.HandTable[rows.front()][Human] == 0 || !table.engine().WaitsForHuman());
}

// The lesson says the order and the points of the cards outside trump, and they are the game's own.
void LessonTest::theLessonTellsTheCardsOutsideTrump() {
    const QString told = QStringLiteral("As 11 points, Dix 10, Roi 4, Dame 3, Valet 2, puis 9, 8 et 7 à 0");
    bool said = false;
    for (const LessonDeal& deal : LessonDeals())
        for (const LessonStep& step : deal.Steps)
            said = said || QString::fromUtf8(step.Text.data(), qsizetype(step.Text.size())).contains(told);
    QVERIFY2(said, "no step of the lesson tells the cards outside trump");
    // Coeur's As, Roi, Dame, Valet, Dix, 9, 8, 7 (deal codes 1..8) with Pique trump.
    const int points[] = {11, 4, 3, 2, 10, 0, 0, 0};
    for (int offset = 0; offset < 8; ++offset)
        QCOMPARE(PointsOf(offset + 1, Pique), points[offset]);
}

QTEST_MAIN(LessonTest)
#include "LessonTest.moc"
