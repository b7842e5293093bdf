#include "SimOptions.h"

#include "GameState.h"
#include "TextNumbers.h"

#include <istream>
#include <set>
#include <sstream>

namespace quorvane {

namespace {

std::optional<BidPolicy> BidPolicyNamed(const std::string& name) {
    if (name == "robot") return BidPolicy::Robot;
    if (name == "pass") return BidPolicy::Pass;
    if (name == "take") return BidPolicy::Take;
    return std::nullopt;
}

std::optional<PlayPolicy> PlayPolicyNamed(const std::string& name) {
    if (name == "robot") return PlayPolicy::Robot;
    if (name == "first") return PlayPolicy::First;
    if (name == "last") return PlayPolicy::Last;
    return std::nullopt;
}

// Sets the option `name` from `value`; false when the value is not one the option takes.
bool SetOption(SimOptions& options, const std::string& name, const std::string& value) {
    if (name == "--deals") {
        options.DealsFile = value;
        return !value.empty();
    }
    if (name == "--random") {
        const auto deals = WholeNumberIn(value, 1, 2'000'000'000);
        options.RandomDeals = static_cast<int>(deals.value_or(0));
        return deals.has_value();
    }
    if (name == "--seed") {
        const auto seed = WholeNumberIn(value, 0, 4'294'967'295);
        options.Seed = static_cast<std::uint32_t>(seed.value_or(0));
        return seed.has_value();
    }
    if (name == "--journal") {
        options.JournalFile = value;
        return !value.empty();
    }
    if (name == "--target") {
        const auto target = WholeNumberIn(value, MinTargetPoints, MaxTargetPoints);
        options.TargetPoints = static_cast<int>(target.value_or(0));
        return target.has_value();
    }
    if (name == "--bid") {
        const auto policy = BidPolicyNamed(value);
        options.Bid = policy.value_or(BidPolicy::Robot);
        return policy.has_value();
    }
    if (name == "--play") {
        const auto policy = PlayPolicyNamed(value);
        options.Play = policy.value_or(PlayPolicy::Robot);
        return policy.has_value();
    }
    return false;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsEmptyLine(const std::string& line) {
    for (char c : line)
        if (!IsBlank(c)) return false;
    return true;
}

} // namespace

std::string SimUsage() {
    return "usage: quorvane-sim (--deals FILE | --random N [--seed S]) [--bid robot|pass|take]\n"
           "                    [--play robot|first|last] [--target POINTS] [--trace] [--journal FILE]\n"
           "  --deals FILE     play the deals of FILE: per line 32 deal codes 1..32 in draw order\n"
           "  --random N       play N deals of the simulator's shuffle, seeded by S (default 1)\n"
           "  --bid            seat 1's bidding (default robot)\n"
           "  --play           seat 1's card among the accepted ones (default robot)\n"
           "  --target POINTS  points that end a match, 200..10000 (default 2500)\n"
           "  --trace          one JSON line per event instead of the summary\n"
           "  --journal FILE   when FILE exists, play its match again, then on with the deals if any;\n"
           "                   otherwise write the journal of the run to FILE (its unfinished match)\n";
}

std::optional<SimOptions> ParseSimArguments(const std::vector<std::string>& arguments) {
    SimOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (!seen.insert(name).second) return std::nullopt;
        if (name == "--trace") {
            options.Trace = true;
            continue;
        }
        if (i + 1 == arguments.size() || !SetOption(options, name, arguments[i + 1])) return std::nullopt;
        ++i;
    }
    const bool fromFile = seen.count("--deals") == 1;
    const bool fromShuffle = seen.count("--random") == 1;
    const bool fromJournal = seen.count("--journal") == 1;
    if ((fromFile && fromShuffle) || (!fromFile && !fromShuffle && !fromJournal) ||
        (!fromShuffle && seen.count("--seed") == 1))
        return std::nullopt;
    return options;
}

std::optional<DrawOrder> ParseDrawOrder(const std::string& line) {
    std::istringstream words(line);
    DrawOrder deal{};
    bool drawn[33] = {};
    std::size_t count = 0;
    std::string word;
    while (words >> word) {
        const auto code = WholeNumberIn(word, 1, 32);
        if (!code || count == deal.size() || drawn[*code]) return std::nullopt;
        drawn[*code] = true;
        deal[count++] = static_cast<int>(*code);
    }
    if (count != deal.size()) return std::nullopt;
    return deal;
}

DealsFile ReadDealsFile(std::istream& in) {
    DealsFile file;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (IsEmptyLine(line) || line.front() == '#') continue;
        const auto deal = ParseDrawOrder(line);
        if (!deal) {
            file.BadLine = number;
            file.Deals.clear();
            return file;
        }
        file.Deals.push_back(*deal);
    }
    return file;
}

} // namespace quorvane
