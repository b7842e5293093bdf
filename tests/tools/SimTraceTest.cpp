// The simulator's trace of known deals, line for line, worked out by hand from the rules.
#include "SimRun.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs the simulator in this process; its exit status must be 0 and it must write no message.
std::vector<std::string> TraceOf(const std::string& dealsFileText, std::vector<std::string> arguments) {
    const std::string path = WriteTestFile("trace_deals.txt", dealsFileText);
    arguments.insert(arguments.begin(), {"--deals", path, "--trace"});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(SimMain(arguments, out, err), 0);
    EXPECT_EQ(err.str(), "");
    return Lines(out.str());
}

// Seat 1 holds Coeur A, J, 9 and opens: with three good Coeur among its five first cards it takes
// the turned Coeur 7 at once. Trump Coeur: in play codes seat 1 holds 32 31 30 25 24 16 9 6,
// CESAR 28 26 23 18 14 11 5 3, MARIUS 29 27 22 19 15 13 4 2, PANISSE 21 20 17 12 10 8 7 1.
// Nobody declares. Seat 1 draws trumps with the jack and the nine, the others under-trump or
// discard; then it cashes its aces; MARIUS wins the Pique 7 with the master ten, PANISSE the
// Trefle 8 with the ace, and seat 1 trumps PANISSE's master Trefle 10 and wins the last trick.
// CESAR wins no trick: the three others get 30 each and nobody the last trick's 10.
const char* const KnownDeal =
    "1 4 6 17 26 9 24 32 2 7 13 15 18 22 27 30 3 5 10 14 19 21 28 31 11 12 16 20 23 25 29 8";

TEST(SimTrace, PlaysAKnownDealToItsKnownTrace) {
    const std::vector<std::string> expected = {
        R"({"ev":"deal","no":1,"opener":1,"turned":8})",
        R"({"ev":"bid","round":1,"seat":1,"take":true,"suit":1})",
        R"({"ev":"contract","taker":1,"trump":1})",
        R"({"ev":"declarations","points":[0,0,0,0],"texts":["","","",""],"best":0,"belote":0})",
        R"({"ev":"legal","rows":[1,2,3,4,5,6,7,8]})",
        R"({"ev":"card","seat":1,"code":32,"face":4})",
        R"({"ev":"card","seat":2,"code":26,"face":7})",
        R"({"ev":"card","seat":3,"code":27,"face":3})",
        R"({"ev":"card","seat":4,"code":1,"face":32})",
        R"({"ev":"trick","no":1,"winner":1,"points":23})",
        R"({"ev":"legal","rows":[2,3,4,5,6,7,8]})",
        R"({"ev":"card","seat":1,"code":31,"face":6})",
        R"({"ev":"card","seat":2,"code":28,"face":2})",
        R"({"ev":"card","seat":3,"code":29,"face":5})",
        R"({"ev":"card","seat":4,"code":10,"face":23})",
        R"({"ev":"trick","no":2,"winner":1,"points":28})",
        R"({"ev":"legal","rows":[3,4,5,6,7,8]})",
        R"({"ev":"card","seat":1,"code":24,"face":9})",
        R"({"ev":"card","seat":2,"code":18,"face":15})",
        R"({"ev":"card","seat":3,"code":19,"face":14})",
        R"({"ev":"card","seat":4,"code":17,"face":16})",
        R"({"ev":"trick","no":3,"winner":1,"points":11})",
        R"({"ev":"legal","rows":[3,4,6,7,8]})",
        R"({"ev":"card","seat":1,"code":16,"face":17})",
        R"({"ev":"card","seat":2,"code":11,"face":22})",
        R"({"ev":"card","seat":3,"code":13,"face":19})",
        R"({"ev":"card","seat":4,"code":12,"face":20})",
        R"({"ev":"trick","no":4,"winner":1,"points":16})",
        R"({"ev":"legal","rows":[3,4,7,8]})",
        R"({"ev":"card","seat":1,"code":9,"face":24})",
        R"({"ev":"card","seat":2,"code":14,"face":18})",
        R"({"ev":"card","seat":3,"code":15,"face":21})",
        R"({"ev":"card","seat":4,"code":20,"face":12})",
        R"({"ev":"trick","no":5,"winner":3,"points":16})",
        R"({"ev":"card","seat":3,"code":2,"face":31})",
        R"({"ev":"card","seat":4,"code":8,"face":25})",
        R"({"ev":"legal","rows":[8]})",
        R"({"ev":"card","seat":1,"code":6,"face":26})",
        R"({"ev":"card","seat":2,"code":3,"face":30})",
        R"({"ev":"trick","no":6,"winner":4,"points":15})",
        R"({"ev":"card","seat":4,"code":7,"face":29})",
        R"({"ev":"legal","rows":[3,4]})",
        R"({"ev":"card","seat":1,"code":25,"face":8})",
        R"({"ev":"card","seat":2,"code":5,"face":27})",
        R"({"ev":"card","seat":3,"code":4,"face":28})",
        R"({"ev":"trick","no":7,"winner":1,"points":15})",
        R"({"ev":"legal","rows":[3]})",
        R"({"ev":"card","seat":1,"code":30,"face":1})",
        R"({"ev":"card","seat":2,"code":23,"face":13})",
        R"({"ev":"card","seat":3,"code":22,"face":10})",
        R"({"ev":"card","seat":4,"code":21,"face":11})",
        R"({"ev":"trick","no":8,"winner":1,"points":28})",
        R"({"ev":"hand","gain":[151,0,46,45],"score":[151,0,46,45],"left":[0,0,0,0],"disputed":0,"capot":[2],"dedans":0})",
        R"({"ev":"end","deals":1,"hands":1})",
    };
    EXPECT_EQ(TraceOf(std::string("# a known deal\n") + KnownDeal + "\n", {}), expected);
}

// Every computer seat holds one good card of the turned Coeur and two of Carreau and of Pique:
// all pass twice. The redeal needs the next line; there is none, so the run ends there.
TEST(SimTrace, ARedealTakesTheNextLineAndTheRunEndsWhenNoneIsLeft) {
    const std::string passedDeal =
        "4 25 26 27 28 5 6 7 1 9 10 17 18 15 16 23 2 11 12 19 20 24 29 30 3 13 14 21 22 31 32 8";
    std::vector<std::string> expected = {R"({"ev":"deal","no":1,"opener":1,"turned":8})"};
    for (int round = 1; round <= 2; ++round)
        for (int seat = 1; seat <= 4; ++seat)
            expected.push_back(R"({"ev":"bid","round":)" + std::to_string(round) + R"(,"seat":)" +
                               std::to_string(seat) + R"(,"take":false,"suit":0})");
    expected.push_back(R"({"ev":"redeal"})");
    expected.push_back(R"({"ev":"end","deals":1,"hands":0})");
    EXPECT_EQ(TraceOf(passedDeal + "\n", {"--bid", "pass"}), expected);

    // With the known deal next, CESAR opens it and passes with one good Coeur; MARIUS takes
    // with the Coeur queen and ten.
    const std::vector<std::string> lines = TraceOf(passedDeal + "\n" + KnownDeal + "\n", {"--bid", "pass"});
    ASSERT_GT(lines.size(), 14u);
    EXPECT_EQ(lines[10], R"({"ev":"deal","no":2,"opener":2,"turned":8})");
    EXPECT_EQ(lines[11], R"({"ev":"bid","round":1,"seat":2,"take":false,"suit":0})");
    EXPECT_EQ(lines[12], R"({"ev":"bid","round":1,"seat":3,"take":true,"suit":1})");
    EXPECT_EQ(lines[13], R"({"ev":"contract","taker":3,"trump":1})");
    EXPECT_EQ(lines.back(), R"({"ev":"end","deals":2,"hands":1})");
}

TEST(SimTrace, TheSameSeedGivesTheSameRunAndTheSummaryCountsIt) {
    std::ostringstream first;
    std::ostringstream second;
    std::ostringstream err;
    ASSERT_EQ(SimMain({"--random", "40", "--seed", "7", "--trace", "--play", "first"}, first, err), 0);
    ASSERT_EQ(SimMain({"--random", "40", "--seed", "7", "--trace", "--play", "first"}, second, err), 0);
    EXPECT_EQ(first.str(), second.str());
    const std::vector<std::string> lines = Lines(first.str());
    ASSERT_FALSE(lines.empty());
    const auto end = nlohmann::json::parse(lines.back());
    EXPECT_EQ(end["ev"], "end");
    EXPECT_EQ(end["deals"], 40);

    std::ostringstream summaryOut;
    ASSERT_EQ(SimMain({"--random", "40", "--seed", "7", "--play", "first"}, summaryOut, err), 0);
    const auto summary = nlohmann::json::parse(summaryOut.str());
    EXPECT_EQ(summary["deals"], 40);
    EXPECT_EQ(summary["hands"], end["hands"]);
    // The summary alone is kept by a follower of the deals and hands, not told of every card: it
    // counts the same run as the trace tells it.
    int hands = 0;
    int redeals = 0;
    int capotHands = 0;
    std::array<int, 5> contracts{};
    std::array<int, 5> gains{};
    for (const std::string& line : lines) {
        const auto event = nlohmann::json::parse(line);
        hands += event["ev"] == "hand" ? 1 : 0;
        redeals += event["ev"] == "redeal" ? 1 : 0;
        if (event["ev"] == "contract") ++contracts[event["taker"].get<int>()];
        if (event["ev"] != "hand") continue;
        capotHands += event["capot"].empty() ? 0 : 1;
        for (int seat = 1; seat <= SeatCount; ++seat)
            gains[seat] += event["gain"][seat - 1].get<int>();
    }
    EXPECT_EQ(summary["hands"], hands);
    EXPECT_EQ(summary["redeals"], redeals);
    EXPECT_EQ(summary["deals"].get<int>(), hands + redeals);
    EXPECT_EQ(summary["capot_hands"], capotHands);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        EXPECT_EQ(summary["contracts"][seat - 1], contracts[seat]) << "seat " << seat;
        EXPECT_DOUBLE_EQ(summary["average_gain"][seat - 1].get<double>(),
                         static_cast<double>(gains[seat]) / hands)
            << "seat " << seat;
    }
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace quorvane
