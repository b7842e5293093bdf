#include "session/MatchWords.h"

#include "Cards.h"
#include "Engine.h"
#include "Random.h"
#include "Table.h"
#include "tables/QuietTable.h"

#include <QStringList>

#include <exception>

using namespace quorvane;

namespace {

QString SeatCalled(int seat) {
    return seat == Human ? QStringLiteral("Vous") : QString::fromStdString(ComputerName(seat));
}

QString ScoreWords(const GameState& state) {
    QStringList scores;
    if (IsTeamVariant(state.Variant)) {
        for (int team = 1; team <= TeamCount; ++team) {
            const int seat = FirstSeatOf(team);
            scores << QStringLiteral("%1 et %2 %3")
                          .arg(SeatCalled(seat), SeatCalled(PartnerOf(seat)))
                          .arg(state.MatchScore[seat]);
        }
    } else {
        for (int seat = 1; seat <= SeatCount; ++seat)
            scores << QStringLiteral("%1 %2").arg(SeatCalled(seat)).arg(state.MatchScore[seat]);
    }
    return scores.join(QStringLiteral(", "));
}

// A table never asked anything: the journal answers the engine, and the replay stops where the
// journal ends.
class BlindTable : public QuietTable {
public:
    int Ask(Question, const TableText&) override { throw TableClosed(); }
    int ChooseSuit(int) override { throw TableClosed(); }
    CoincheCall ChooseCall(const CoincheAuction&) override { throw TableClosed(); }
};

} // namespace

QString MatchWords(const GameState& state) {
    const std::string_view title = VariantTitle(state.Variant);
    return QStringLiteral("%1, en %2 points\n%3")
        .arg(QString::fromUtf8(title.data(), qsizetype(title.size())))
        .arg(state.TargetPoints)
        .arg(ScoreWords(state));
}

QString JournalMatchWords(const std::vector<JournalRecord>& records, const ExpertSettings& effort) {
    if (records.empty() || records.front().Kind != RecordKind::Start) return {};
    BlindTable blind;
    SeededRandom unused(0);
    JournalTable journal(blind, unused);
    Engine engine(journal, journal);
    engine.SetLevels(ClassicSeats, effort);
    SetStartValues(engine.State);
    try {
        // Where the records end the match would go on live: the replay stops there.
        journal.Restore(engine, records, [](const JournalTable::Replay&) { throw TableClosed(); });
    } catch (const TableClosed&) {
    } catch (const std::exception&) {
        return {};
    }
    return MatchWords(engine.State);
}
