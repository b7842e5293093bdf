// The simulator's command line and deals file: what it accepts, and the exit status 2 with a
// message for what it refuses.
#include "SimOptions.h"
#include "SimRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorvane {
namespace {

// The deal codes 1..32 in order, as a deals-file line, with `separator` between them.
std::string OrderedLine(const std::string& separator = " ") {
    std::string line;
    for (int code = 1; code <= 32; ++code)
        line += (code > 1 ? separator : "") + std::to_string(code);
    return line;
}

TEST(SimArguments, ReadsEveryOption) {
    const auto options =
        ParseSimArguments({"--random", "50", "--seed", "4294967295", "--bid", "take", "--play", "last",
                           "--target", "10000", "--trace", "--variant", "equipe"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->RandomDeals, 50);
    EXPECT_EQ(options->Seed, 4294967295u);
    EXPECT_EQ(options->Bid, BidPolicy::Take);
    EXPECT_EQ(options->Play, PlayPolicy::Last);
    EXPECT_EQ(options->TargetPoints, 10000);
    EXPECT_TRUE(options->Trace);
    EXPECT_EQ(options->Variant, GameVariant::Teams);
    EXPECT_TRUE(options->DealsFile.empty());
}

TEST(SimArguments, ReadsTheLevelsAndTheExpertsEffort) {
    const auto options = ParseSimArguments({"--random", "5", "--level", "2=expert,4=expert,3=classic",
                                            "--bid", "expert", "--play", "expert", "--expert-worlds", "7"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Levels[2], Level::Expert);
    EXPECT_EQ(options->Levels[3], Level::Classique);
    EXPECT_EQ(options->Levels[4], Level::Expert);
    EXPECT_EQ(options->Bid, BidPolicy::Expert);
    EXPECT_EQ(options->Play, PlayPolicy::Expert);
    EXPECT_EQ(options->Expert.Worlds, 7);
    const auto byDefault = ParseSimArguments({"--random", "5"});
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->Levels, ClassicSeats);
    EXPECT_EQ(byDefault->Expert.Worlds, DefaultExpertWorlds);
}

TEST(SimArguments, DefaultsToRobotsTheStandardTargetAndSeedOne) {
    const auto options = ParseSimArguments({"--deals", "some.txt"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->DealsFile, "some.txt");
    EXPECT_EQ(options->RandomDeals, 0);
    EXPECT_EQ(options->Seed, 1u);
    EXPECT_EQ(options->Bid, BidPolicy::Robot);
    EXPECT_EQ(options->Play, PlayPolicy::Robot);
    EXPECT_EQ(options->TargetPoints, 2500);
    EXPECT_FALSE(options->Trace);
    EXPECT_EQ(options->Variant, GameVariant::Individual);
    const auto lowest =
        ParseSimArguments({"--random", "1", "--target", "200", "--bid", "pass", "--play", "first"});
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->TargetPoints, 200);
}

TEST(SimProgram, RefusesABadCommandLineWithTheUsage) {
    const char* const badCommandLines[] = {
        "",           // no deal source
        "--trace",    // still no deal source
        "--random",   // missing value
        "--random 0", // no deal to play
        "--random -3",
        "--random 12x",
        "--random 5 --random 6",        // repeated
        "--random 5 --deals x.txt",     // two deal sources
        "--deals x.txt --seed 3",       // a seed belongs to the shuffle
        "--random 5 --seed 4294967296", // seed beyond 32 bits
        "--random 5 --target 199",      // target below 200
        "--random 5 --target 10001",    // target above 10000
        "--random 5 --target 2500.5",
        "--random 5 --bid robots", // unknown policy
        "--random 5 --play middle",
        "--random 5 --trace --trace",
        "--random 5 --level 1=expert", // seat 1 is played by --bid and --play
        "--random 5 --level 5=expert",
        "--random 5 --level 2=genius",
        "--random 5 --level 2=expert,2=classic",
        "--random 5 --level 2=expert,",
        "--random 5 --level expert",
        "--random 5 --expert-worlds 0",
        "--random 5 --expert-worlds 100001",
        "--random 5 --variant equipes", // unknown variant
        "--random 5 --variant individuel --variant equipe",
        "--random 5 --frobnicate", // unknown option
        "--random 5 extra",
        "--journal",                // missing value
        "--journal j.txt --seed 3", // a seed without the shuffle
        "--journal j.txt --journal k.txt",
    };
    for (const char* commandLine : badCommandLines) {
        SCOPED_TRACE(commandLine);
        const ProgramRun run = RunSimProgram(commandLine);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find("usage: quorvane-sim"), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

TEST(SimDealsFile, ReadsADrawOrderSeparatedByBlanks) {
    const auto deal = ParseDrawOrder("  " + OrderedLine(" \t ") + "\t\r");
    ASSERT_TRUE(deal);
    for (int draw = 0; draw < 32; ++draw)
        EXPECT_EQ((*deal)[draw], draw + 1);
}

TEST(SimDealsFile, RefusesALineThatIsNotAPermutationOfTheDealCodes) {
    const std::string all = OrderedLine();
    const std::string badLines[] = {
        all.substr(0, all.rfind(' ')),         // 31 codes
        all + " 5",                            // 33 codes
        "5 " + all.substr(all.find(' ') + 1),  // 1 missing, 5 twice
        "0 " + all.substr(all.find(' ') + 1),  // 0 is no card
        all.substr(0, all.rfind(' ')) + " 33", // 33 is no card
        all.substr(0, all.rfind(' ')) + " 3x", // not a number
        all.substr(0, all.rfind(' ')) + " +32",
        all.substr(0, all.rfind(' ')) + ",32", // not blank-separated
    };
    for (const std::string& line : badLines)
        EXPECT_FALSE(ParseDrawOrder(line)) << line;
}

TEST(SimDealsFile, SkipsCommentsAndEmptyLinesAndNamesTheFirstBadLine) {
    std::istringstream good(
        "# two deals\n\n" + OrderedLine() + "\n   \n# the same reversed\n" +
        "32 31 30 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\n");
    const DealsFile read = ReadDealsFile(good);
    EXPECT_EQ(read.BadLine, 0);
    ASSERT_EQ(read.Deals.size(), 2u);
    EXPECT_EQ(read.Deals[1][0], 32);

    std::istringstream bad("# one deal, then a broken one\n" + OrderedLine() + "\n\n 1 2 3\n" +
                           OrderedLine() + "\n");
    EXPECT_EQ(ReadDealsFile(bad).BadLine, 4);
}

TEST(SimProgram, RefusesABadDealsFileNamingTheLineAndRunsNothing) {
    const std::string path =
        WriteTestFile("bad_deals.txt", "# fine so far\n" + OrderedLine() + "\n" + OrderedLine() + " 1\n");
    const ProgramRun run = RunSimProgram("--deals '" + path + "' --trace");
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("line 3"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");

    const ProgramRun missing = RunSimProgram("--deals '" + TestPath("no_such_file.txt") + "'");
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find("no_such_file.txt"), std::string::npos) << missing.Err;
    EXPECT_EQ(missing.Out, "");
}

} // namespace
} // namespace quorvane
