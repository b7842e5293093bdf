// A server a stranger cannot stop: whatever a client sends, or leaves unsent, or leaves unread,
// the server stays up, gives back what the client held, and the people at their tables play on.
#include "NetTables.h"
#include "Protocol.h"
#include "RawClient.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quorvane::nettest {
namespace {

using netclient::RawClient;

TEST(NetSafetyTest, BurstsOfMessagesAndAHangUpNeverFellTheServer) {
    ServerProcess server(61);
    // Forty-five identical join messages for a code that no table created in this test holds.
    const std::vector<QByteArray> burst(45, R"({"type":"join","code":"ABCDEFGHJK","name":"G"})");
    for (int round = 0; round < 25; ++round) {
        RawClient raw(server.Url());
        ASSERT_TRUE(raw.Handshake()) << raw.Answer().toStdString();
        raw.SendTexts(burst);
        // With a predicate that is never true, WaitFor only pauses: 40 + round % 3 * 10 gives 40,
        // 50 or 60 (round 7 gives 50), so each hang-up lands at a different point in the server's
        // handling of the burst.
        WaitFor([] { return false; }, 40 + round % 3 * 10);
        raw.Abort();
        ASSERT_TRUE(server.Running()) << "the server fell at round " << round;
    }
    // A normally greeted client afterwards shows the server still accepts and serves connections.
    auto after = Greeted(server);
    EXPECT_TRUE(after->Connected());
    EXPECT_EQ(0, server.Stop());
}

TEST(NetSafetyTest, ConnectionsThatSayNothingAreClosed) {
    // Both limits are cut to 400 so that the closes happen well within the 5'000 each check waits.
    ServerProcess server(62, {"--test-handshake-ms", "400", "--test-hello-ms", "400"});
    RawClient silent(server.Url());
    RawClient halfHandshake(server.Url());
    // The head lacks its closing blank line, so the server never sees a finished handshake.
    halfHandshake.SendBytes("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n");
    RawClient noHello(server.Url());
    ASSERT_TRUE(noHello.Handshake());
    RawClient greeted(server.Url());
    ASSERT_TRUE(greeted.Handshake());
    greeted.SendTexts({net::MessageBytes(net::ClientHelloMessage())});
    EXPECT_TRUE(silent.ClosedWithin(5'000)) << "a connection that never shook hands is kept";
    EXPECT_TRUE(halfHandshake.ClosedWithin(5'000)) << "a handshake never finished is kept";
    EXPECT_TRUE(noHello.ClosedWithin(5'000)) << "a client that never says hello is kept";
    // This runs after the three checks above, past both 400 limits, so staying open shows that the
    // hello lifted the limit.
    EXPECT_FALSE(greeted.ClosedWithin(300)) << "a greeted client is closed";
    EXPECT_EQ(0, server.Stop());
}

TEST(NetSafetyTest, OneAddressHoldsAFewConnectionsAndIsToldWhy) {
    // Each address may hold 4 connections; the fifth is refused at the HTTP step.
    ServerProcess server(63, {"--per-address", "4"});
    std::vector<std::unique_ptr<RawClient>> held;
    for (int connection = 0; connection < 4; ++connection) {
        held.push_back(std::make_unique<RawClient>(server.Url()));
        ASSERT_TRUE(held.back()->Handshake()) << "connection " << connection << " refused";
    }
    RawClient oneTooMany(server.Url());
    EXPECT_FALSE(oneTooMany.Handshake());
    EXPECT_EQ("HTTP/1.1 503 Service Unavailable", oneTooMany.Answer().toStdString());
    held.front()->Abort();
    held.erase(held.begin());
    oneTooMany.Abort(); // a connection turned away is given a second to read why
    // The wait is longer than the second a refused connection is held, so both the aborted and the
    // refused slots should be released before counting again.
    WaitFor([] { return false; }, 1'500);
    RawClient again(server.Url());
    // This passes only if the count went down for the connections closed above.
    EXPECT_TRUE(again.Handshake()) << "a connection given back is not counted back";
    EXPECT_EQ(0, server.Stop());
}

TEST(NetSafetyTest, AClientThatDoesNotReadIsDropped) {
    ServerProcess server(64, {"--test-sending-most", "16384"});
    RawClient deaf(server.Url(), 4096);
    ASSERT_TRUE(deaf.Handshake());
    deaf.HelloAndCreate(QStringLiteral("SOURD"));
    // Each swap is answered with the seat and the table, which it never reads.
    const std::vector<QByteArray> swaps(20, net::MessageBytes(net::SwapMessage(1, 2)));
    // Batches of 20 swaps are sent until the server closes the connection or 60'000 ms have
    // passed; without a cap on what the server queues, the loop would run out the time and the
    // test fail.
    QElapsedTimer clock;
    clock.start();
    bool closed = false;
    while (!closed && clock.elapsed() < 60'000) {
        deaf.SendTexts(swaps);
        closed = WaitFor([&] { return !deaf.Connected(); }, 1'000);
    }
    EXPECT_TRUE(closed) << "what the server sends to a client that never reads piles up";
    EXPECT_TRUE(server.Running());
    EXPECT_EQ(0, server.Stop());
}

TEST(NetSafetyTest, AnOriginOtherThanTheTrustedOnesIsRefused) {
    ServerProcess server(65, {"--trust-origin", "http://belote.example:7650"});
    const struct {
        const char* Origin;
        bool Upgraded;
    } cases[] = {
        {"", true}, {"http://belote.example:7650", true}, {"http://evil.example", false}, {"null", false}};
    for (const auto& origin : cases) {
        RawClient raw(server.Url());
        // An absent Origin and the trusted one upgrade; another site and "null" do not.
        EXPECT_EQ(origin.Upgraded, raw.Handshake(origin.Origin)) << "origin " << origin.Origin;
    }
    EXPECT_EQ(0, server.Stop());
}

TEST(NetSafetyTest, AResumedSeatTellsTheConnectionItDisplacesWhy) {
    ServerProcess server(66);
    auto first = Greeted(server);
    first->Create(QStringLiteral("individuel"), 500, QStringLiteral("LOLA"));
    ASSERT_TRUE(WaitFor([&] { return first->Seat() != 0; }));
    auto second = Greeted(server);
    // The second connection resumes with the first one's code and token and takes seat 1; the
    // first must then be closed and told why.
    second->Resume(first->Code(), first->Token());
    ASSERT_TRUE(WaitFor([&] { return second->Seat() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return !first->Connected(); }, 10'000));
    EXPECT_TRUE(Said(first->Errors(), "Votre place a été reprise depuis une autre connexion."));
    EXPECT_EQ(0, server.Stop());
}

TEST(NetSafetyTest, AnAnswerSentTwiceIsToldLateOrDouble) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::First};
    ServerProcess server(67);
    FourPlayers players(server, QStringLiteral("individuel"), 500, policies);
    netclient::NetClient& twice = *players.Seats[2];
    // Seat 2 answers by hand: on its first view that asks it to act, it sends the same answer
    // twice, and the second copy must be refused because that turn is already over.
    twice.SetPlaying(false);
    QString sent;
    QObject::connect(&twice, &netclient::NetClient::ViewReceived, [&] {
        // Once sent is set, later views send nothing, so exactly one pair goes out.
        if (!sent.isEmpty()) return;
        if (const auto answer = twice.AnswerTo(*twice.LastView())) {
            sent = QString::fromUtf8(QJsonDocument(*answer).toJson(QJsonDocument::Compact));
            twice.SendText(sent);
            twice.SendText(sent);
        }
    });
    players.Start();
    ASSERT_TRUE(WaitFor([&] { return !twice.Errors().empty(); }, 30'000));
    EXPECT_EQ("Ce coup ne répond pas au tour en cours : il arrive en retard ou en double.",
              twice.Errors().front().toStdString());
    EXPECT_EQ(0, server.Stop());
}

// The system gives a server a few threads only (a service's task limit): a match holds no thread
// while it waits for its players, so every table fits, the server's threads stay as they were
// with one table, and the tables play on.
TEST(NetSafetyTest, WaitingTablesHoldNoThreadEvenUnderATaskLimit) {
    // setpriv needs root to run the server under another user.
    if (::geteuid() != 0) GTEST_SKIP() << "starting the server as another user needs root";
    // The server runs as uid and gid 65534 with RLIMIT_NPROC at 6, which Linux counts per user and
    // applies to threads, so thread creation beyond that fails; leak detection is switched off for
    // this run.
    ServerProcess server(68, {QStringLiteral("--per-address"), QStringLiteral("0")},
                         {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "prlimit",
                          "--nproc=6", "--", "env", "ASAN_OPTIONS=detect_leaks=0"});
    std::vector<std::unique_ptr<netclient::NetClient>> hosts;
    int threadsWithOneTable = 0;
    // Thirty tables each wait on a host who does not play, so a thread held per waiting match
    // would exceed the limit.
    for (int table = 1; table <= 30; ++table) {
        auto host = Greeted(server);
        host->SetPlaying(false); // its table waits for him
        host->Create(QStringLiteral("individuel"), 500, QStringLiteral("LOLA"));
        ASSERT_TRUE(WaitFor([&] { return host->Seat() != 0; }));
        host->Start();
        ASSERT_TRUE(WaitFor([&] { return host->LastView() || !host->Errors().empty(); }));
        ASSERT_TRUE(host->Errors().empty())
            << "table " << table << ": " << host->Errors().front().toStdString();
        // The thread count with one waiting table is the baseline the other 29 tables must not
        // raise.
        if (table == 1) threadsWithOneTable = server.Threads();
        hosts.push_back(std::move(host));
    }
    EXPECT_GT(threadsWithOneTable, 0);
    EXPECT_EQ(threadsWithOneTable, server.Threads()) << "the threads grew with the tables";
    ASSERT_TRUE(server.Running());
    // The first and last tables must still move: each host answers its pending turn and the move
    // number has to grow.
    for (const auto& host : {hosts.front().get(), hosts.back().get()}) {
        ASSERT_TRUE(WaitFor([&] { return host->AnswerTo(*host->LastView()).has_value(); }));
        const int waitingAt = host->LastView()->Move;
        host->SetPlaying(true);
        host->Send(*host->AnswerTo(*host->LastView()));
        EXPECT_TRUE(WaitFor([&] { return host->LastView()->Move > waitingAt; })) << "a table stopped";
    }
    server.Stop();
}

} // namespace
} // namespace quorvane::nettest
