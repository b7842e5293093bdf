// The variant on the real window: chosen in the "Variante" window, kept, played from the next
// match with the points it offers; a whole team match played with the mouse and the keys up to
// its winner, and counted in the team record only; a journal taken up with its own variant.
#include "TableHarness.h"

#include "dialogs/Statistics.h"
#include "dialogs/VariantDialog.h"
#include "session/SessionSettings.h"

#include "Cards.h"
#include "journal/Journal.h"
#include "record/PlayerRecord.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

namespace {

const QString ReplayQuestion = QStringLiteral(" On s'en fait une autre ?->");
const QString IndividualRecord = QStringLiteral("statistiques.txt");
const QString TeamRecord = QStringLiteral("statistiques-equipe.txt");
const QString PointsRefused =
    QStringLiteral("Le nombre de points doit être un nombre entier entre 200 et 10000.");

std::optional<PlayerRecord> RecordIn(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = file.readAll();
    return ReadRecord(std::string_view(text.constData(), text.size()));
}

// The number at the end of a score line.
int ScoreOf(const QLabel* line) {
    return line->text().section(QLatin1Char('='), -1).trimmed().toInt();
}

// Selects the whole text of a box with the keys and types `text` over it.
void TypeOver(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Opens the Variante window with its button; `act` acts in it once it shows.
void InVariantWindow(TForm1& table, const std::function<void(TVariantDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* window = qobject_cast<TVariantDialog*>(OpenTableDialog());
        QVERIFY(window);
        act(*window);
    });
    QTest::mouseClick(table.PanelConseil->BoutonVariante, Qt::LeftButton);
}

// Chooses "Belote en équipes" with the keys and `points`, and presses Enter ("D'accord").
void ChooseTeams(TVariantDialog& window, const QString& points) {
    window.Variante->setFocus();
    QTest::keyClick(window.Variante, Qt::Key_Down);
    QCOMPARE(window.Variante->currentText(), QStringLiteral("Belote en équipes"));
    QCOMPARE(window.Points->text(), QStringLiteral("1000"));
    window.Points->setFocus();
    TypeOver(window.Points, points);
    QTest::keyClick(window.Points, Qt::Key_Return);
}

// Plays the human's cards until the table closes, by a click on the picture or by the key of its
// place in turn; after each card, `check` looks at the table.
int PlayUntilClosed(
    TForm1& table, const std::function<void()>& check = [] {}) {
    int played = 0;
    while (table.isVisible()) {
        if (!QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }, 20000))
            return -1;
        if (!table.isVisible()) break;
        const int row = table.engine().AcceptedRows().front();
        if (played % 2 == 0)
            QTest::mouseClick(table.Image[row], Qt::LeftButton);
        else
            PressKey(&table, PlaceKey(table.engine().State, row));
        ++played;
        check();
    }
    return played;
}

// A journal of a match begun with `variant`, before its first deal.
void WriteJournal(const QString& folder, std::optional<GameVariant> variant) {
    std::string text = JournalHeader();
    text += RecordLine({RecordKind::Start, 0, 0, {"LOLA", 1500, 0, 0}});
    if (variant) text += RecordLine({RecordKind::Variant, 0, 0, {}, ClassicSeats, *variant});
    text += RecordLine({RecordKind::Levels, 0, 0, {}, ClassicSeats});
    QFile file(QDir(folder).filePath(QStringLiteral("partie-en-cours.journal")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(text));
}

} // namespace

class TableVariantTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true); // the player's own settings stay untouched
        QSettings().clear();
    }
    void cleanup() { QSettings().clear(); }

    // "Belote en équipes" chosen before the first match, to 200 points; every card played by a
    // click or a key until a team wins: partners score alike all along, the winning pair is
    // named, and the match counts in the team record alone.
    void teamMatchPlayedThroughTheWindow() {
        QTemporaryDir folder;
        {
            TableHarness harness(folder.path());
            for (int deal = 0; deal < 20; ++deal)
                harness.AddOrderedDeal();
            harness.Boxes.ByKeys = true;
            harness.Boxes.Reply = [](const QString& text) {
                return text == ReplayQuestion ? QStringLiteral("Non") : QStringLiteral("Oui");
            };
            harness.Start();
            TForm1& table = *harness.Table;
            InVariantWindow(table, [](TVariantDialog& window) {
                QVERIFY(window.Prochaine->isHidden());
                QCOMPARE(window.Points->text(), QStringLiteral("2500"));
                ChooseTeams(window, QStringLiteral("200"));
            });
            QCOMPARE(table.Edit11->text(), QStringLiteral("200"));
            QCOMPARE(table.Edit1->text(), QStringLiteral("200"));
            QCOMPARE(harness.State().TargetPoints, 200);
            QCOMPARE(TSessionSettings().Variant(), GameVariant::Teams);
            QTest::mouseClick(table.BoutonA, Qt::LeftButton);
            QCOMPARE(harness.State().Variant, GameVariant::Teams);

            const int played = PlayUntilClosed(table, [&] {
                QCOMPARE(ScoreOf(table.ET[10]), ScoreOf(table.ET[12]));
                QCOMPARE(ScoreOf(table.ET[11]), ScoreOf(table.ET[13]));
            });
            QVERIFY(played >= 8);
            QCOMPARE(played % 8, 0);
            QCOMPARE(harness.Boxes.Seen.last(), ReplayQuestion);
            QVERIFY2(table.ET[14]->text() == QStringLiteral("LES JOUEURS 1 ET 3 GAGNENT") ||
                         table.ET[14]->text() == QStringLiteral("LES JOUEURS 2 ET 4 GAGNENT"),
                     qPrintable(table.ET[14]->text()));
        }
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(IndividualRecord)));
        const std::optional<PlayerRecord> teams = RecordIn(folder.path(), TeamRecord);
        QVERIFY(teams);
        QCOMPARE(teams->Matches, 1);
        QVERIFY(teams->Best);
        const PerSeat& scores = teams->Best->Scores;
        QCOMPARE(scores[1], scores[3]);
        QCOMPARE(scores[2], scores[4]);
        const int winner = scores[1] > scores[2] ? 1 : 2;
        QVERIFY(scores[winner] >= 200);
        QCOMPARE(teams->Wins[winner], 1);
        QCOMPARE(teams->Wins[1] + teams->Wins[2] + teams->Wins[3] + teams->Wins[4], 1);
        QCOMPARE(teams->Best->Margin, scores[1] - scores[2]);

        // The Statistiques window opens on the team record, and shows the individual one on demand.
        TableHarness next(folder.path());
        next.Start();
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TStatistics*>(OpenTableDialog());
            QVERIFY(window);
            shown << window->Figures->text();
            window->Variante->setCurrentIndex(0);
            shown << window->Figures->text();
            window->CloseButton->click();
        });
        QTest::mouseClick(next.Table->BoutonStats, Qt::LeftButton);
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].contains(QStringLiteral("Parties jouées : 1")));
        QVERIFY(shown[0].contains(QStringLiteral("M° BRUN et MARIUS")));
        QVERIFY(shown[0].contains(QStringLiteral("CESAR et PANISSE")));
        QVERIFY(shown[1].contains(QStringLiteral("Parties jouées : 0")));
        // The points chosen with the variant hold for the next game's first match.
        QCOMPARE(next.Table->Edit11->text(), QStringLiteral("200"));
    }

    // Chosen during a match, the variant and its points wait for the next match; the match under
    // way keeps its own, and goes into the individual record.
    void variantChosenDuringAMatchHoldsFromTheNext() {
        QTemporaryDir folder;
        TableHarness harness(folder.path());
        for (int deal = 0; deal < 40; ++deal)
            harness.AddOrderedDeal();
        bool replayAsked = false;
        harness.Boxes.Reply = [&](const QString& text) {
            replayAsked = replayAsked || text == ReplayQuestion;
            return QStringLiteral("Oui");
        };
        harness.Start();
        TForm1& table = *harness.Table;
        table.Edit11->setText(QStringLiteral("200"));
        QTest::mouseClick(table.BoutonA, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }));
        InVariantWindow(table, [](TVariantDialog& window) {
            QVERIFY(!window.Prochaine->isHidden());
            QCOMPARE(window.Points->text(), QStringLiteral("200"));
            ChooseTeams(window, QStringLiteral("1000"));
        });
        QCOMPARE(harness.State().Variant, GameVariant::Individual);
        QCOMPARE(harness.State().TargetPoints, 200);
        QCOMPARE(table.Edit1->text(), QStringLiteral("200"));
        QCOMPARE(table.engine().NextVariant(), GameVariant::Teams);

        while (!replayAsked) {
            QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }, 20000));
            if (replayAsked) break;
            QTest::mouseClick(table.Image[table.engine().AcceptedRows().front()], Qt::LeftButton);
        }
        QCOMPARE(harness.State().Variant, GameVariant::Teams);
        QCOMPARE(harness.State().TargetPoints, 1000);
        QCOMPARE(table.Edit1->text(), QStringLiteral("1000"));
        QCOMPARE(RecordIn(folder.path(), IndividualRecord).value_or(PlayerRecord{}).Matches, 1);
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(TeamRecord)));
    }

    // Points that are no number of points are refused with a word; the window keeps what was
    // typed and chosen, and "Annuler" then changes nothing.
    void badPointsAreRefusedAndKept_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << QStringLiteral("mille");
        QTest::newRow("below 200") << QStringLiteral("150");
        QTest::newRow("above 10000") << QStringLiteral("12000");
        QTest::newRow("empty") << QString();
    }
    void badPointsAreRefusedAndKept() {
        QFETCH(QString, typed);
        TableHarness harness;
        harness.Start();
        TForm1& table = *harness.Table;
        InVariantWindow(table, [&](TVariantDialog& window) {
            window.Variante->setCurrentIndex(1);
            window.Points->setFocus();
            TypeOver(window.Points, typed);
            QTest::keyClick(window.Points, Qt::Key_Return);
            QVERIFY(window.isVisible());
            QCOMPARE(window.Points->text(), typed);
            QCOMPARE(window.Variant(), GameVariant::Teams);
            window.reject();
        });
        QCOMPARE(harness.Boxes.Seen.count(PointsRefused), 1);
        QCOMPARE(TSessionSettings().Variant(), GameVariant::Individual);
        QCOMPARE(table.engine().NextVariant(), GameVariant::Individual);
        QCOMPARE(table.Edit11->text(), QString::number(StartTargetPoints));
    }

    // The points box of the window at its bounds: the fewest and the most points a match is played to
    // are taken, one point past either is refused; its arrows go round from one bound to the other.
    void pointsBoundsOfTheWindow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("points"); // what the table takes, empty when refused
        QTest::newRow("200, the fewest") << QStringLiteral("200") << 0 << QStringLiteral("200");
        QTest::newRow("199, one below") << QStringLiteral("199") << 0 << QString();
        QTest::newRow("10000, the most") << QStringLiteral("10000") << 0 << QStringLiteral("10000");
        QTest::newRow("10001, one above") << QStringLiteral("10001") << 0 << QString();
        QTest::newRow("↑ at 10000 goes round to 200")
            << QStringLiteral("10000") << int(Qt::Key_Up) << QStringLiteral("200");
        QTest::newRow("↓ at 200 goes round to 10000")
            << QStringLiteral("200") << int(Qt::Key_Down) << QStringLiteral("10000");
        QTest::newRow("↓ at 300 gives 200")
            << QStringLiteral("300") << int(Qt::Key_Down) << QStringLiteral("200");
        QTest::newRow("↑ at 9900 gives 10000")
            << QStringLiteral("9900") << int(Qt::Key_Up) << QStringLiteral("10000");
    }
    void pointsBoundsOfTheWindow() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, points);
        TableHarness harness;
        harness.Start();
        TForm1& table = *harness.Table;
        bool shut = false;
        InVariantWindow(table, [&](TVariantDialog& window) {
            window.Variante->setCurrentIndex(1);
            window.Points->setFocus();
            TypeOver(window.Points, typed);
            if (key != 0) QTest::keyClick(window.Points, Qt::Key(key));
            QTest::keyClick(window.Points, Qt::Key_Return);
            shut = !window.isVisible();
            if (!shut) window.reject();
        });
        QCOMPARE(shut, !points.isEmpty());
        QCOMPARE(harness.Boxes.Seen.count(PointsRefused), points.isEmpty() ? 1 : 0);
        QCOMPARE(table.Edit11->text(), points.isEmpty() ? QString::number(StartTargetPoints) : points);
    }

    // A choice of variant that changes the points says so beside them: the variant's usual points,
    // or back to the player's own.
    void pointsChangedByAVariantAreSaidBesideThem() {
        TableHarness harness;
        harness.Start();
        TForm1& table = *harness.Table;
        QStringList said;
        InVariantWindow(table, [&](TVariantDialog& window) {
            said << window.PointsProposes->text();
            for (int index : {1, 2, 0}) {
                window.Variante->setCurrentIndex(index);
                said << window.Points->text() + QStringLiteral(" | ") + window.PointsProposes->text();
            }
            window.reject();
        });
        const QString start = QString::number(StartTargetPoints);
        QCOMPARE(said,
                 (QStringList{
                     QString(),
                     QStringLiteral("1000 | 1000 points, l'usage de cette variante : changez-les si vous "
                                    "voulez."),
                     QStringLiteral("2000 | 2000 points, l'usage de cette variante : changez-les si vous "
                                    "voulez."),
                     start + QStringLiteral(" | ") + start + QStringLiteral(" points, les vôtres."),
                 }));
    }

    // A match taken up is played in the variant and to the points its journal gives it (an older
    // journal has none: individual), the question naming them; the next match is played in the
    // player's choice, to the points he chose with it.
    void takenUpMatchKeepsItsVariant_data() {
        QTest::addColumn<bool>("teamJournal");
        QTest::addColumn<GameVariant>("chosen");
        QTest::addColumn<QString>("question");
        QTest::newRow("team match, individual chosen")
            << true << GameVariant::Individual
            << "Reprendre la partie en cours ?\nBelote en équipes, en 1500 points\n"
               "Vous et MARIUS 0, CESAR et PANISSE 0";
        QTest::newRow("older journal, teams chosen")
            << false << GameVariant::Teams
            << "Reprendre la partie en cours ?\nChacun pour soi, en 1500 points\n"
               "Vous 0, CESAR 0, MARIUS 0, PANISSE 0";
    }
    void takenUpMatchKeepsItsVariant() {
        QFETCH(bool, teamJournal);
        QFETCH(GameVariant, chosen);
        QFETCH(QString, question);
        QTemporaryDir folder;
        WriteJournal(folder.path(), teamJournal ? std::optional(GameVariant::Teams) : std::nullopt);
        TSessionSettings().SetVariant(chosen);
        TSessionSettings().SetChosenPoints(300);
        TableHarness harness(folder.path());
        harness.AddOrderedDeal();
        harness.Table->show();
        QVERIFY(QTest::qWaitFor([&] { return harness.Table->engine().WaitsForHuman(); }, 20000));
        QVERIFY2(harness.Boxes.Seen.contains(question),
                 qPrintable(harness.Boxes.Seen.join(QStringLiteral(" | "))));
        QCOMPARE(harness.State().TargetPoints, 1500);
        QCOMPARE(harness.State().Variant, teamJournal ? GameVariant::Teams : GameVariant::Individual);
        QCOMPARE(harness.Table->engine().NextVariant(), chosen);
        QCOMPARE(TSessionSettings().Variant(), chosen);
        InVariantWindow(*harness.Table, [](TVariantDialog& window) {
            QCOMPARE(window.Points->text(), QStringLiteral("300"));
            window.reject();
        });
    }
};

QTEST_MAIN(TableVariantTest)
#include "TableVariantTest.moc"
