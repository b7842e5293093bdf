// Many servers behind one address: two quorvane-server processes, each with half the shards,
// behind Debian's HAProxy with the deployment's own configuration (packaging/haproxy). Tables
// created through it land on both; players join and resume through it by the code in their
// connection's address; one process killed with SIGKILL is started again from its journals on
// another port, its shards moved in HAProxy's map at run time (no reload), and its players resume
// their matches, which end as they would have without the kill, while the other process's tables
// never notice. A process refuses a code of another's shard.
#include "Haproxy.h"
#include "NetTables.h"
#include "Shards.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <set>

namespace quorvane::nettest {
namespace {

constexpr std::uint32_t Seed = 48;
constexpr int Points = 500;
// The code's letters in their order: the first 16 are the first process's shards (A-R).
const QString Letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");

bool OfFirstHalf(const QString& code) {
    return Letters.indexOf(code.left(1)) < 16;
}

TEST(NetShardsTest, ShardsAreReadAsTheOptionWritesThem) {
    using server::Shards;
    EXPECT_TRUE(Shards().All());
    const auto half = Shards::Read(QStringLiteral("A-R"));
    ASSERT_TRUE(half);
    EXPECT_EQ(16 * 32, half->Count());
    EXPECT_TRUE(half->Hold(QStringLiteral("AAAAAAAAAA")));
    EXPECT_TRUE(half->Hold(QStringLiteral("r9xxxxxxxx")));
    EXPECT_FALSE(half->Hold(QStringLiteral("S2AAAAAAAA")));
    EXPECT_FALSE(half->Hold(QStringLiteral("A")));
    EXPECT_FALSE(half->Hold(QStringLiteral("A0AAAAAAAA")));
    EXPECT_EQ(QStringLiteral("AA"), half->Nth(0));
    EXPECT_EQ(QStringLiteral("R9"), half->Nth(half->Count() - 1));
    const auto some = Shards::Read(QStringLiteral("K7, Z, 2-3 ,k2-k4"));
    ASSERT_TRUE(some);
    EXPECT_EQ(1 + 32 + 64 + 3, some->Count());
    EXPECT_TRUE(some->Hold(QStringLiteral("K7")));
    EXPECT_TRUE(some->Hold(QStringLiteral("K3")));
    EXPECT_FALSE(some->Hold(QStringLiteral("K8")));
    EXPECT_TRUE(some->Hold(QStringLiteral("39")));
    QString failure;
    for (const char* wrong : {"", "O", "A-", "R-A", "ABC", "A--R", "K1", "AB,"}) {
        EXPECT_FALSE(Shards::Read(QString::fromLatin1(wrong), &failure)) << wrong;
        EXPECT_TRUE(failure.contains(QStringLiteral("--shards"))) << wrong;
    }
}

TEST(NetShardsTest, AJoinOrResumeNamesItsTableInTheAddress) {
    EXPECT_EQ(QUrl(QStringLiteral("ws://127.0.0.1:7650/?table=K7QX2MPR9A")),
              net::TableUrl(QUrl(QStringLiteral("ws://127.0.0.1:7650")), QStringLiteral(" k7qx2mpr9a ")));
    EXPECT_EQ(QUrl(QStringLiteral("wss://belote.example/?table=S2AAAAAAAA")),
              net::TableUrl(QUrl(QStringLiteral("wss://belote.example/?table=K7QX2MPR9A")),
                            QStringLiteral("S2AAAAAAAA")));
}

// Waits until HAProxy's health checks give `state` to backend/server.
bool WaitState(const netclient::Haproxy& router, const QString& backend, const QString& state) {
    return WaitFor([&] { return router.State(backend, backend).startsWith(state); }, 20'000);
}

TEST(NetShardsTest, TwoServersBehindHaproxyShareTheTablesAndOneLostComesBackElsewhere) {
    ASSERT_FALSE(netclient::HaproxyProgram().isEmpty()) << "haproxy is not installed: make deps installs it";
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::Last};
    // The computer never plays for the players away between the kill and their return, however
    // slow the machine: their matches go on as the simulator's, by their own policies.
    const QStringList options{"--per-address", "0", "--test-away-ms", "600000"};
    ServerProcess first(Seed, QStringList{"--shards", "A-R"} + options);
    ServerProcess second(Seed, QStringList{"--shards", "S-9"} + options);
    const quint16 sparePort = netclient::FreeLoopbackPort();
    netclient::Haproxy router(
        {first.HostAndPort(), second.HostAndPort(), QStringLiteral("127.0.0.1:%1").arg(sparePort)});
    ASSERT_TRUE(router.Started()) << router.Failure().toStdString();
    ASSERT_TRUE(WaitState(router, "q1", "UP"));
    ASSERT_TRUE(WaitState(router, "q2", "UP"));
    ASSERT_TRUE(WaitState(router, "q3", "DOWN")) << "the spare, not started yet, is not found down";

    // Four tables created through the router: leastconn sends them to both processes, whose codes
    // are of their own shards; the guests join by the code in their address.
    std::vector<std::unique_ptr<FourPlayers>> tables;
    for (int table = 0; table < 4; ++table) {
        tables.push_back(
            std::make_unique<FourPlayers>(router.Url(), QStringLiteral("coinche"), Points, policies));
        ASSERT_EQ(10, tables.back()->Code.size());
        for (int seat = 1; seat <= 4; ++seat)
            ASSERT_EQ(seat, tables.back()->Seats[seat]->Seat()) << "table " << table << " seat " << seat;
    }
    std::vector<FourPlayers*> onFirst, onSecond;
    for (const auto& table : tables)
        (OfFirstHalf(table->Code) ? onFirst : onSecond).push_back(table.get());
    ASSERT_EQ(2u, onFirst.size()) << "leastconn did not spread the new tables over both processes";
    ASSERT_EQ(2u, onSecond.size());

    // A process refuses a code of the other's shards, and says why.
    {
        auto stranger = Greeted(second);
        stranger->Join(onFirst.front()->Code, QStringLiteral("ROSE"));
        ASSERT_TRUE(WaitFor([&] { return !stranger->Errors().empty(); }));
        EXPECT_TRUE(stranger->Errors().front().contains(QStringLiteral("n'est pas sur ce serveur")))
            << stranger->Errors().front().toStdString();
        EXPECT_EQ(0, stranger->Seat());
    }

    // The second process's players: any drop is noticed.
    int secondDropped = 0;
    for (FourPlayers* table : onSecond)
        for (int seat = 1; seat <= 4; ++seat)
            QObject::connect(table->Seats[seat].get(), &netclient::NetClient::Disconnected,
                             [&secondDropped] { ++secondDropped; });
    for (const auto& table : tables)
        table->Start();

    // The first process killed once its tables play (in their first deal, as a rule), started
    // again from its journals on the spare's port, and its shards moved to the spare in the map at
    // run time.
    ASSERT_TRUE(WaitFor([&] {
        for (FourPlayers* table : onFirst) {
            const auto& seen = table->Seats[1]->LastView();
            if (!seen || (seen->Deal == 1 && seen->View.TrickNumber < 2)) return false;
        }
        return true;
    })) << "the first process's tables did not play";
    for (FourPlayers* table : onFirst)
        ASSERT_FALSE(table->AllOver()) << "a match was over before the kill";
    first.Kill();
    first.StartAgainOn(sparePort);
    ASSERT_TRUE(first.Running());
    for (int letter = 0; letter < 16; ++letter)
        EXPECT_EQ(QString(),
                  router.Command(QStringLiteral("set map %1 %2 q3").arg(router.ShardMap(), Letters[letter]))
                      .trimmed());
    EXPECT_TRUE(router.Command(QStringLiteral("show map %1").arg(router.ShardMap()))
                    .contains(QStringLiteral(" A q3")));
    ASSERT_TRUE(WaitState(router, "q3", "UP")) << "the process started again is not found up";

    // Its players come back through the router, by their codes, and their matches go on to the end
    // as they would have without the kill; the second process's never noticed.
    const std::vector<std::string> expected = SimulatorTrace("coinche", Points, Seed, policies);
    for (FourPlayers* table : onFirst) {
        ResumeAll(*table, router.Url(), policies);
        if (HasFatalFailure()) return;
    }
    for (const auto& table : tables)
        ASSERT_TRUE(WaitFor([&] { return table->AllOver(); }, 300'000))
            << "table " << table->Code.toStdString();
    for (FourPlayers* table : onFirst)
        EXPECT_EQ(expected, first.TableTrace(table->Code));
    for (FourPlayers* table : onSecond) {
        EXPECT_EQ(expected, second.TableTrace(table->Code));
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_TRUE(table->Seats[seat]->Connected());
            EXPECT_TRUE(table->Seats[seat]->Errors().empty());
            EXPECT_TRUE(table->Seats[seat]->News().empty())
                << table->Seats[seat]->News().front().toStdString();
        }
    }
    EXPECT_EQ(0, secondDropped);
    // A new table after all that goes to a living process, in its shards.
    FourPlayers late(router.Url(), QStringLiteral("equipe"), Points, policies);
    EXPECT_EQ(4, late.Seats[4]->Seat());
    EXPECT_EQ(0, second.Stop());
    EXPECT_EQ(0, first.Stop());
}

// The configuration as deployed: TLS ends at HAProxy with the operator's certificate (here one made
// for the loopback), and a client's hello reaches a process behind it and is answered.
TEST(NetShardsTest, TlsEndsAtHaproxyWithTheOperatorsCertificate) {
    ASSERT_FALSE(netclient::HaproxyProgram().isEmpty()) << "haproxy is not installed: make deps installs it";
    QTemporaryDir folder;
    const QString key = folder.filePath(QStringLiteral("key.pem"));
    const QString certificate = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished(60'000) && openssl.exitCode() == 0)
        << "openssl did not make a certificate: " << openssl.readAllStandardError().toStdString();
    QFile pem(folder.filePath(QStringLiteral("quorvane.pem")));
    QFile certificateFile(certificate), keyFile(key);
    ASSERT_TRUE(pem.open(QIODevice::WriteOnly) && certificateFile.open(QIODevice::ReadOnly) &&
                keyFile.open(QIODevice::ReadOnly));
    pem.write(certificateFile.readAll() + keyFile.readAll());
    pem.close();

    ServerProcess server(Seed, {"--per-address", "0"});
    netclient::Haproxy router({server.HostAndPort(), server.HostAndPort(), server.HostAndPort()}, {},
                              pem.fileName());
    ASSERT_TRUE(router.Started()) << router.Failure().toStdString();
    ASSERT_EQ(QStringLiteral("wss"), router.Url().scheme());
    QWebSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(certificate));
    socket.setSslConfiguration(tls);
    QString answer;
    QObject::connect(&socket, &QWebSocket::connected,
                     [&] { socket.sendTextMessage(QStringLiteral(R"({"type": "hello", "version": 1})")); });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) { answer = text; });
    socket.open(router.Url());
    ASSERT_TRUE(WaitFor([&] { return !answer.isEmpty(); }, 20'000))
        << "no answer through TLS: " << socket.errorString().toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("quorvane-server"))) << answer.toStdString();
    socket.close();
}

} // namespace
} // namespace quorvane::nettest
