// The player's record match after match: each match counted alone from the game's events, the
// matches added up, and the "Statistiques" window's figures seat by seat.
#include "dialogs/Statistics.h"
#include "variants/RecordFigures.h"

#include "record/PlayerRecord.h"

#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

using namespace quorvane;

namespace {

struct Hand {
    int Taker;
    PerSeat Gain;
    int CapotSeat;
    int Dedans;
};

struct Match {
    std::vector<Hand> Hands;
    int Winner;
    PerSeat Scores;
};

HandResult ResultOf(const Hand& hand) {
    HandResult result;
    result.Gain = hand.Gain;
    if (hand.CapotSeat != 0) result.Capot[hand.CapotSeat] = true;
    result.Dedans = hand.Dedans;
    return result;
}

// The matches told to one tally, one after the other: the record it hands over at each end.
std::vector<PlayerRecord> TallyOf(const std::vector<Match>& matches) {
    MatchTally tally;
    std::vector<PlayerRecord> over;
    tally.MatchOver = [&](const PlayerRecord& match) { over.push_back(match); };
    const GameState state;
    for (const Match& match : matches) {
        tally.MatchStarted();
        for (const Hand& hand : match.Hands) {
            tally.Contract(hand.Taker, Pique);
            tally.HandScored(state, ResultOf(hand));
        }
        tally.MatchWon(match.Winner, match.Scores);
    }
    return over;
}

// CESAR takes and is DEDANS with MARIUS capot, then the player makes his contract: PANISSE wins.
const Match FirstMatch = {
    {{2, {0, 0, 0, 0, 252}, 3, 2}, {1, {0, 210, 10, 12, 8}, 0, 0}}, 4, {0, 210, 10, 12, 260}};
// The player takes twice and makes it, PANISSE capot the second time: the player wins.
const Match SecondMatch = {
    {{1, {0, 162, 0, 0, 0}, 0, 0}, {1, {0, 250, 0, 0, 0}, 4, 0}}, 1, {0, 412, 0, 0, 0}};

// The cells of the window's table, row by row.
std::vector<QStringList> TableCells(const QString& text) {
    QTextDocument document;
    document.setHtml(text);
    std::vector<QStringList> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column)
                cells << table->cellAt(row, column).firstCursorPosition().block().text();
            rows.push_back(cells);
        }
    }
    return rows;
}

} // namespace

class StatisticsAcrossMatchesTest : public QObject {
    Q_OBJECT
private slots:
    void eachMatchIsCountedAlone() {
        const std::vector<PlayerRecord> over = TallyOf({FirstMatch, SecondMatch});
        QCOMPARE(over.size(), std::size_t{2});
        struct Expected {
            SeatTotals Wins, Points, Taken, Made, Capots, Dedans;
            long long Hands;
            int Margin;
        };
        const Expected expected[] = {
            {{0, 0, 0, 0, 1},
             {0, 210, 10, 12, 260},
             {0, 1, 1, 0, 0},
             {0, 1, 0, 0, 0},
             {0, 0, 0, 1, 0},
             {0, 0, 1, 0, 0},
             2,
             210 - 260},
            {{0, 1, 0, 0, 0},
             {0, 412, 0, 0, 0},
             {0, 2, 0, 0, 0},
             {0, 2, 0, 0, 0},
             {0, 0, 0, 0, 1},
             {0, 0, 0, 0, 0},
             2,
             412},
        };
        for (std::size_t match = 0; match < 2; ++match) {
            const PlayerRecord& record = over[match];
            const Expected& e = expected[match];
            QCOMPARE(record.Matches, 1);
            QCOMPARE(record.Hands, e.Hands);
            QVERIFY(record.Wins == e.Wins);
            QVERIFY(record.Points == e.Points);
            QVERIFY(record.ContractsTaken == e.Taken);
            QVERIFY(record.ContractsMade == e.Made);
            QVERIFY(record.Capots == e.Capots);
            QVERIFY(record.Dedans == e.Dedans);
            QVERIFY(record.Best && record.Worst);
            QCOMPARE(record.Best->Margin, e.Margin);
            QCOMPARE(record.Worst->Margin, e.Margin);
        }
    }

    void windowShowsTheMatchesAddedUpSeatBySeat() {
        PlayerRecord record;
        for (const PlayerRecord& match : TallyOf({FirstMatch, SecondMatch}))
            AddMatches(record, match);
        const QString text = StatisticsText(record, {QStringLiteral("lola"), QStringLiteral("CESAR"),
                                                     QStringLiteral("MARIUS"), QStringLiteral("PANISSE")});
        QVERIFY(text.contains(QStringLiteral("Parties jouées : 2")));
        const std::vector<QStringList> rows = {
            {"", "lola", "CESAR", "MARIUS", "PANISSE"},
            {"Parties gagnées", "1", "0", "0", "1"},
            {"Points par main", "155,5", "2,5", "3,0", "65,0"},
            {"Contrats pris", "3", "1", "0", "0"},
            {"Contrats réussis", "3", "0", "0", "0"},
            {"Capots", "0", "0", "1", "1"},
            {"Dedans", "0", "1", "0", "0"},
        };
        const std::vector<QStringList> shown = TableCells(text);
        QCOMPARE(shown.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row)
            QCOMPARE(shown[row], rows[row]);
        QVERIFY(text.contains(QStringLiteral("Meilleure partie : 412 contre 0 (+412)")));
        QVERIFY(text.contains(QStringLiteral("Pire partie : 210 contre 260 (-50)")));
    }
};

QTEST_MAIN(StatisticsAcrossMatchesTest)
#include "StatisticsAcrossMatchesTest.moc"
