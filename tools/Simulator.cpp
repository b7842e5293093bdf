/*
 * Runs the simulator command line. SimMain parses the arguments. RunFromOptions either restores an
 * existing journal or opens a new one to write. RunWithDeals picks the deal source. RunSimulation
 * drives a SimGame by playing seat 1's turns until the engine stops waiting or the deal source
 * throws NoDealLeft. ShuffledDeals builds seeded permutations lazily, one deal at a time. The
 * summary is printed as a single JSON line only when no trace is written, so `out` holds either
 * trace lines or the summary.
 */
#include "Simulator.h"

#include "SimJson.h"
#include "SimTrace.h"

#include "Cards.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "flow/HandFlow.h"
#include "journal/JournalFile.h"
#include "variants/VariantRules.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace quorvane {

namespace {

// The auction's counts, for the summary: the contracts by value ("80".."160", "capot") and by
// kind ("suit", "sans_atout", "tout_atout": played, made, failed).
Json AuctionCountsJson(const AuctionCounts& counts) {
    Json byValue = Json::object();
    // Steps through the bid values with NextBidValue until it returns 0. CapotBid gets the key
    // "capot" and every other value its number as text.
    for (int value = LowestBid; value != 0; value = NextBidValue(value))
        byValue[value == CapotBid ? "capot" : std::to_string(value)] =
            counts.ContractsByValue[ContractValueIndex(value)];
    Json byKind = Json::object();
    // ContractKindIndex maps any suit other than SansAtout and ToutAtout to 0, so Coeur stands for
    // every plain suit. The three suits give kinds 0, 1 and 2, each once.
    for (const int suit : {Coeur, SansAtout, ToutAtout}) {
        const std::size_t kind = ContractKindIndex(suit);
        byKind[std::array{"suit", "sans_atout", "tout_atout"}[kind]] = {
            {"contracts", counts.ContractsByKind[kind]},
            {"made", counts.MadeByKind[kind]},
            {"failed", counts.ContractsByKind[kind] - counts.MadeByKind[kind]}};
    }
    return {{"contracts_by_value", byValue},
            {"contracts_by_kind", byKind},
            {"made", counts.Made},
            {"doubled", counts.Doubled},
            {"redoubled", counts.Redoubled}};
}

// Why a journal could not be played again whole, for the simulator's messages.
const char* DamageReason(JournalDamage damage) {
    switch (damage) {
    case JournalDamage::None:
        break;
    case JournalDamage::Unreadable:
        return "cannot be read";
    case JournalDamage::Empty:
        return "is empty";
    case JournalDamage::NotAJournal:
        return "is not a journal";
    case JournalDamage::NewerVersion:
        return "was written by a newer version";
    case JournalDamage::Truncated:
        return "ends inside a record";
    case JournalDamage::BadRecord:
        return "holds a damaged record";
    case JournalDamage::Refused:
        return "holds a record the match refuses";
    }
    // Reached only for None. RunFromOptions asks for a reason only when the damage is not None.
    return "";
}

// Plays from the options' deal source: the deals file, the simulator's shuffle, or none (a
// journal played again up to its end). Returns the exit status.
int RunWithDeals(const SimOptions& options, const SimJournal& journal, SimSummary& summary, std::ostream& out,
                 std::ostream& err) {
    // A trace goes to `out`, which is why RunFromOptions then leaves the summary out.
    std::ostream* trace = options.Trace ? &out : nullptr;
    // The deal sources are tried in this order: shuffled deals first, then the deals file, then no
    // deals.
    if (options.RandomDeals > 0) {
        ShuffledDeals deals(options.RandomDeals, options.Seed);
        summary = RunSimulation(options, deals, trace, nullptr, journal);
        return 0;
    }
    if (options.DealsFile.empty()) {
        // With no deals the run goes only as far as the restored journal carries it, since
        // RunSimulation ends at the first deal the source lacks.
        ScriptedRandom noDeals;
        summary = RunSimulation(options, noDeals, trace, nullptr, journal);
        return 0;
    }
    std::ifstream file(options.DealsFile);
    if (!file) {
        err << "quorvane-sim: cannot read the deals file " << options.DealsFile << '\n';
        return 2;
    }
    const DealsFile read = ReadDealsFile(file);
    // A nonzero BadLine names the first line that failed the check; 0 means every line was read.
    if (read.BadLine != 0) {
        err << "quorvane-sim: " << options.DealsFile << ": line " << read.BadLine
            << " is not 32 deal codes 1..32, each once\n";
        return 2;
    }
    ScriptedRandom deals({read.Deals.begin(), read.Deals.end()});
    summary = RunSimulation(options, deals, trace, nullptr, journal);
    return 0;
}

int RunFromOptions(const SimOptions& options, std::ostream& out, std::ostream& err) {
    SimJournal journal;
    std::unique_ptr<JournalFile> written;
    std::error_code error;
    // The error_code overload does not throw: a filesystem error reads as "not there", so such a
    // path falls through to writing a new journal.
    if (!options.JournalFile.empty() && std::filesystem::exists(options.JournalFile, error)) {
        JournalReading reading = ReadJournalFile(options.JournalFile);
        // A damaged journal is still played up to the records read before the damage, and the
        // message gives how many there are.
        if (reading.Damage != JournalDamage::None)
            err << "quorvane-sim: the journal " << options.JournalFile << ' ' << DamageReason(reading.Damage)
                << "; " << reading.Records.size() << " records are played\n";
        // No readable record leaves nothing to play again, so the exit status is 2.
        if (reading.Records.empty()) return 2;
        journal.Restored = std::move(reading.Records);
    } else if (!options.JournalFile.empty()) {
        // A new journal needs deals to record. Without a deals file or random deals there would be
        // nothing to write.
        if (options.DealsFile.empty() && options.RandomDeals == 0) {
            err << "quorvane-sim: no journal " << options.JournalFile
                << " to play again, and no deals to write one\n";
            return 2;
        }
        // `written` owns the file for the whole run; journal.Sink only borrows it.
        written = std::make_unique<JournalFile>(options.JournalFile);
        journal.Sink = written.get();
    }
    SimSummary summary;
    const int status = RunWithDeals(options, journal, summary, out, err);
    if (status != 0) return status;
    // Write failures are checked only after the run. Exit 1 then skips the summary.
    if (written && written->Failed()) {
        err << "quorvane-sim: cannot write the journal " << options.JournalFile << '\n';
        return 1;
    }
    if (!options.Trace) out << SummaryJson(summary) << '\n';
    return 0;
}

} // namespace

int ShuffledDeals::Random(int n) {
    // Only random(32) draws a card; any other bound gets 0, as the header describes.
    if (n != 32) return 0;
    // nextDraw_ starts at 32, so the first call shuffles, and so does each call after 32 draws.
    if (nextDraw_ == deal_.size()) ShuffleNextDeal();
    // The stored deal codes are 1..32, so the result is 0..31: code 32 returns 31.
    return deal_[nextDraw_++] - 1;
}

void ShuffledDeals::ShuffleNextDeal() {
    // The check comes before the decrement, so ShuffledDeals(2, seed) shuffles twice and the third
    // request throws.
    if (dealsLeft_ == 0) throw NoDealLeft();
    --dealsLeft_;
    for (int draw = 0; draw < 32; ++draw)
        deal_[draw] = draw + 1;
    // A Fisher–Yates pass from position 31 down to 1 swaps each position with one drawn by
    // Random(draw + 1); the seeded source makes the order repeatable.
    for (int draw = 31; draw > 0; --draw)
        std::swap(deal_[draw], deal_[shuffle_.Random(draw + 1)]);
    nextDraw_ = 0;
}

GameState DealBeforeBidding(RandomSource& deals) {
    GameState state;
    DealShuffledCards(state, deals);
    SortFirstCards(state);
    TakeTrumpFromTurnedCard(state);
    // Forced to seat 1 whatever the deal, so a single decision can be tested from a fixed opener.
    state.DealOpener = 1;
    state.Speaker = 1;
    return state;
}

// Members initialise in declaration order: table_, seats_, journal_ and journaled_ are all built
// before engine_, so the ternaries read finished objects. When journaled, engine_ plays through
// journal_ as both its table and its deal source.
SimGame::SimGame(const SimOptions& options, RandomSource& deals, bool journaled)
    : table_(options.Bid, options.Expert), seats_(options.Bid, options.Play), journal_(table_, deals),
      journaled_(journaled), engine_(journaled ? static_cast<Table&>(journal_) : table_,
                                     journaled ? static_cast<RandomSource&>(journal_) : deals),
      play_(options.Play), expert_(options.Expert) {
    journal_.Watch(engine_);
    table_.Watch(engine_.State);
    engine_.SetLevels(options.Levels, options.Expert);
    engine_.SetVariant(options.Variant);
    // Without AllSeats no SeatDecisions are set here, and seats 2..4 are left to the engine.
    if (options.AllSeats) engine_.SetSeatDecisions(&seats_);
    GameState& state = engine_.State;
    // The start values come first, so the target and the player name set next override them.
    SetStartValues(state);
    state.TargetPoints = options.TargetPoints;
    state.PlayerName = DefaultPlayerName;
}

void SimGame::RequireJournal() const {
    if (!journaled_) throw std::logic_error("the game was not made to keep a journal");
}

void SimGame::SetJournal(JournalSink* sink) {
    RequireJournal();
    journal_.SetSink(sink);
}

void SimGame::Restore(const std::vector<JournalRecord>& records) {
    RequireJournal();
    journal_.Restore(engine_, records, {});
}

void SimGame::Start() {
    // The start record goes in before AdvanceGame, so it precedes every record of play.
    if (journaled_) journal_.RecordStart(OptionsOf(engine_.State), engine_.Levels(), engine_.NextVariant());
    engine_.AdvanceGame();
}

bool SimGame::PlayHumanTurn(SimWatcher* watcher) {
    if (!engine_.WaitsForHuman()) return false;
    const RowList accepted = engine_.AcceptedRows();
    if (accepted.empty()) throw std::logic_error("seat 1 holds no card the engine accepts");
    const int row = HumanCardRow(engine_.State, accepted, play_, expert_, engine_.Levels());
    // The watcher hears the accepted rows before the click, so a trace writes its "legal" line
    // ahead of the card's line.
    if (watcher) watcher->HumanPlays(engine_.State, accepted, row);
    // A journaled game clicks through journal_ so that the play is recorded, or checked against
    // the restored match.
    const bool played = journaled_ ? journal_.ClickCard(engine_, row) : engine_.ClickCard(row);
    if (!played) throw std::logic_error("the engine refused seat 1's card in row " + std::to_string(row));
    return true;
}

SimSummary RunSimulation(const SimOptions& options, RandomSource& deals, std::ostream* trace,
                         SimWatcher* watcher, const SimJournal& journal) {
    const auto start = std::chrono::steady_clock::now();
    SimSummary summary;
    summary.Variant = options.Variant;
    // Both are built on the same summary, but only one receives the events; the counter reports
    // FollowsPlay false.
    SimCounter counter(summary);
    SimRecorder recorder(summary, trace, watcher);
    SimWatcher& events =
        trace != nullptr || watcher != nullptr ? static_cast<SimWatcher&>(recorder) : counter;
    // The game is journaled when it writes a journal, restores one, or both.
    const bool journaled = journal.Sink != nullptr || !journal.Restored.empty();
    SimGame game(options, deals, journaled);
    game.SetEvents(&events);
    // Sink may be nullptr when the game only restores, and then no records are written.
    if (journaled) game.SetJournal(journal.Sink);
    try {
        if (journal.Restored.empty())
            game.Start();
        else
            game.Restore(journal.Restored);
        // PlayHumanTurn does all the work. The loop stops when the engine no longer waits for seat
        // 1.
        while (game.PlayHumanTurn(&events)) {
        }
    } catch (const NoDealLeft&) {
        // The deal source is used up: the run ends here, even inside a hand or a match.
    }
    // Called even when the counter took the events: it writes only with a trace, and a trace
    // always selects the recorder.
    recorder.Ended();
    // Wall time from before setup, so it includes building the game and restoring a journal.
    summary.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return summary;
}

std::string SummaryJson(const SimSummary& summary) {
    // Indexed by seat from 1, with slot 0 unused. 300 points of gain over 12 hands gives 25.0.
    std::array<double, 5> averageGain{};
    for (int seat = 1; seat <= SeatCount; ++seat)
        averageGain[seat] =
            summary.Hands == 0 ? 0.0 : static_cast<double>(summary.TotalGain[seat]) / summary.Hands;
    // A run too short to measure gives 0 rather than a division by zero.
    const double handsPerSecond = summary.Seconds > 0 ? summary.Hands / summary.Seconds : 0.0;
    Json json = {{"deals", summary.Deals},
                 {"redeals", summary.Redeals},
                 {"hands", summary.Hands},
                 {"matches", summary.Matches},
                 {"wins", SeatArray(summary.Wins)},
                 {"contracts", SeatArray(summary.Contracts)},
                 {"dedans", SeatArray(summary.Dedans)},
                 {"capot_hands", summary.CapotHands},
                 {"average_gain", SeatArray(averageGain)},
                 {"seconds", summary.Seconds},
                 {"hands_per_second", handsPerSecond}};
    const Variant& variant = VariantOf(summary.Variant);
    if (variant.PlaysInTeams()) {
        json["variant"] = variant.Word();
        // Each team's figure is the average gain of its first seat.
        json["team_gain"] = {averageGain[FirstSeatOf(1)], averageGain[FirstSeatOf(2)]};
    }
    if (variant.BidsByAuction()) json["auction"] = AuctionCountsJson(summary.Auction);
    return json.dump();
}

int SimMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // These words are honoured only when alone; combined with other arguments they go to the
    // parser.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        out << SimUsage();
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "quorvane-sim " << QUORVANE_VERSION << '\n';
        return 0;
    }
    std::string failure;
    const std::optional<SimOptions> options = ParseSimArguments(arguments, &failure);
    if (!options) {
        err << "quorvane-sim: " << failure << "\n\n" << SimUsage();
        return 2;
    }
    // Exceptions from the run, such as a refused card, become exit 1. NoDealLeft never reaches
    // here because RunSimulation catches it.
    try {
        return RunFromOptions(*options, out, err);
    } catch (const std::exception& error) {
        err << "quorvane-sim: " << error.what() << '\n';
        return 1;
    }
}

} // namespace quorvane
