// The lesson "Apprendre à jouer" through the keys: the whole lesson from its first step to its
// last, cards refused (by the rules, with the rule named, and off the lesson's script), a step back
// and a deal played again, and the player's own table left as it was.
#include "TableHarness.h"

#include "LessonPlayer.h"
#include "ModalAnswers.h"
#include "news/RefusalReasons.h"

#include "Cards.h"
#include "lesson/LessonScript.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace quorvane;

class LessonTest : public QObject {
    Q_OBJECT
private slots:
    void wholeLessonThroughTheKeys();
    void stepBackAndReplayPlayTheDealAgain();
    void gameTableStaysAsItWas();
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

constexpr int EightOfPique = 23;
constexpr int NineOfTrefle = 30;
constexpr int KingOfPique = 18;

} // namespace

void LessonTest::wholeLessonThroughTheKeys() {
    Lesson lesson(TableHarness::Cards());
    const int last = StepCount() - 1;
    TLessonPanel& panel = lesson.Guide->Panel();
    QString stepLine;
    bool goesOn = true;
    bool winnerShown = false;
    lesson.StopAt = last;
    lesson.AtStop = [&] {
        stepLine = panel.Etape->text();
        goesOn = panel.BoutonContinuer->isEnabled();
        winnerShown = lesson.Table->News().MatchWinner->Shown(); // the last deal's hand won its match
        QTest::keyClick(lesson.Table, Qt::Key_PageDown);         // nothing comes after the last step
        goesOn = goesOn || lesson.At() != last;
        QTest::keyClick(lesson.Table, Qt::Key_Q); // "Quitter la leçon"
    };
    QTRY_VERIFY_WITH_TIMEOUT(!lesson.Table, LessonTimeout);
    QCOMPARE(stepLine, QStringLiteral("Leçon — étape %1 sur %1").arg(last + 1));
    QVERIFY(!goesOn);
    QVERIFY(winnerShown);
    // Every step shown in turn, with its own instruction.
    std::vector<std::pair<int, QString>> expected;
    int at = 0;
    for (const LessonDeal& deal : LessonDeals())
        for (const LessonStep& step : deal.Steps)
            expected.emplace_back(at++, QString::fromUtf8(step.Text.data(), qsizetype(step.Text.size())));
    QCOMPARE(lesson.Shown, expected);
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

QTEST_MAIN(LessonTest)
#include "LessonTest.moc"
