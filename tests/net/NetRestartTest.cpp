// A server killed in mid-match and started again with the same data folder brings its table back:
// the players come back with their tokens and the match goes on from the last answer it took, as
// it would have gone without the kill.
#include "NetTables.h"

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

TEST(NetRestartTest, AServerKilledInMidMatchGoesOnFromTheLastAnswerItTook) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::Last};
    ServerProcess server(41);
    FourPlayers players(server, QStringLiteral("coinche"), 500, policies);
    players.Start();
    // Killed in the first deal's fifth trick.
    ASSERT_TRUE(WaitFor([&] {
        const auto& seen = players.Seats[1]->LastView();
        return seen && seen->Deal == 1 && seen->View.TrickNumber == 5;
    }));
    const int killedAt = players.Seats[1]->LastView()->Move;
    server.KillAndStartAgain();
    ResumeAll(players, server, policies);
    ASSERT_TRUE(WaitFor([&] { return players.AllOver(); }, 300'000)) << "the match did not go on to its end";
    EXPECT_GE(players.Seats[1]->LastView()->Move, killedAt);
    EXPECT_EQ(SimulatorTrace("coinche", 500, 41, policies), server.TableTrace(players.Code));
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
