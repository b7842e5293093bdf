#include "session/MatchWords.h"

#include "variants/VariantPresenters.h"

#include "Cards.h"
#include "Engine.h"
#include "Random.h"
#include "Table.h"
#include "tables/QuietTable.h"

#include <QObject>
#include <exception>

using namespace quorvane;

namespace {

// A table never asked anything: the journal answers the engine, and the replay stops where the
// journal ends.
class BlindTable : public QuietTable {
public:
    std::optional<int> Ask(Question, const TableText&) override { throw TableClosed(); }
    std::optional<int> ChooseSuit(int) override { throw TableClosed(); }
    std::optional<AuctionCall> ChooseCall(const ContractAuction&) override { throw TableClosed(); }
};

} // namespace

QString MatchWords(const GameState& state) {
    const TVariantPresenter& presenter = PresenterOf(state.Variant);
    return QObject::tr("%1, en %2 points\n%3")
        .arg(presenter.Title())
        .arg(state.TargetPoints)
        .arg(presenter.MatchScores(state));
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
