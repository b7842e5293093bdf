// A minute of hostile clients against one server while a canary table plays: bursts with
// hang-ups, silent and slow handshakes, clients that never say hello or never read, tables created
// and left. The server stays up, gives back the memory they took, and the canary plays on. (Its
// turns' times, and the memory against the server's start, are the benchmark's to judge, on the
// server built for speed: here they are only told.)
#include "HostileCrowd.h"
#include "NetTables.h"

#include <QElapsedTimer>

#include <cstdio>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

TEST(NetSoakTest, AMinuteOfHostileClientsLeavesTheServerAsItWasAndTheCanaryPlaying) {
    // The sanitizer's allocator keeps no freed memory aside and gives it back to the system, as the
    // server's own allocator does: what the server holds is then what it measures.
    ServerProcess server(
        81, {"--test-handshake-ms", "1000", "--test-hello-ms", "1000", "--test-keep-ms", "1500"},
        {"env", "ASAN_OPTIONS=quarantine_size_mb=0:allocator_release_to_os_interval_ms=100"});
    netclient::CanaryTable canary(server.Url(), 20);
    ASSERT_TRUE(canary.Seated());
    ASSERT_TRUE(WaitFor([&] { return canary.TurnTimes().size() > 50; }, 30'000))
        << "the canary does not play";
    // Two half-minutes of the crowd: what the first leaves held is where the server starts (the
    // sanitizer's allocator keeps its pools once grown); a client's leftovers would grow it again.
    const auto crowdFor = [&](int milliseconds) {
        netclient::HostileCrowd crowd(server.Url());
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds && server.Running()) {
            crowd.Round();
            WaitFor([] { return false; }, 100);
        }
        crowd.Disperse();
        // The clients' last connections, tables and timers go.
        WaitFor([] { return false; }, 5'000);
    };
    crowdFor(30'000);
    const long before = server.ResidentKiB();
    crowdFor(30'000);
    ASSERT_TRUE(server.Running()) << "the server fell";
    const long after = server.ResidentKiB();
    const std::size_t turnsDuring = canary.TurnTimes().size();
    std::printf(
        "server memory: %ld KiB after the first half-minute, %ld KiB after the second; canary turns: %zu, "
        "median %.1f ms, p99 %.1f ms\n",
        before, after, turnsDuring, netclient::Percentile(canary.TurnTimes(), 0.5),
        netclient::Percentile(canary.TurnTimes(), 0.99));
    EXPECT_LE(after, before + before / 10) << "the memory the hostile clients took is not given back";
    ASSERT_TRUE(WaitFor([&] { return canary.TurnTimes().size() > turnsDuring; }, 10'000))
        << "the canary stopped playing";
    EXPECT_FALSE(canary.Over());
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
