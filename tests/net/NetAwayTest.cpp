// A person away past the grace time and back: his seat is his again, the table waits for his turns
// and plays no card of his. The turns the computer took for him are in the table's journal: a
// server started again plays them again the same. A table whose match is over is not brought back.
#include "CardTokens.h"
#include "NetTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

// Drops the connection of `client` once it is to play in trick `trick` of the first deal.
void DropAtTrick(netclient::NetClient& client, int trick, bool& dropped) {
    QObject::connect(&client, &netclient::NetClient::ViewReceived, [&client, trick, &dropped] {
        const net::ReadView& read = *client.LastView();
        if (dropped || read.View.Turn != Waiting{Decision::PlayCard, client.Seat()} ||
            read.View.TrickNumber != trick)
            return;
        dropped = true;
        client.SetPlaying(false);
        QTimer::singleShot(0, &client, [&client] { client.Abort(); });
    });
}

// A program that comes back to seat `seat` with its token and answers nothing by itself.
std::unique_ptr<netclient::NetClient> ComeBackSilent(const ServerProcess& server, const QString& code,
                                                     const QString& token) {
    auto back = std::make_unique<netclient::NetClient>(netclient::Policies{});
    back->SetPlaying(false);
    back->Open(net::TableUrl(server.Url(), code));
    EXPECT_TRUE(WaitFor([&] { return !back->Received().empty(); }, 20'000)) << "the server is not there";
    back->Resume(code, token);
    EXPECT_TRUE(WaitFor([&] { return back->Seat() != 0 || !back->Errors().empty(); }, 20'000));
    return back;
}

// The last "table" message `client` received.
QJsonObject LastTable(const netclient::NetClient& client) {
    for (auto bytes = client.Received().rbegin(); bytes != client.Received().rend(); ++bytes) {
        const QJsonObject message = QJsonDocument::fromJson(*bytes).object();
        if (message.value(QLatin1String("type")).toString() == QLatin1String("table")) return message;
    }
    return {};
}

bool TableSaid(const netclient::NetClient& client, const QString& news) {
    return std::find(client.News().begin(), client.News().end(), news) != client.News().end();
}

TEST(NetAwayTest, BackAfterTheGraceTimeHisTurnWaitsForHimAndTheCardIsHis) {
    ServerProcess server(61, {"--test-away-ms", "300"});
    FourPlayers players(server, QStringLiteral("equipe"), 1000, {});
    bool dropped = false;
    DropAtTrick(*players.Seats[3], 2, dropped);
    players.Start();
    ASSERT_TRUE(WaitFor([&] {
        return TableSaid(*players.Seats[1], QStringLiteral("ZOE est partie : l'ordinateur joue pour elle"));
    })) << "the computer did not take her seat";
    // The computer plays one of her cards at least.
    ASSERT_TRUE(WaitFor([&] {
        const auto& seen = players.Seats[1]->LastView();
        return seen && (seen->Deal > 1 || seen->View.Trick[3] != 0 || seen->View.TrickNumber > 2);
    }));
    const QString token = players.Seats[3]->Token();
    players.Seats[3] = ComeBackSilent(server, players.Code, token);
    netclient::NetClient& zoe = *players.Seats[3];
    ASSERT_EQ(3, zoe.Seat());
    // Her next turn waits for her, whatever time she takes.
    ASSERT_TRUE(WaitFor([&] { return zoe.LastView() && zoe.LastView()->View.Turn.Seat == 3; }, 30'000))
        << "the table does not wait for her turn any more";
    const net::ReadView waited = *zoe.LastView();
    WaitFor([] { return false; }, 1'500); // five grace times
    EXPECT_EQ(waited.Move, zoe.LastView()->Move) << "the computer answered for her while she was back";
    EXPECT_EQ(waited.Move, players.Seats[1]->LastView()->Move);
    EXPECT_EQ(waited.View.Hand, zoe.LastView()->View.Hand);
    const QJsonObject seat3 =
        LastTable(*players.Seats[1]).value(QLatin1String("seats")).toArray().at(2).toObject();
    EXPECT_TRUE(seat3.value(QLatin1String("present")).toBool());
    EXPECT_FALSE(seat3.value(QLatin1String("computer_plays")).toBool());
    // Her answers are hers: each card of her hand on the trick at her seat is the one she sent.
    std::vector<int> sent;
    int answered = waited.Move;
    const auto answerAndNote = [&](const net::ReadView& read) {
        const auto answer = zoe.AnswerTo(read);
        if (!answer) return;
        answered = read.Move;
        if (read.View.Turn.What == Decision::PlayCard)
            sent.push_back(net::FaceOfToken(answer->value(QLatin1String("card")).toString()));
        zoe.Send(*answer);
    };
    QObject::connect(&zoe, &netclient::NetClient::ViewReceived, [&] {
        if (zoe.LastView()->Move != answered) answerAndNote(*zoe.LastView());
    });
    answerAndNote(waited);
    const std::vector<int>& held = waited.View.Hand;
    std::size_t checked = 0;
    QObject::connect(players.Seats[1].get(), &netclient::NetClient::ViewReceived, [&] {
        const net::ReadView& read = *players.Seats[1]->LastView();
        if (read.Deal != waited.Deal) return;
        for (const int face : {read.View.Trick[3], read.View.LastTrick[3]})
            if (std::find(held.begin(), held.end(), face) != held.end()) {
                EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), face))
                    << "card " << face << " of her hand was played for her";
                ++checked;
            }
    });
    ASSERT_TRUE(WaitFor([&] { return sent.size() >= 3 && checked >= 3; }, 120'000));
    EXPECT_EQ(0, server.Stop());
}

TEST(NetAwayTest, TheTurnsTheComputerTookForAnAbsentSeatArePlayedAgainAfterARestart) {
    ServerProcess server(62, {"--test-away-ms", "4000"});
    FourPlayers players(server, QStringLiteral("equipe"), 1000, {});
    bool dropped = false;
    DropAtTrick(*players.Seats[3], 1, dropped);
    // Seat 1 stops at its card of the sixth trick: the table waits there for it.
    netclient::NetClient& lola = *players.Seats[1];
    QObject::connect(&lola, &netclient::NetClient::ViewReceived, [&] {
        const SeatView& view = lola.LastView()->View;
        if (view.Turn == Waiting{Decision::PlayCard, 1} && view.TrickNumber >= 6) lola.SetPlaying(false);
    });
    players.Start();
    ASSERT_TRUE(WaitFor([&] {
        const auto& seen = lola.LastView();
        return seen && seen->View.Turn == Waiting{Decision::PlayCard, 1} && seen->View.TrickNumber >= 6;
    })) << "the match did not reach seat 1's sixth card";
    ASSERT_TRUE(TableSaid(lola, QStringLiteral("ZOE est partie : l'ordinateur joue pour elle")));
    const net::ReadView before = *lola.LastView();
    ASSERT_EQ(1, before.Deal);
    server.KillAndStartAgain();
    const auto back = ComeBackSilent(server, players.Code, lola.Token());
    ASSERT_EQ(1, back->Seat());
    // The match is played again up to where it waited: seat 1's card.
    ASSERT_TRUE(
        WaitFor([&] { return back->LastView() && back->LastView()->View.Turn == before.View.Turn; }, 30'000))
        << "the match played again did not come back to seat 1's card";
    const net::ReadView after = *back->LastView();
    EXPECT_EQ(before.Deal, after.Deal);
    EXPECT_EQ(before.Move, after.Move);
    EXPECT_EQ(before.View.TrickNumber, after.View.TrickNumber);
    EXPECT_EQ(before.View.Hand, after.View.Hand);
    EXPECT_EQ(before.View.Trick, after.View.Trick);
    EXPECT_EQ(before.View.LastTrick, after.View.LastTrick);
    EXPECT_EQ(before.View.Turn, after.View.Turn);
    EXPECT_EQ(before.View.HandPoints, after.View.HandPoints);
    EXPECT_EQ(0, server.Stop());
}

TEST(NetAwayTest, ATableWhoseMatchIsOverIsNotBroughtBack) {
    ServerProcess server(63);
    netclient::NetClient finished({});
    finished.Open(server.Url());
    ASSERT_TRUE(WaitFor([&] { return !finished.Received().empty(); }));
    finished.Create(QStringLiteral("individuel"), 200, QStringLiteral("LOLA"));
    ASSERT_TRUE(WaitFor([&] { return finished.Seat() == 1; }));
    finished.Start();
    // A second table, under way, waits for its host.
    netclient::NetClient waiting({});
    waiting.SetPlaying(false);
    waiting.Open(server.Url());
    ASSERT_TRUE(WaitFor([&] { return !waiting.Received().empty(); }));
    waiting.Create(QStringLiteral("equipe"), 500, QStringLiteral("MIMI"));
    ASSERT_TRUE(WaitFor([&] { return waiting.Seat() == 1; }));
    waiting.Start();
    ASSERT_TRUE(WaitFor([&] { return waiting.LastView().has_value(); }));
    ASSERT_TRUE(WaitFor([&] { return finished.MatchOver(); }, 300'000)) << "the short match did not end";
    WaitFor([] { return false; }, 500); // the server writes down that it is over
    server.KillAndStartAgain();

    const auto over = ComeBackSilent(server, finished.Code(), finished.Token());
    EXPECT_EQ(0, over->Seat()) << "a table whose match is over came back";
    ASSERT_FALSE(over->Errors().empty());
    EXPECT_EQ("Table inconnue : vérifiez son code.", over->Errors().back().toStdString());
    over->Join(finished.Code(), QStringLiteral("ROSE"));
    ASSERT_TRUE(WaitFor([&] { return over->Errors().size() == 2 || over->Seat() != 0; }, 20'000));
    EXPECT_EQ(0, over->Seat());
    EXPECT_EQ("Table inconnue : vérifiez son code.", over->Errors().back().toStdString());
    // The table under way is back, and so is its host.
    const auto back = ComeBackSilent(server, waiting.Code(), waiting.Token());
    EXPECT_EQ(1, back->Seat());
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
