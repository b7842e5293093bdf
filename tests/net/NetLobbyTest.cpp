// The table before its match: names made unique, the host alone places the players and starts, a
// moved player plays his new seat, the computers keep theirs, and nobody joins a match under way.
#include "NetTables.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

// A player greeted by `server` who sits at table `code` (a new one when `code` is empty).
std::unique_ptr<netclient::NetClient> Seat(const ServerProcess& server, const QString& code,
                                           const QString& name) {
    auto client = std::make_unique<netclient::NetClient>(netclient::Policies{});
    client->Open(code.isEmpty() ? server.Url() : net::TableUrl(server.Url(), code));
    EXPECT_TRUE(WaitFor([&] { return !client->Received().empty(); }));
    if (code.isEmpty())
        client->Create(QStringLiteral("equipe"), 500, name);
    else
        client->Join(code, name);
    EXPECT_TRUE(WaitFor([&] { return client->Seat() != 0 || !client->Errors().empty(); }));
    return client;
}

TEST(NetLobbyTest, TheHostPlacesThePlayersAndAMovedPlayerPlaysHisNewSeat) {
    ServerProcess server(51);
    auto host = Seat(server, {}, QStringLiteral("LOLA"));
    QJsonObject table;
    QObject::connect(host.get(), &netclient::NetClient::TableChanged,
                     [&](const QJsonObject& t) { table = t; });
    auto twin = Seat(server, host->Code(), QStringLiteral(" lola "));
    auto panisse = Seat(server, host->Code(), QStringLiteral("PANISSE"));
    ASSERT_EQ(2, twin->Seat());
    ASSERT_EQ(3, panisse->Seat());
    ASSERT_TRUE(WaitFor([&] { return table.value(QLatin1String("seats")).toArray().size() == 4; }));
    const QJsonArray seats = table.value(QLatin1String("seats")).toArray();
    const char* const names[] = {"LOLA", "lola 2", "PANISSE 2", "PANISSE"};
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(names[seat - 1],
                  seats.at(seat - 1).toObject().value(QLatin1String("name")).toString().toStdString())
            << "seat " << seat;

    twin->Swap(2, 3);
    ASSERT_TRUE(WaitFor([&] { return !twin->Errors().empty(); }));
    EXPECT_EQ("Seul l'hôte de la table place les joueurs.", twin->Errors().back().toStdString());
    // Partners at 1 and 3: the host moves his twin opposite him.
    host->Swap(2, 3);
    ASSERT_TRUE(WaitFor([&] { return twin->Seat() == 3 && panisse->Seat() == 2; }))
        << "the moved players were not told";
    const std::size_t twinRefusals = twin->Errors().size();
    host->Start();
    ASSERT_TRUE(
        WaitFor([&] { return host->MatchOver() && twin->MatchOver() && panisse->MatchOver(); }, 300'000));
    EXPECT_TRUE(host->Errors().empty() && twin->Errors().size() == twinRefusals && panisse->Errors().empty())
        << "a moved player's answer was taken for his old seat";
    auto late = Seat(server, host->Code(), QStringLiteral("ZOE"));
    ASSERT_FALSE(late->Errors().empty());
    EXPECT_EQ("La partie a déjà commencé à cette table.", late->Errors().back().toStdString());
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
