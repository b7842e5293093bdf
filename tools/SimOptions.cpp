#include "SimOptions.h"

#include "GameState.h"
#include "TextNumbers.h"
#include "ViewPolicy.h"
#include "variants/VariantRegistry.h"

#include <array>
#include <istream>
#include <set>
#include <sstream>

namespace quorvane {

namespace {

std::optional<BidPolicy> BidPolicyNamed(const std::string& name) {
    if (name == "robot") return BidPolicy::Robot;
    if (name == "pass") return BidPolicy::Pass;
    if (name == "take") return BidPolicy::Take;
    if (name == "expert") return BidPolicy::Expert;
    return std::nullopt;
}

std::optional<PlayPolicy> PlayPolicyNamed(const std::string& name) {
    if (name == "robot") return PlayPolicy::Robot;
    if (name == "first") return PlayPolicy::First;
    if (name == "last") return PlayPolicy::Last;
    if (name == "expert") return PlayPolicy::Expert;
    return std::nullopt;
}

// The levels of a --level value: comma-separated SEAT=LEVEL with a seat 2..4 and a level
// "classic" or "expert", each seat at most once; the seats not named stay classic.
std::optional<SeatLevels> LevelsNamed(const std::string& value) {
    SeatLevels levels = ClassicSeats;
    std::array<bool, 5> named{};
    std::istringstream items(value);
    std::string item;
    while (std::getline(items, item, ',')) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const auto seat = WholeNumberIn(item.substr(0, equals), 2, 4);
        const std::string level = item.substr(equals + 1);
        if (!seat || named[*seat] || (level != "classic" && level != "expert")) return std::nullopt;
        named[*seat] = true;
        levels[*seat] = level == "expert" ? Level::Expert : Level::Classique;
    }
    if (value.empty() || value.back() == ',') return std::nullopt;
    return levels;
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
    if (name == "--level") {
        const auto levels = LevelsNamed(value);
        options.Levels = levels.value_or(ClassicSeats);
        return levels.has_value();
    }
    if (name == "--expert-worlds") {
        const auto worlds = WholeNumberIn(value, 1, 100'000);
        options.Expert.Worlds = static_cast<int>(worlds.value_or(0));
        return worlds.has_value();
    }
    if (name == "--variant") {
        const Variant* variant = VariantNamed(value);
        options.Variant = variant != nullptr ? variant->Id() : DefaultGameVariant;
        return variant != nullptr;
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

// The variants' words as --variant takes them, "|" between them.
std::string VariantWords() {
    std::string words;
    for (const Variant* variant : Variants())
        words += (words.empty() ? "" : "|") + std::string(variant->Word());
    return words;
}

// Each variant's word and name, in the registry's order, the default one marked.
std::string VariantNames() {
    std::string names;
    for (const Variant* variant : Variants()) {
        if (!names.empty()) names += ", ";
        names += std::string(variant->Word()) + " (" + std::string(variant->Title());
        names += variant->Id() == DefaultGameVariant ? ", default)" : ")";
    }
    return names;
}

} // namespace

std::string SimUsage() {
    return "usage: quorvane-sim (--deals FILE | --random N [--seed S]) [--bid robot|pass|take|expert]\n"
           "                    [--play robot|first|last|expert] [--level SEAT=LEVEL,...]\n"
           "                    [--expert-worlds N] [--target POINTS] [--variant " +
           VariantWords() +
           "]\n"
           "                    [--trace] [--journal FILE] [--all-seats]\n"
           "       quorvane-sim --help | --version\n"
           "  --deals FILE     play the deals of FILE: per line 32 deal codes 1..32 in draw order\n"
           "  --random N       play N deals of the simulator's shuffle, seeded by S (default 1)\n"
           "  --bid            seat 1's bidding (default robot)\n"
           "  --play           seat 1's card among the accepted ones (default robot)\n"
           "  --level          the computer seats' levels, e.g. 2=expert,4=expert (default classic)\n"
           "  --expert-worlds  deals the expert draws for each decision, 1..100000 (default " +
           std::to_string(DefaultExpertWorlds) +
           ")\n"
           "  --target POINTS  points that end a match, 200..10000 (default 2500)\n"
           "  --variant        the variant played: " +
           VariantNames() +
           "\n"
           "  --trace          one JSON line per event instead of the summary\n"
           "  --journal FILE   when FILE exists, play its match again, then on with the deals if any;\n"
           "                   otherwise write the journal of the run to FILE (its unfinished match)\n"
           "  --all-seats      seats 2..4 play by the --bid and --play policies too, each from what it\n"
           "                   sees, as people at a table would (bid pass|take, play first|last only)\n"
           "  --help           print these options and stop\n"
           "  --version        print the program's name and version and stop\n";
}

std::optional<SimOptions> ParseSimArguments(const std::vector<std::string>& arguments, std::string* failure) {
    const auto refuse = [failure](const std::string& why) {
        if (failure != nullptr) *failure = why;
        return std::nullopt;
    };
    SimOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (!seen.insert(name).second) return refuse(name + " is given twice");
        if (name == "--trace" || name == "--all-seats") {
            (name == "--trace" ? options.Trace : options.AllSeats) = true;
            continue;
        }
        if (i + 1 == arguments.size()) return refuse(name + ": no such option, or its value is missing");
        if (!SetOption(options, name, arguments[i + 1]))
            return refuse(name + " " + arguments[i + 1] + ": no such option, or a value it does not take");
        ++i;
    }
    const bool fromFile = seen.count("--deals") == 1;
    const bool fromShuffle = seen.count("--random") == 1;
    if (fromFile && fromShuffle) return refuse("--deals and --random are two sources of deals");
    if (!fromFile && !fromShuffle && seen.count("--journal") == 0)
        return refuse("the deals come from --deals, --random or --journal");
    if (!fromShuffle && seen.count("--seed") == 1) return refuse("--seed seeds the shuffle of --random");
    if (options.AllSeats && !FollowsFromView(options.Bid, options.Play))
        return refuse("--all-seats bids by pass or take and plays by first or last");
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
