// A client that sends steadily: below the allowed rate it is answered, every message; well above
// it, over several seconds, it is slowed to the allowed rate and then dropped, as a burst is.
#include "NetTables.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

struct Stream {
    int Sent = 0;
    bool Closed = false;
    qint64 ClosedAfter = 0; // ms from the first message
    std::size_t AnsweredWhenClosed = 0;
};

// Sends `perTick` messages every `tickMs` until `most` are sent or the connection closes, after an
// idle time of `idleMs` (which would fill an allowance that forgot its ceiling).
Stream SendSteadily(const ServerProcess& server, int perTick, int tickMs, int most, int idleMs) {
    netclient::NetClient client({});
    Stream stream;
    QElapsedTimer clock;
    QObject::connect(&client, &netclient::NetClient::Disconnected, [&] {
        stream.Closed = true;
        stream.ClosedAfter = clock.elapsed();
        stream.AnsweredWhenClosed = client.Errors().size();
    });
    client.Open(server.Url());
    EXPECT_TRUE(WaitFor([&] { return !client.Received().empty(); }));
    WaitFor([] { return false; }, idleMs);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        for (int message = 0; message < perTick && stream.Sent < most && !stream.Closed;
             ++message, ++stream.Sent)
            client.SendText(QStringLiteral("{\"type\":\"start\"}"));
    });
    clock.start();
    tick.start(tickMs);
    const auto allAnswered = [&] { return client.Errors().size() == static_cast<std::size_t>(most); };
    WaitFor([&] { return stream.Closed || allAnswered(); }, most * tickMs / perTick + 10'000);
    if (!stream.Closed) stream.AnsweredWhenClosed = client.Errors().size();
    QObject::disconnect(&client, &netclient::NetClient::Disconnected, nullptr, nullptr); // it goes now
    return stream;
}

TEST(NetFloodTest, AStreamBelowTheRateIsAnsweredWhole) {
    ServerProcess server(81);
    // 16 a second for five seconds: twice the burst, under the rate.
    const Stream stream = SendSteadily(server, 1, 1000 / 16, 80, 0);
    EXPECT_FALSE(stream.Closed) << "a client keeping to the rate was dropped";
    EXPECT_EQ(80u, stream.AnsweredWhenClosed) << "a client keeping to the rate was not answered";
    EXPECT_EQ(0, server.Stop());
}

TEST(NetFloodTest, AStreamWellAboveTheRateIsSlowedThenDropped) {
    ServerProcess server(82);
    // 60 a second, three times the rate, for up to 15 s, after 3 s of silence.
    const Stream stream = SendSteadily(server, 3, 50, 900, 3'000);
    ASSERT_TRUE(stream.Closed) << "a steady stream was never dropped; " << stream.AnsweredWhenClosed
                               << " answered of " << stream.Sent;
    // The burst, then the rate, are read; what waits beyond them drops the client. Without the rate,
    // it would be read whole; without the queue's bound, never dropped.
    const double seconds = stream.ClosedAfter / 1000.0;
    EXPECT_GT(seconds, 1.0) << "dropped before the burst was spent";
    EXPECT_LT(seconds, 12.0) << "a stream three times the rate ran too long";
    // The allowance: a burst of 40, then 20 a second; 60 waiting at most.
    EXPECT_GE(stream.AnsweredWhenClosed, 40u);
    EXPECT_LE(double(stream.AnsweredWhenClosed), 40 + 20 * seconds + 10)
        << "read faster than the rate, in " << seconds << " s";
    EXPECT_GE(stream.Sent - int(stream.AnsweredWhenClosed), 55)
        << "dropped with fewer messages waiting than the queue holds";
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
