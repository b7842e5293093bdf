// A player who drops comes back with his token to his seat: at once, to the same trick and hand;
// away past the grace time, the table says the computer plays for him, and it does until he is back.
#include "NetTables.h"

#include <QJsonDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

// Where a seat was when it dropped.
struct Dropped {
    bool Done = false;
    net::ReadView Seen;
};

// Drops the connection of `client` once it is to play in trick `trick` of the first deal, before
// it answers.
void DropAtTrick(netclient::NetClient& client, int trick, Dropped& dropped) {
    QObject::connect(&client, &netclient::NetClient::ViewReceived, [&client, trick, &dropped] {
        const net::ReadView& read = *client.LastView();
        const bool itsTurn =
            read.View.Turn.Seat == client.Seat() && read.View.Turn.What == Decision::PlayCard;
        if (dropped.Done || !itsTurn || read.View.TrickNumber != trick) return;
        dropped = {true, read};
        client.SetPlaying(false);
        QTimer::singleShot(0, &client, [&client] { client.Abort(); });
    });
}

// A new program for seat `seat` comes back with the dropped one's token; the first view it is sent.
net::ReadView ComeBack(const ServerProcess& server, FourPlayers& players, int seat) {
    const QString token = players.Seats[seat]->Token();
    auto back = std::make_unique<netclient::NetClient>(netclient::Policies{});
    back->Open(net::TableUrl(server.Url(), players.Code));
    EXPECT_TRUE(WaitFor([&] { return !back->Received().empty(); }));
    back->Resume(players.Code, token);
    if (!WaitFor([&] { return back->LastView().has_value(); }, 20'000)) ADD_FAILURE() << "no view once back";
    EXPECT_EQ(seat, back->Seat());
    net::ReadView first;
    for (const QByteArray& bytes : back->Received())
        if (const auto read = net::ViewFromMessage(QJsonDocument::fromJson(bytes).object())) {
            first = *read;
            break;
        }
    players.Seats[seat] = std::move(back);
    return first;
}

TEST(NetReturnTest, APlayerKilledInMidTrickComesBackToTheSameTrickAndHand) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::First};
    ServerProcess server(31);
    FourPlayers players(server, QStringLiteral("individuel"), 300, policies);
    Dropped dropped;
    DropAtTrick(*players.Seats[2], 3, dropped);
    players.Start();
    ASSERT_TRUE(WaitFor([&] { return dropped.Done && !players.Seats[2]->Connected(); }));
    const net::ReadView back = ComeBack(server, players, 2);
    ASSERT_NE(0, back.Move) << "no view once back";
    EXPECT_EQ(dropped.Seen.Deal, back.Deal);
    EXPECT_EQ(dropped.Seen.Move, back.Move);
    EXPECT_EQ(dropped.Seen.View.Hand, back.View.Hand);
    EXPECT_EQ(dropped.Seen.View.Trick, back.View.Trick);
    EXPECT_EQ(3, back.View.TrickNumber);
    EXPECT_EQ((Waiting{Decision::PlayCard, 2}), back.View.Turn);
    ASSERT_TRUE(WaitFor([&] { return players.AllOver(); }, 300'000));
    EXPECT_EQ(SimulatorTrace("individuel", 300, 31, policies), server.TableTrace(players.Code))
        << "the match is not the one it would have been without the drop";
    EXPECT_EQ(0, server.Stop());
}

TEST(NetReturnTest, AwayPastTheGraceTimeTheComputerPlaysTheSeatUntilItIsBack) {
    ServerProcess server(32, {"--test-away-ms", "300"});
    FourPlayers players(server, QStringLiteral("equipe"), 1000, {});
    Dropped dropped;
    DropAtTrick(*players.Seats[3], 2, dropped);
    players.Start();
    ASSERT_TRUE(WaitFor([&] { return dropped.Done; }));
    const QString news = QStringLiteral("ZOE est partie : l'ordinateur joue pour elle");
    ASSERT_TRUE(WaitFor([&] {
        const auto& told = players.Seats[1]->News();
        return std::find(told.begin(), told.end(), news) != told.end();
    })) << "the table did not say who left";
    // The computer plays her cards: the tricks go on without her.
    ASSERT_TRUE(WaitFor([&] {
        const auto& seen = players.Seats[1]->LastView();
        return seen && (seen->Deal > dropped.Seen.Deal || seen->View.TrickNumber >= 5);
    }));
    const net::ReadView back = ComeBack(server, players, 3);
    EXPECT_TRUE(back.Deal > dropped.Seen.Deal || back.View.Hand.size() < dropped.Seen.View.Hand.size())
        << "her cards were not played while she was away";
    ASSERT_TRUE(WaitFor([&] { return players.AllOver(); }, 300'000));
    EXPECT_EQ(0, server.Stop());
}

TEST(NetReturnTest, WithATimeLimitASlowSeatsTurnGoesToTheComputer) {
    ServerProcess server(33);
    netclient::NetClient host({});
    host.Open(server.Url());
    ASSERT_TRUE(WaitFor([&] { return !host.Received().empty(); }));
    host.Create(QStringLiteral("individuel"), 500, QStringLiteral("LOLA"), {{"turn_seconds", 1}});
    ASSERT_TRUE(WaitFor([&] { return host.Seat() == 1; }));
    host.SetPlaying(false);
    host.Start();
    // Seat 1 never answers: each of its turns goes to the computer once its second is over.
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto& seen = host.LastView();
            return seen && seen->View.Stage == DealStage::Playing && seen->View.Hand.size() <= 6;
        },
        30'000))
        << "the computer did not play the slow seat's cards";
    const auto& told = host.News();
    EXPECT_NE(told.end(), std::find(told.begin(), told.end(),
                                    QStringLiteral("Temps écoulé : l'ordinateur a joué pour vous.")));
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
