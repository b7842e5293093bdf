// The table from one match to the next and key by key: the hands numbered within their match on
// the summary and the score sheet, the keys 1..8 playing their own place of the fan, and a fresh
// match journaled alone over the file of an old one.
#include "TableHarness.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "journal/Journal.h"
#include "journal/JournalFile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quorvane;

namespace {

// The journal's name in the harness folder; every copy set aside is expected to start with
// "partie-en-cours-".
const QString JournalName = QStringLiteral("partie-en-cours.journal");
const QString RestoreQuestion = QStringLiteral("Reprendre la partie en cours ?");

// The question that takes a match up again, whatever match its next lines name.
bool AsksToRestore(const QString& text) {
    // Only the first line is compared, so the match the question names below it does not matter.
    return text.section(QLatin1Char('\n'), 0, 0) == RestoreQuestion;
}

// Counts the filled rows 1 to 8 in the Human column. A drop in this count is how the loops below
// see that a card was played.
int CardsInHand(const GameState& state) {
    int cards = 0;
    for (int row = 1; row <= 8; ++row)
        cards += state.HandTable[row][Human] != 0 ? 1 : 0;
    return cards;
}

// Also returns true when the table has closed, so each caller checks visibility again before
// playing.
bool WaitForHumanCard(TForm1& table) {
    return QTest::qWaitFor([&] { return table.engine().WaitsForHuman() || !table.isVisible(); }, 20000);
}

// A file that cannot be opened reads as an empty array.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TableAcrossMatchesTest : public QObject {
    Q_OBJECT
private slots:
    void handsAreNumberedWithinTheirMatch();
    void numberKeysPlayTheirOwnPlaceOfTheFan();
    void freshMatchIsJournaledAloneOverAnOldFile();
};

// TTableNews is driven directly with one state and a default HandResult. A deal after a score
// keeps that hand's summary up. The win closes the summary but keeps the sheet. The next deal
// empties the sheet, and numbering restarts at 1.
void TableAcrossMatchesTest::handsAreNumberedWithinTheirMatch() {
    TableHarness harness;
    harness.Start();
    TTableNews& news = harness.Table->News();
    GameState state;
    state.Taker = 2;
    state.TrumpSuit = Pique;
    const HandResult result;
    enum Event { Deal, Score, Win };
    struct Step {
        Event Happens;
        QString Title;            // the summary's title, empty when it is closed
        QStringList SheetNumbers; // the column "Donne" of the score sheet
        bool Banner;              // the winner banner shows
    };
    const QString first = QStringLiteral("Donne n° 1 : CESAR a pris à Pique");
    const QString second = QStringLiteral("Donne n° 2 : CESAR a pris à Pique");
    const Step steps[] = {
        {Deal, QString(), {}, false},       {Score, first, {"1"}, false},
        {Deal, first, {"1"}, false},        {Score, second, {"1", "2"}, false},
        {Win, QString(), {"1", "2"}, true}, {Deal, QString(), {}, false},
        {Score, first, {"1"}, false},       {Deal, first, {"1"}, false},
        {Score, second, {"1", "2"}, false},
    };
    int step = 0;
    for (const Step& s : steps) {
        ++step;
        if (s.Happens == Deal) news.Dealt(state, 1);
        if (s.Happens == Score) news.HandScored(state, result);
        // The win is announced between steps 4 and 6; the deal that follows starts the second
        // match.
        if (s.Happens == Win) news.MatchWon(3, {0, 1000, 1200, 2600, 900});
        const QByteArray where = "step " + QByteArray::number(step);
        QVERIFY2(news.HandSummary->Shown() == !s.Title.isEmpty(), where);
        if (!s.Title.isEmpty()) QCOMPARE(news.HandSummary->Title(), s.Title);
        QStringList numbers;
        for (const HandAccount& hand : news.ScoreSheet->Hands())
            numbers << QString::number(hand.Number);
        QVERIFY2(numbers == s.SheetNumbers, where + ": " + numbers.join(QLatin1Char(' ')).toUtf8());
        QTableWidget& grid = *news.ScoreSheet->Grid();
        QCOMPARE(grid.rowCount(), s.SheetNumbers.size());
        for (int row = 0; row < grid.rowCount(); ++row)
            QCOMPARE(grid.item(row, 0)->text(), s.SheetNumbers[row]);
        QVERIFY2(news.MatchWinner->Shown() == s.Banner, where);
    }
}

// Pressing styles go round the five presses, one per human turn. The Ctrl press is expected to
// play nothing, so the same row is then clicked to keep the hand moving.
void TableAcrossMatchesTest::numberKeysPlayTheirOwnPlaceOfTheFan() {
    // At each of the human's turns one way of pressing a place's key, in turn.
    struct Press {
        const char* Name;
        Qt::KeyboardModifiers Modifiers;
        bool LastPlayable; // the key of the last playable place, else of the first
        bool Plays;
    };
    const Press presses[] = {
        {"digit of the last playable place", Qt::NoModifier, true, true},
        {"keypad digit of the first playable place", Qt::KeypadModifier, false, true},
        {"Ctrl and a digit", Qt::ControlModifier, true, false},
        {"keypad digit of the last playable place", Qt::KeypadModifier, true, true},
        {"digit of the first playable place", Qt::NoModifier, false, true},
    };
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.AddOrderedDeal();
    TForm1& table = *harness.Table;
    int tricks = 0;
    // tricks is tested before it is counted. The eighth "Validez cette main" is answered "Oui",
    // and only the box after it closes the table, which ends the loop.
    harness.Boxes.Reply = [&](const QString& text) {
        if (tricks == 8) return BoxAnswerer::CloseTable;
        if (text == QStringLiteral("Validez cette main")) ++tricks;
        return QStringLiteral("Oui");
    };
    harness.Start();
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    const GameState& state = table.engine().State;
    int turn = 0;
    int keyPlays = 0;
    while (table.isVisible()) {
        QVERIFY(WaitForHumanCard(table));
        if (!table.isVisible()) break;
        // turn % 5 walks the presses in order; turn 5 starts again from the first.
        const Press& press = presses[turn++ % std::size(presses)];
        const RowList rows = AcceptedRows(state);
        const int row = press.LastPlayable ? rows.back() : rows.front();
        const int cards = CardsInHand(state);
        const int code = state.HandTable[row][Human];
        // The key comes from PlaceKey for the row in the current state, not from the row number
        // itself.
        QTest::keyClick(&table, PlaceKey(state, row), press.Modifiers);
        if (!press.Plays) {
            QVERIFY2(table.engine().WaitsForHuman() && CardsInHand(state) == cards, press.Name);
            QTest::mouseClick(table.Image[row], Qt::LeftButton);
        }
        QVERIFY2(QTest::qWaitFor([&] { return CardsInHand(state) < cards || !table.isVisible(); }, 20000),
                 press.Name);
        if (!table.isVisible()) break;
        // The row read before the key must be the one emptied, and that card's code must be
        // recorded as played by Human.
        QVERIFY2(state.HandTable[row][Human] == 0 && state.PlayedBy[code] == Human, press.Name);
        keyPlays += press.Plays ? 1 : 0;
    }
    QCOMPARE(tricks, 8);
    // Four of every five turns play by key; at least six such plays are required over the hand.
    QVERIFY(keyPlays >= 6);
}

// Each case writes the old bytes, starts a table on that folder, and checks that the restore
// question was asked. It then starts a match named "lola" and stops at the first human turn.
void TableAcrossMatchesTest::freshMatchIsJournaledAloneOverAnOldFile() {
    // An old match's journal answered "Non", one that holds no record, and a file that is not a
    // journal: each is set aside as it was, and the match started then is journaled alone.
    const std::string oldMatch = JournalHeader() +
                                 RecordLine({RecordKind::Start, 0, 0, {"ancien", 3000, 1, 1}}) +
                                 RecordLine({RecordKind::Draw, 32, 7, {}});
    struct Case {
        const char* Name;
        QByteArray Old;
        QString Answer; // to the question whether to take the match up again
    };
    const Case cases[] = {
        {"an old match", QByteArray::fromStdString(oldMatch), QStringLiteral("Non")},
        {"a journal without records", QByteArray::fromStdString(JournalHeader()), QStringLiteral("Oui")},
        {"another program's file", "[Desktop Entry]\nName=Quorvane\n", QStringLiteral("Oui")},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(JournalName);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(c.Old);
        }
        TableHarness harness(folder.path());
        harness.AddOrderedDeal();
        // Only the restore question gets the case's answer; every other box is answered "Oui".
        harness.Boxes.Reply = [&](const QString& text) {
            return AsksToRestore(text) ? c.Answer : QStringLiteral("Oui");
        };
        harness.Start();
        QVERIFY2(std::any_of(harness.Boxes.Seen.begin(), harness.Boxes.Seen.end(), AsksToRestore), c.Name);
        harness.Table->Edit10->setText(QStringLiteral("lola"));
        QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
        QVERIFY(WaitForHumanCard(*harness.Table));

        // The fresh journal opens with the start options, then Levels, then Draw, so no record of
        // the old file comes before them.
        const JournalReading reading = ReadJournalFile(path.toStdString());
        QVERIFY2(reading.Damage == JournalDamage::None, c.Name);
        QVERIFY2(reading.Records.size() > 2, c.Name);
        QCOMPARE(reading.Records[0].Options,
                 (MatchOptions{"lola", harness.State().TargetPoints, harness.State().SoundOn,
                               harness.State().AnimationOn}));
        QCOMPARE(reading.Records[1].Kind, RecordKind::Levels);
        QCOMPARE(reading.Records[2].Kind, RecordKind::Draw);
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        // Exactly two files: the new journal and the copy set aside, which must hold the old bytes
        // unchanged.
        QCOMPARE(files.size(), 2);
        const QString aside = files[0] == JournalName ? files[1] : files[0];
        QVERIFY2(aside.startsWith(QStringLiteral("partie-en-cours-")), qPrintable(aside));
        QVERIFY2(ReadAll(folder.filePath(aside)) == c.Old, c.Name);
    }
}

QTEST_MAIN(TableAcrossMatchesTest)
#include "TableAcrossMatchesTest.moc"
