// A match survives its program being killed: a game is killed with SIGKILL in the middle of a
// hand and started again; on "Oui" to the question the table shows the same hand, scores and
// turn. And the question's other ways: "Non", and a file that is no journal.
#include "TableHarness.h"

#include "Cards.h"
#include "TrickPlay.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

namespace {

// The question the table asks at start when it finds a journal; the tests compare whole box texts
// against it, so a change here must match the text the table shows.
const QString RestoreQuestion = QStringLiteral("Reprendre la partie en cours ?");
const QString JournalName = QStringLiteral("partie-en-cours.journal");
constexpr int CardsBeforeKill = 11; // the whole first hand and three cards of the second

// What the table shows: every text, every picture and where it stands.
QStringList TableShows(const TForm1& table) {
    QStringList shown;
    // Each label's text has its line breaks turned into '|' so that one entry fills one line of
    // shown.txt, which the parent splits on '\n'; without this a two-line label would become two
    // entries.
    QStringList texts{QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("Label6"),
                      QStringLiteral("Label7"), QStringLiteral("Meilleur")};
    for (int line = 1; line <= 22; ++line)
        texts << QStringLiteral("ET%1").arg(line);
    for (const QString& name : texts)
        shown << name + QLatin1Char('=') +
                     table.findChild<QLabel*>(name)->text().replace(QLatin1Char('\n'), QLatin1Char('|'));
    // For each of the 16 card places: the card, an MD5 of the picture's bytes and the top-left
    // corner packed as x * 10000 + y, so x 120 and y 45 give 1200045.
    for (int image = 1; image <= 16; ++image) {
        const TImage* picture = table.Image[image];
        const QImage& own = picture->Picture();
        const QByteArray bits(reinterpret_cast<const char*>(own.constBits()), own.sizeInBytes());
        shown << QStringLiteral("Image%1=%2 %3 %4")
                     .arg(image)
                     .arg(picture->Card())
                     .arg(
                         QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex()))
                     .arg(table.DesignGeometry(picture).topLeft().x() * 10000 +
                          table.DesignGeometry(picture).y());
    }
    // Sorted, so two captures compare as lists of lines whatever order they were gathered in.
    shown.sort();
    return shown;
}

// Polls for up to 20 seconds until the engine waits for the player's card; false when the time
// runs out.
bool WaitForHumanCard(TableHarness& harness) {
    return QTest::qWaitFor([&] { return harness.Table->engine().WaitsForHuman(); }, 20000);
}

// The child program: plays CardsBeforeKill cards, writes what the table shows, and waits to be killed.
int PlayUntilKilled(const QString& folder) {
    // The journal goes into `folder`, the one the parent restores from; the four ordered deals are
    // the same ones the parent adds, so both processes see the same cards.
    TableHarness harness(folder);
    for (int deal = 0; deal < 4; ++deal)
        harness.AddOrderedDeal();
    harness.Start();
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
    for (int card = 0; card < CardsBeforeKill; ++card) {
        if (!WaitForHumanCard(harness)) return 1;
        // Always the first accepted row, so the child plays the same cards on every run.
        const RowList rows = AcceptedRows(harness.State());
        QTest::mouseClick(harness.Table->Image[rows.front()], Qt::LeftButton);
    }
    // The capture is taken at the player's turn, the same point the parent waits for after
    // restoring.
    if (!WaitForHumanCard(harness)) return 1;
    QFile shown(QDir(folder).filePath(QStringLiteral("shown.txt")));
    if (!shown.open(QIODevice::WriteOnly)) return 1;
    shown.write(TableShows(*harness.Table).join(QLatin1Char('\n')).toUtf8());
    shown.close();
    // "ready" is created only after shown.txt is closed, so the parent never reads it half
    // written.
    QFile(QDir(folder).filePath(QStringLiteral("ready"))).open(QIODevice::WriteOnly);
    // Never returns: the event loop keeps running until the parent kills the process.
    for (;;)
        QTest::qWait(1000);
}

} // namespace

class JournalCrashTest : public QObject {
    Q_OBJECT
private slots:
    void killedMatchComesBackOnOui() {
        QTemporaryDir folder;
        QProcess game;
        // The child's output shows among the test's own.
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        // The test program starts itself again with the flag that main sends to PlayUntilKilled.
        game.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--play-until-killed"), folder.path()});
        // Up to two minutes for the child to play its cards and write its capture.
        QVERIFY(
            QTest::qWaitFor([&] { return QFile::exists(folder.filePath(QStringLiteral("ready"))); }, 120000));
        // The child runs no cleanup, so only what was already in the journal on disk survives.
        game.kill(); // SIGKILL
        QVERIFY(game.waitForFinished());
        QFile shownFile(folder.filePath(QStringLiteral("shown.txt")));
        QVERIFY(shownFile.open(QIODevice::ReadOnly));
        const QStringList before = QString::fromUtf8(shownFile.readAll()).split(QLatin1Char('\n'));

        // Same folder and same deals as the child; the table is shown, not started, so the restore
        // question is what brings the match back.
        TableHarness harness(folder.path());
        for (int deal = 0; deal < 4; ++deal)
            harness.AddOrderedDeal();
        harness.Table->show();
        QVERIFY(WaitForHumanCard(harness));
        QVERIFY(!harness.Table->Panel1->isVisible());
        QCOMPARE(TableShows(*harness.Table), before);
        const PerSeat& score = harness.State().MatchScore;
        // A trick under way and scores other than zero, so the match that came back is not a fresh
        // table that only looks the same.
        QCOMPARE(harness.State().TrickNumber > 0 && score != PerSeat{}, true);
        // The question named the match with the scores it came back with.
        const QString named = RestoreQuestion + QStringLiteral("\nChacun pour soi, en 2500 points\n"
                                                               "Vous %1, CESAR %2, MARIUS %3, PANISSE %4")
                                                    .arg(score[1])
                                                    .arg(score[2])
                                                    .arg(score[3])
                                                    .arg(score[4]);
        QVERIFY2(harness.Boxes.Seen.contains(named),
                 qPrintable(harness.Boxes.Seen.join(QStringLiteral(" | "))));

        // The match goes on in the same journal.
        const qint64 size = QFileInfo(folder.filePath(JournalName)).size();
        // One more card after the restore: the journal at the same path grows, so the match is
        // written on in that file, not in a new one.
        QTest::mouseClick(harness.Table->Image[AcceptedRows(harness.State()).front()], Qt::LeftButton);
        QVERIFY(WaitForHumanCard(harness));
        QVERIFY(QFileInfo(folder.filePath(JournalName)).size() > size);
    }

    // A journal cut inside its last record: the match comes back without that record, the player
    // is told so, and the match goes on in a new journal while the cut one is kept aside.
    void cutJournalIsRestoredUpToTheCut() {
        QTemporaryDir folder;
        {
            // The harness is destroyed at the end of this block, before the journal is cut.
            TableHarness first(folder.path());
            first.AddOrderedDeal();
            first.Start();
            QTest::mouseClick(first.Table->BoutonA, Qt::LeftButton);
            QVERIFY(WaitForHumanCard(first));
            QTest::mouseClick(first.Table->Image[AcceptedRows(first.State()).front()], Qt::LeftButton);
            QVERIFY(WaitForHumanCard(first));
        }
        const QString path = folder.filePath(JournalName);
        QFile journal(path);
        QVERIFY(journal.open(QIODevice::ReadWrite));
        const QByteArray bytes = journal.readAll();
        // The journal's first line is its header ("QUORVANE-JOURNAL 1"), so 6 newlines mean 5
        // records.
        const int records = bytes.count('\n') - 1;
        // Three bytes off the end remove the final newline and two bytes of the last record,
        // leaving that record cut.
        QVERIFY(journal.resize(bytes.size() - 3));
        journal.close();

        TableHarness harness(folder.path());
        harness.AddOrderedDeal();
        harness.Table->show();
        QVERIFY(WaitForHumanCard(harness));
        // With 5 records the message names action 4: the cut record is dropped.
        QVERIFY(harness.Boxes.Seen.contains(
            QStringLiteral(
                "La partie a été reprise jusqu'à son action %1 : la fin de son journal est coupée.")
                .arg(records - 1)));
        // The cut journal set aside under another name, plus the new journal at the usual path.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
        QVERIFY(QFile::exists(path));
    }

    void nonSetsTheJournalAsideAndShowsTheOptions() {
        QTemporaryDir folder;
        // A journal with its header only and no record.
        WriteFile(folder.filePath(JournalName), "QUORVANE-JOURNAL 1\n");
        TableHarness harness(folder.path());
        // "Non" only to the restore question itself; "Oui" to any other box.
        harness.Boxes.Reply = [](const QString& text) {
            return text == RestoreQuestion ? QStringLiteral("Non") : QStringLiteral("Oui");
        };
        harness.Start();
        QCOMPARE(harness.Boxes.Seen.last(), RestoreQuestion);
        QVERIFY(!QFile::exists(folder.filePath(JournalName)));
        // The journal is no longer at its path, and its copy set aside is the only file left.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }

    void fileOfAnotherProgramIsSaidAndSetAside() {
        QTemporaryDir folder;
        // Readable text that is not a journal.
        WriteFile(folder.filePath(JournalName), "[Desktop Entry]\nName=Quorvane\n");
        TableHarness harness(folder.path());
        harness.Start();
        // The boxes from the question on are exactly the question and then the message.
        QCOMPARE(
            harness.Boxes.Seen.mid(harness.Boxes.Seen.indexOf(RestoreQuestion)),
            (QStringList{RestoreQuestion, QStringLiteral("La partie en cours n'a pas pu être reprise : son "
                                                         "fichier n'est pas un journal de partie.")}));
        QVERIFY(!QFile::exists(folder.filePath(JournalName)));
    }

    void folderInTheJournalsPlaceIsSaidAndSetAside() {
        QTemporaryDir folder;
        // A folder where the journal's file should be: it cannot be read as a file.
        QVERIFY(QDir(folder.path()).mkdir(JournalName));
        TableHarness harness(folder.path());
        harness.Start();
        QVERIFY(harness.Boxes.Seen.contains(
            QStringLiteral("La partie en cours n'a pas pu être reprise : son journal est illisible.")));
        QVERIFY(!QFileInfo::exists(folder.filePath(JournalName)));
    }

    void restartSetsTheMatchAside() {
        QTemporaryDir folder;
        TableHarness harness(folder.path());
        harness.AddOrderedDeal();
        harness.Start();
        QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
        QVERIFY(WaitForHumanCard(harness));
        QVERIFY(QFile::exists(folder.filePath(JournalName)));
        // Button4 here restarts: the journal leaves its path and one file, the one set aside,
        // remains.
        QTest::mouseClick(harness.Table->Button4, Qt::LeftButton);
        QVERIFY(!QFile::exists(folder.filePath(JournalName)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }

    void unwritableFolderIsSaidOnceAndTheMatchIsPlayed() {
        QTemporaryDir folder;
        const QString blocked = folder.filePath(QStringLiteral("blocked"));
        WriteFile(blocked, ""); // a file where the folder should be
        // The harness's folder is a plain file, so no journal can be written there.
        TableHarness harness(blocked);
        harness.AddOrderedDeal();
        harness.Start();
        QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
        QVERIFY(WaitForHumanCard(harness));
        // The warning appears once, though the match goes on to the player's card.
        QCOMPARE(harness.Boxes.Seen.filter(QStringLiteral("ne pourra pas être reprise")).size(), 1);
    }

private:
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Exactly three arguments (program, flag, folder) make this process the child; any other call
    // runs the tests.
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--play-until-killed"))
        return PlayUntilKilled(arguments[2]);
    JournalCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "JournalCrashTest.moc"
