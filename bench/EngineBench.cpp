// The engine's speed: whole hands on a silent table, every seat played by the computer players'
// rules, deal after deal from the simulator's own seeded shuffle, as `quorvane-sim --random` plays.
#include "Simulator.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

namespace quorvane {
namespace {

class HandCounter : public GameEvents {
public:
    long long Hands = 0;
    bool FollowsPlay() const override { return false; }
    void HandScored(const GameState&, const HandResult&) override { ++Hands; }
};

// One iteration is one hand played to its score, with the deals thrown in before it.
void WholeHands(benchmark::State& state) {
    SimOptions options;
    ShuffledDeals deals(std::numeric_limits<int>::max(), 1);
    SimGame game(options, deals);
    HandCounter counter;
    game.SetEvents(&counter);
    game.Start();
    for (auto _ : state) {
        const long long handsBefore = counter.Hands;
        while (counter.Hands == handsBefore) {
            if (!game.PlayHumanTurn(nullptr)) {
                state.SkipWithError("the game stopped");
                return;
            }
        }
    }
    state.counters["hands_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeHands);

// The journal of one whole match, as it stands when the match is won: the new match's is not kept.
class FirstMatchJournal : public StringSink {
public:
    bool Won = false;
    void Begin() override {
        if (!Won) StringSink::Begin();
    }
    void Write(std::string_view line) override {
        if (!Won) StringSink::Write(line);
    }
    void Finish() override { Won = true; }
};

// The policies' table showing its texts, as the window does: the restore puts every text together.
class TextTable : public SimTable {
public:
    using SimTable::SimTable;
    bool ShowsTexts() const override { return true; }
};

// A match to 2500 points dealt by a clock-like source (the shuffle draws again the cards already
// dealt), journaled to the end.
std::string JournalOfAWholeMatch() {
    SimOptions options;
    SeededRandom draws(7);
    SimGame game(options, draws, true);
    FirstMatchJournal journal;
    game.SetJournal(&journal);
    game.Start();
    while (!journal.Won && game.PlayHumanTurn(nullptr)) {
    }
    return journal.Text;
}

// One iteration reads the journal of a whole 2500-point match and plays it again, as the table
// does at start on "Oui" to the restore question.
void RestoreAWholeMatch(benchmark::State& state) {
    const std::string text = JournalOfAWholeMatch();
    std::size_t records = 0;
    for (auto _ : state) {
        const JournalReading reading = ReadJournal(text);
        records = reading.Records.size();
        TextTable table(BidPolicy::Robot, ExpertSettings{});
        ScriptedRandom noDraw;
        JournalTable journal(table, noDraw);
        Engine engine(journal, journal);
        table.Watch(engine.State);
        SetStartValues(engine.State);
        try {
            journal.Restore(engine, reading.Records, {});
        } catch (const NoDealLeft&) {
            // The match was played again to its end: the next one finds no deal.
        }
        benchmark::DoNotOptimize(engine.State.MatchWinner);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(RestoreAWholeMatch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane
