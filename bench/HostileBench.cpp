// quorvane-hostile-bench [--seconds S]: one quorvane-server on the loopback, a canary table of four
// players who answer 20 ms after their turn, and for S seconds (60 by default) a crowd of hostile
// clients: bursts of messages then a hang-up, connections that say nothing, handshakes left half
// done, clients that never say hello or never read, tables created and left, a round of each every
// 100 ms. It tells the canary's time from an answer to the next turn (median and 99th percentile,
// against 5 ms and 50 ms) and the server's memory before the crowd and once it has gone (back
// within 10 %).
#include "HostileCrowd.h"
#include "ServerChild.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

using quorvane::bench::ServerChild;
using quorvane::netclient::CanaryTable;
using quorvane::netclient::HostileCrowd;
using quorvane::netclient::Percentile;
using quorvane::netclient::RunUntil;

constexpr double MedianGoalMs = 5;
constexpr double P99GoalMs = 50;
constexpr double MemoryGrowthMost = 0.10;

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    int seconds = 60;
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--seconds")) seconds = arguments[2].toInt();
    if (seconds < 1 || (arguments.size() != 1 && arguments.size() != 3)) {
        std::fputs("usage: quorvane-hostile-bench [--seconds S]\n", stderr);
        return 2;
    }
    // The tables the crowd creates and leaves go 2 s after, not after the minute a client may ask.
    ServerChild server(QStringLiteral(QUORVANE_SERVER_PATH),
                       {QStringLiteral("--test-keep-ms"), QStringLiteral("2000")});
    if (!server.Started()) return 1;
    CanaryTable canary(server.Url(), 20);
    RunUntil([&] { return canary.TurnTimes().size() > 50; }, 30'000);
    const long long before = server.ResidentKiB();
    const std::size_t turnsBefore = canary.TurnTimes().size();
    {
        HostileCrowd crowd(server.Url());
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000LL) {
            crowd.Round();
            RunUntil([] { return false; }, 100);
        }
        crowd.Disperse();
    }
    const std::vector<double> during(canary.TurnTimes().begin() + static_cast<long>(turnsBefore),
                                     canary.TurnTimes().end());
    // Past the handshake's, hello's and tables' times, and the pings' of the last silent ones.
    RunUntil([] { return false; }, 15'000);
    const long long after = server.ResidentKiB();
    const double median = Percentile(during, 0.5);
    const double p99 = Percentile(during, 0.99);
    std::printf("canary's turns under the crowd: %zu\n", during.size());
    std::printf("median, answer to next turn: %.1f ms (goal %.0f ms: %s)\n", median, MedianGoalMs,
                Verdict(median <= MedianGoalMs));
    std::printf("99th percentile:             %.1f ms (goal %.0f ms: %s)\n", p99, P99GoalMs,
                Verdict(p99 <= P99GoalMs));
    std::printf("server's memory: %lld KiB before the crowd, %lld KiB after (goal: within %.0f %%: %s)\n",
                before, after, MemoryGrowthMost * 100,
                Verdict(double(after) <= double(before) * (1 + MemoryGrowthMost)));
    return server.Stop() == 0 ? 0 : 1;
}
