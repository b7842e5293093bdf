// The player's record on the table: counted at the end of a match, shown in the "Statistiques"
// window, set back to zero on "Oui", and a damaged record file set aside with a word.
#include "TableHarness.h"

#include "dialogs/Statistics.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "record/PlayerRecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

namespace {

// The record's file name within the folder each harness is given; the helpers and the
// damaged-record case all look it up there.
const QString RecordName = QStringLiteral("statistiques.txt");

// Reads the record back as the table left it. A file that cannot be opened and text that
// ReadRecord rejects both give a default PlayerRecord.
PlayerRecord RecordIn(const QString& folder) {
    QFile file(QDir(folder).filePath(RecordName));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.readAll();
    return ReadRecord(std::string_view(text.constData(), text.size())).value_or(PlayerRecord{});
}

// Puts raw bytes where the table looks for its record, so it must run before the harness that is
// to read them is built.
void WriteRecord(const QString& folder, const QByteArray& text) {
    QFile file(QDir(folder).filePath(RecordName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    // Plays one whole match, the human always playing the first accepted row. Forty ordered deals
    // are queued before Start, and the 200-point target is set after Start but before BoutonA
    // opens the match.
    void wonMatchIsCounted() {
        QTemporaryDir folder;
        TableHarness harness(folder.path());
        for (int deal = 0; deal < 40; ++deal)
            harness.AddOrderedDeal();
        // Every box is answered "Oui" except the replay question, answered "Non", so the table
        // closes once the match is won and the loop below ends.
        harness.Boxes.Reply = [](const QString& text) {
            return text == QStringLiteral(" On s'en fait une autre ?->") ? QStringLiteral("Non")
                                                                         : QStringLiteral("Oui");
        };
        harness.Start();
        harness.State().TargetPoints = 200;
        QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
        // Each pass waits up to 20 s for a human turn or for the table to close. The second
        // visibility check keeps the loop from clicking a closed table.
        while (harness.Table->isVisible()) {
            QVERIFY(QTest::qWaitFor(
                [&] { return harness.Table->engine().WaitsForHuman() || !harness.Table->isVisible(); },
                20000));
            if (!harness.Table->isVisible()) break;
            QTest::mouseClick(harness.Table->Image[AcceptedRows(harness.State()).front()], Qt::LeftButton);
        }
        const PlayerRecord record = RecordIn(folder.path());
        QCOMPARE(record.Matches, 1);
        QVERIFY(record.Hands >= 1);
        // Wins[0] is left out: exactly one of the entries 1 to 4 gains the single match.
        QCOMPARE(record.Wins[1] + record.Wins[2] + record.Wins[3] + record.Wins[4], 1);
        // The match is over: nothing is left to take up again.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("partie-en-cours.journal"))));
    }

    void windowShowsTheRecordAndResetsItOnOui() {
        QTemporaryDir folder;
        PlayerRecord record;
        record.Matches = 3;
        // The five-entry Wins leaves index 0 at zero. The shared outcome's 2510 and 2390, with 120
        // as its first field, are what the window is expected to write as "2510 contre 2390
        // (+120)".
        record.Wins = {0, 2, 1, 0, 0};
        record.Best = record.Worst = MatchOutcome{120, {0, 2510, 2390, 10, 0}};
        WriteRecord(folder.path(), QByteArray::fromStdString(RecordText(record)));
        TableHarness harness(folder.path());
        harness.Start();

        QStringList shown;
        // Opening the statistics window blocks BoutonStats' click, so the window is handled from a
        // zero-delay timer. The timer reads the figures before and after Reset, then closes the
        // window so the click can return.
        QTimer::singleShot(0, [&] {
            TStatistics* window = nullptr;
            QVERIFY(QTest::qWaitFor([&] {
                window = harness.Table->findChild<TStatistics*>();
                return window && window->isVisible();
            }));
            shown << window->Figures->text();
            QTest::mouseClick(window->ResetButton, Qt::LeftButton);
            shown << window->Figures->text();
            window->CloseButton->click();
        });
        QTest::mouseClick(harness.Table->BoutonStats, Qt::LeftButton);
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].contains(QStringLiteral("Parties jouées : 3")));
        QVERIFY(shown[0].contains(QStringLiteral("2510 contre 2390 (+120)")));
        QVERIFY(shown[1].contains(QStringLiteral("Parties jouées : 0")));
        QVERIFY(harness.Boxes.Seen.contains(QStringLiteral("Remettre les statistiques à zéro ?")));
        QCOMPARE(RecordIn(folder.path()), PlayerRecord{});
    }

    void damagedRecordIsSetAsideWithAWord() {
        QTemporaryDir folder;
        // A negative match count is taken as a damaged record.
        WriteRecord(folder.path(), "QUORVANE-RECORD 1\nmatches -4\n");
        TableHarness harness(folder.path());
        harness.Start();
        QVERIFY(harness.Boxes.Seen.contains(
            QStringLiteral("Le fichier des statistiques était abîmé : il a été mis de côté et les "
                           "statistiques repartent de zéro.")));
        // Set aside means moved: the record's name is gone and the folder holds exactly one file,
        // the copy.
        QVERIFY(!QFile::exists(folder.filePath(RecordName)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }
};

QTEST_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
