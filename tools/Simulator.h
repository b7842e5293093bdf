// The headless simulator: the engine plays on a silent table, seat 1 played by policies, deal
// after deal until a deal is needed that the deal source does not have.
#pragma once

#include "Engine.h"
#include "GameEvents.h"
#include "Random.h"
#include "SimOptions.h"
#include "SimSummary.h"
#include "SimTable.h"
#include "ViewPolicy.h"
#include "journal/Journal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane {

// A deal source for the simulator's own shuffle: `deals` draw orders, each a uniform permutation
// of the deal codes from a seeded mt19937 (the same on every machine), dealt as ScriptedRandom
// deals them: random(32) gives the next code minus one, any other random(n) 0. Asked for a deal
// beyond them, it throws NoDealLeft.
class ShuffledDeals : public RandomSource {
public:
    ShuffledDeals(int deals, std::uint32_t seed) : dealsLeft_(deals), shuffle_(seed) {}

    void SeedRandom() override {}
    int Random(int n) override;

private:
    void ShuffleNextDeal();

    int dealsLeft_;
    SeededRandom shuffle_;
    DrawOrder deal_{};
    std::size_t nextDraw_ = deal_.size(); // the draw 0..31 dealt next; 32 = the deal is used up
};

// The next deal of `deals` as the engine deals it, before the bidding: the first cards sorted, the
// turned card proposed, seat 1 to open. For the tests and benchmarks of a single decision.
GameState DealBeforeBidding(RandomSource& deals);

// A game on a silent table, seat 1 played by policies, in the state of the game after the start
// button (no sound, no animation, the default name, the points target).
class SimGame {
public:
    // `journaled`: the engine plays through the journal's table, which can write the match's
    // journal (SetJournal) or play one again (Restore). Without it the engine plays straight on the
    // silent table and the deals: the journal's table would only pass every call on.
    SimGame(const SimOptions& options, RandomSource& deals, bool journaled = false);

    void SetEvents(GameEvents* events) { engine_.SetEvents(events); }
    // Where the journal of the match goes; nullptr for none. Only for a journaled game.
    void SetJournal(JournalSink* sink);

    // The start button: a new match, run until seat 1 must play.
    void Start();
    // The match of a journal played again, then on, until seat 1 must play. Only for a journaled
    // game.
    void Restore(const std::vector<JournalRecord>& records);
    // Seat 1 plays its card through the click, and the engine runs until seat 1 must play again.
    // False when the engine does not wait for seat 1 (the game stopped). Throws std::logic_error
    // when no card of seat 1 is accepted. `watcher` (may be nullptr) is told the choice first.
    bool PlayHumanTurn(SimWatcher* watcher);

private:
    // Throws std::logic_error unless the game is journaled.
    void RequireJournal() const;

    SimTable table_;
    ViewPolicySeats seats_; // seats 2..4, when they play by the policies too
    JournalTable journal_;
    const bool journaled_;
    Engine engine_;
    PlayPolicy play_;
    ExpertSettings expert_;
};

// The journal of a simulation: the match to play again first (none: a new match), and where the
// records of the play go (nullptr: nowhere).
struct SimJournal {
    std::vector<JournalRecord> Restored;
    JournalSink* Sink = nullptr;
};

// Plays with the engine on a silent table from `deals` until a deal is needed that it does not
// have. With `trace`, writes one JSON line per event to it; `watcher` (may be nullptr) follows.
// Throws std::logic_error when seat 1 has no card the engine accepts.
SimSummary RunSimulation(const SimOptions& options, RandomSource& deals, std::ostream* trace,
                         SimWatcher* watcher = nullptr, const SimJournal& journal = {});

// The summary as one JSON object (a line).
std::string SummaryJson(const SimSummary& summary);

// The whole program: `arguments` without the program name; the trace or the summary go to `out`,
// as the usage for --help alone and the name and version for --version alone; messages go to
// `err`. Returns the exit status: 0, 2 for a bad command line or deals file, 1 when the run fails.
int SimMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace quorvane
