// What a server keeps of its tables, and for how long: a table nobody started goes with the last
// person who left it, a finished table's files go after its keeping time, a seat left by a client
// that vanished is noticed and played by the computer, a person who takes a free seat plays it,
// and the journals survive a server stopped in mid-write, a damaged file and other users.
#include "NetTables.h"
#include "RawClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

using netclient::RawClient;

QStringList FilesOf(const ServerProcess& server, const QString& code) {
    return QDir(server.DataFolder()).entryList({code + QStringLiteral(".*")}, QDir::Files);
}

TEST(NetTablesKeptTest, ATableNobodyStartedGoesWithTheLastPersonWhoLeftIt) {
    ServerProcess server(71, {"--test-keep-ms", "800", "--test-away-ms", "300"});
    auto host = Greeted(server);
    host->Create(QStringLiteral("equipe"), 500, QStringLiteral("LOLA"));
    ASSERT_TRUE(WaitFor([&] { return host->Seat() != 0; }));
    auto friendly = Greeted(server);
    bool friendlyHosts = false;
    QObject::connect(friendly.get(), &netclient::NetClient::TableChanged, [&](const QJsonObject& table) {
        friendlyHosts = table.value(QLatin1String("host")).toInt() == 2;
    });
    friendly->Join(host->Code(), QStringLiteral("MIMI"));
    ASSERT_TRUE(WaitFor([&] { return friendly->Seat() == 2; }));
    const QString code = host->Code();
    // The host goes: the one left becomes the host.
    host->Abort();
    ASSERT_TRUE(WaitFor([&] { return friendlyHosts; }, 10'000)) << "the host's seat was never passed on";
    // The last one goes: nobody may sit at the table any more, and nobody becomes its host.
    friendly->Abort();
    WaitFor([] { return false; }, 2'000);
    auto stranger = Greeted(server);
    stranger->Join(code, QStringLiteral("ZOE"));
    ASSERT_TRUE(WaitFor([&] { return !stranger->Errors().empty() || stranger->Seat() != 0; }));
    EXPECT_EQ(0, stranger->Seat());
    EXPECT_TRUE(Said(stranger->Errors(), "Table inconnue : vérifiez son code."));
    EXPECT_EQ(0, server.Stop());
}

TEST(NetTablesKeptTest, APersonWhoTakesAFreedSeatPlaysIt) {
    ServerProcess server(72, {"--test-keep-ms", "800", "--test-away-ms", "300"});
    auto host = Greeted(server);
    host->Create(QStringLiteral("individuel"), 500, QStringLiteral("LOLA"));
    ASSERT_TRUE(WaitFor([&] { return host->Seat() != 0; }));
    auto gone = Greeted(server);
    gone->Join(host->Code(), QStringLiteral("MIMI"));
    ASSERT_TRUE(WaitFor([&] { return gone->Seat() == 2; }));
    gone->Abort(); // away past the grace time, then past the keeping time: his seat is free
    WaitFor([] { return false; }, 2'000);
    auto newcomer = Greeted(server);
    newcomer->SetPlaying(false);
    newcomer->Join(host->Code(), QStringLiteral("ZOE"));
    ASSERT_TRUE(WaitFor([&] { return newcomer->Seat() == 2; }));
    host->Start();
    EXPECT_TRUE(WaitFor(
        [&] {
            const auto& seen = newcomer->LastView();
            return seen && seen->View.Turn.Seat == 2;
        },
        30'000))
        << "the computer plays the seat of the person who took it";
    EXPECT_EQ(0, server.Stop());
}

TEST(NetTablesKeptTest, AClientThatVanishesIsNoticedAndItsSeatPlayedByTheComputer) {
    ServerProcess server(73, {"--test-idle-ms", "300", "--test-away-ms", "1500"});
    // A host whose program no longer answers anything, its connection still open.
    RawClient vanishing(server.Url());
    ASSERT_TRUE(vanishing.Handshake());
    vanishing.HelloAndCreate(QStringLiteral("NINA"));
    const QRegularExpressionMatch joined =
        QRegularExpression(QStringLiteral(R"re("code":"([A-Z0-9]{10})")re"))
            .match(QString::fromUtf8(vanishing.ReadFor(1'000)));
    ASSERT_TRUE(joined.hasMatch()) << "the host was not seated";
    auto friendly = Greeted(server);
    bool hostAway = false;
    QObject::connect(friendly.get(), &netclient::NetClient::TableChanged, [&](const QJsonObject& table) {
        const QJsonObject host = table.value(QLatin1String("seats")).toArray().at(0).toObject();
        hostAway = !host.value(QLatin1String("present")).toBool();
    });
    friendly->Join(joined.captured(1), QStringLiteral("MIMI"));
    ASSERT_TRUE(WaitFor([&] { return friendly->Seat() == 2; }));
    vanishing.SendTexts({R"({"type":"start"})"});
    EXPECT_TRUE(WaitFor(
        [&] { return Said(friendly->News(), "NINA est partie : l'ordinateur joue pour elle"); }, 15'000))
        << "a host who vanished is waited for";
    EXPECT_TRUE(hostAway);
    EXPECT_TRUE(vanishing.ClosedWithin(5'000)) << "the dead connection is kept open";
    EXPECT_EQ(0, server.Stop());
}

// Whether seat 1 is shown move `move` or a later one, waited for.
bool ReachesMove(const FourPlayers& players, int move) {
    return WaitFor(
        [&] { return players.Seats[1]->LastView() && players.Seats[1]->LastView()->Move >= move; });
}

TEST(NetTablesKeptTest, AnAnswerCutShortLosesNoLaterAnswer) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::Last};
    ServerProcess server(74);
    FourPlayers players(server, QStringLiteral("equipe"), 1000, policies);
    players.Start();
    ASSERT_TRUE(ReachesMove(players, 12));
    // Stopped while it wrote an answer: the line is cut short.
    server.Kill();
    const QString path = QDir(server.DataFolder()).filePath(players.Code + QStringLiteral(".answers"));
    QFile answers(path);
    ASSERT_TRUE(answers.open(QIODevice::Append));
    answers.write(R"({"seat":2,"what":"car)");
    answers.close();
    server.StartAgain();
    ResumeAll(players, server, policies);
    ASSERT_TRUE(ReachesMove(players, players.Seats[1]->LastView()->Move + 10));
    server.Kill();
    // Every answer taken since is a line of its own, which the next start reads.
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = answers.readAll().split('\n');
    ASSERT_GT(lines.size(), 12);
    for (const QByteArray& line : lines.mid(0, lines.size() - 1))
        EXPECT_TRUE(QJsonDocument::fromJson(line).isObject()) << line.toStdString();
    EXPECT_TRUE(lines.back().isEmpty()) << "the file does not end with a whole line";
}

TEST(NetTablesKeptTest, ADamagedTableFileIsNamedAndSetAsideAndTheOthersComeBack) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::First};
    ServerProcess server(75);
    FourPlayers players(server, QStringLiteral("individuel"), 1000, policies);
    players.Start();
    ASSERT_TRUE(ReachesMove(players, 6));
    server.Kill();
    const QString damaged = QDir(server.DataFolder()).filePath(QStringLiteral("ZZZZZZZZZZ.table"));
    QFile garbled(damaged);
    ASSERT_TRUE(garbled.open(QIODevice::WriteOnly));
    garbled.write("{\"code\": \"ZZZZZZZZZZ\", \"variant\": ");
    garbled.close();
    server.StartAgain();
    ResumeAll(players, server, policies);
    EXPECT_TRUE(server.ErrorOutput().contains(damaged)) << server.ErrorOutput().toStdString();
    EXPECT_FALSE(QFileInfo::exists(damaged));
    EXPECT_TRUE(QFileInfo::exists(damaged + QStringLiteral(".damaged")));
    EXPECT_EQ(0, server.Stop());
}

TEST(NetTablesKeptTest, TheJournalsAreReadableByTheServersUserAlone) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::First};
    ServerProcess server(76);
    FourPlayers players(server, QStringLiteral("coinche"), 1000, policies);
    players.Start();
    ASSERT_TRUE(ReachesMove(players, 2));
    const QStringList files = FilesOf(server, players.Code);
    ASSERT_EQ(3, files.size()) << files.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : files) {
        const QFileDevice::Permissions others =
            QFileInfo(QDir(server.DataFolder()).filePath(name)).permissions() &
            (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther);
        EXPECT_EQ(QFileDevice::Permissions(), others) << name.toStdString();
    }
    EXPECT_EQ(0, server.Stop());
}

TEST(NetTablesKeptTest, AFinishedTablesFilesGoAfterItsKeepingTime) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::First};
    ServerProcess server(77, {"--test-keep-ms", "500"});
    FourPlayers players(server, QStringLiteral("individuel"), 200, policies);
    players.Start();
    ASSERT_TRUE(WaitFor([&] { return players.AllOver(); }, 300'000));
    EXPECT_TRUE(WaitFor([&] { return FilesOf(server, players.Code).isEmpty(); }, 10'000))
        << FilesOf(server, players.Code).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
