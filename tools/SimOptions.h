// The simulator's command line and its deals file.
#pragma once

#include "HumanPolicy.h"
#include "Random.h"
#include "expert/Expert.h"
#include "variants/GameVariant.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct SimOptions {
    std::string DealsFile;  // --deals FILE: the deals to play, empty with --random
    int RandomDeals = 0;    // --random N: deals from the simulator's own shuffle, 0 with --deals
    std::uint32_t Seed = 1; // --seed S of the shuffle
    BidPolicy Bid = BidPolicy::Robot;
    PlayPolicy Play = PlayPolicy::Robot;
    SeatLevels Levels = ClassicSeats;         // --level 2=expert,...: the computer seats 2..4
    ExpertSettings Expert;                    // --expert-worlds N: deals the expert draws per decision
    int TargetPoints = 2500;                  // 200..10000
    GameVariant Variant = DefaultGameVariant; // --variant WORD, a variant's Word()
    bool Trace = false;                       // one JSON line per event instead of the summary
    bool AllSeats = false;   // --all-seats: seats 2..4 play by the --bid and --play policies too
    std::string JournalFile; // --journal FILE: the match played again from it, or written to it
};

// The usage text shown for --help and for a bad command line.
std::string SimUsage();

// The options of a command line (the arguments after the program name), or nothing when an
// argument is unknown, repeated, missing its value or out of range; `failure`, when given, then
// says why.
std::optional<SimOptions> ParseSimArguments(const std::vector<std::string>& arguments,
                                            std::string* failure = nullptr);

// A line of a deals file read as a deal: 32 blank-separated deal codes 1..32, each once, in the
// order of the shuffle's draws 1..32. Nothing when the line is not such a permutation.
std::optional<DrawOrder> ParseDrawOrder(const std::string& line);

// The deals of a deals file, in order. Empty lines, lines of blanks and lines starting with '#'
// are skipped. BadLine is the number (from 1) of the first line that is not a deal, else 0.
struct DealsFile {
    std::vector<DrawOrder> Deals;
    int BadLine = 0;
};
DealsFile ReadDealsFile(std::istream& in);

} // namespace quorvane
