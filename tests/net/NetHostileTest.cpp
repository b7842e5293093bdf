// Hostile messages: each gets an answer or a closed connection, the server never falls, and the
// match they were thrown at is still the simulator's.
#include "CardTokens.h"
#include "NetTables.h"
#include "Protocol.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

// The words of every error the client was sent: each `reason` and its `says`.
std::vector<std::pair<QString, SaidWords>> ErrorsSaid(const netclient::NetClient& client) {
    std::vector<std::pair<QString, SaidWords>> said;
    for (const QByteArray& bytes : client.Received()) {
        const QJsonObject message = QJsonDocument::fromJson(bytes).object();
        if (message.value(QLatin1String("type")).toString() != QLatin1String("error")) continue;
        const QJsonValue says = message.value(QLatin1String("says"));
        EXPECT_TRUE(says.isObject()) << bytes.toStdString();
        said.emplace_back(message.value(QLatin1String("reason")).toString(),
                          net::SaidFromJson(says, QStringLiteral("(none)")));
    }
    return said;
}

// Each error's template filled with its arguments is its French reason, for a client to say it in
// its own language.
void ExpectSaysFillReasons(const netclient::NetClient& client) {
    for (const auto& [reason, says] : ErrorsSaid(client))
        EXPECT_EQ(reason.toStdString(), net::French(says).toStdString()) << says.Text;
}

// A player who is not at the table: greeted, then sends `text`; the first answer's words (its
// reason "closed" when the server closed the connection instead).
std::pair<QString, SaidWords> AnswerTo(const ServerProcess& server,
                                       const std::function<void(netclient::NetClient&)>& send) {
    netclient::NetClient stranger({});
    bool closed = false;
    QObject::connect(&stranger, &netclient::NetClient::Disconnected, [&] { closed = true; });
    stranger.Open(server.Url());
    EXPECT_TRUE(WaitFor([&] { return !stranger.Received().empty(); }));
    send(stranger);
    WaitFor([&] { return closed || !stranger.Errors().empty(); }, 20'000);
    ExpectSaysFillReasons(stranger);
    if (!stranger.Errors().empty()) return ErrorsSaid(stranger).front();
    return {closed ? QStringLiteral("closed") : QString(), {}};
}

TEST(NetHostileTest, BadMessagesAreRefusedWithAReason) {
    ServerProcess server(21);
    FourPlayers players(server, QStringLiteral("equipe"), 500, {});
    const QString tooLong(70 * 1024, QLatin1Char('x'));
    const struct {
        const char* What;
        std::function<void(netclient::NetClient&)> Send;
        const char* Expected; // the start of the reason, or "closed"
        // The reason's template and arguments, where the test looks at them.
        const char* Template = nullptr;
        std::vector<std::string> Args = {};
    } cases[] = {
        {"broken JSON", [](auto& c) { c.SendText(QStringLiteral("{\"type\": \"join\", ")); },
         "Message illisible"},
        {"not an object", [](auto& c) { c.SendText(QStringLiteral("[1, 2]")); }, "Message illisible"},
        {"no type",
         [](auto& c) { c.SendText(QStringLiteral("{\"code\": 3}")); },
         "Champ « type »",
         "Champ « %1 » manquant ou invalide.",
         {"type"}},
        {"unknown type",
         [](auto& c) { c.SendText(QStringLiteral("{\"type\": \"cheat\"}")); },
         "Type de message inconnu",
         "Type de message inconnu : « %1 ».",
         {"cheat"}},
        {"a number for a name",
         [&](auto& c) {
             c.Send({{"type", "join"}, {"code", players.Code}, {"name", 12}});
         },
         "Champ « name »"},
        {"a card's word unknown",
         [](auto& c) {
             c.Send({{"type", "card"}, {"move", 1}, {"card", "ZZ"}});
         },
         "Carte inconnue",
         "Carte inconnue : « %1 ».",
         {"ZZ"}},
        {"over 64 KiB",
         [&](auto& c) { c.SendText(QStringLiteral("{\"type\":\"join\",\"name\":\"%1\"}").arg(tooLong)); },
         "Message trop long"},
        {"far too long", [](auto& c) { c.SendText(QString(600 * 1024, QLatin1Char('x'))); }, "closed"},
        {"binary", [](auto& c) { c.SendBinary("\x01\x02"); }, "Seuls les messages texte"},
        {"a wrong code", [](auto& c) { c.Join(QStringLiteral("AAAAAAAAAA"), QStringLiteral("ROSE")); },
         "Table inconnue", "Table inconnue : vérifiez son code."},
        {"a wrong token", [&](auto& c) { c.Resume(players.Code, QStringLiteral("0123456789abcdef")); },
         "Jeton inconnu"},
        {"a card at no table",
         [](auto& c) {
             c.Send({{"type", "card"}, {"move", 1}, {"card", "VC"}});
         },
         "Vous n'êtes assis à aucune table"},
        {"a full table", [&](auto& c) { c.Join(players.Code, QStringLiteral("ROSE")); },
         "La table est complète"},
        {"an empty name", [&](auto& c) { c.Create(QStringLiteral("equipe"), 500, QStringLiteral("  ")); },
         "Nom refusé"},
        {"a name too long",
         [&](auto& c) { c.Create(QStringLiteral("equipe"), 500, QStringLiteral("ABCDEFGHIJKLMNOPQ")); },
         "Nom refusé"},
        {"a control character",
         [&](auto& c) { c.Create(QStringLiteral("equipe"), 500, QStringLiteral("A\tB")); }, "Nom refusé"},
        {"points off the steps",
         [&](auto& c) { c.Create(QStringLiteral("equipe"), 555, QStringLiteral("ROSE")); },
         "Points refusés",
         "Points refusés : de %1 à %2, de 100 en 100.",
         {"200", "10000"}},
        {"an unknown variant",
         [&](auto& c) { c.Create(QStringLiteral("poker"), 500, QStringLiteral("ROSE")); },
         "Variante inconnue",
         "Variante inconnue : « %1 ».",
         {"poker"}},
        // What a client sends is filled in as it is, even where it looks like a template's place.
        {"a variant named like a template's place",
         [&](auto& c) { c.Create(QStringLiteral("%2%1"), 500, QStringLiteral("ROSE")); },
         "Variante inconnue : « %2%1 ».",
         "Variante inconnue : « %1 ».",
         {"%2%1"}},
    };
    for (const auto& hostile : cases) {
        const auto [answer, says] = AnswerTo(server, hostile.Send);
        EXPECT_TRUE(answer.startsWith(QString::fromUtf8(hostile.Expected)))
            << hostile.What << ": " << answer.toStdString();
        if (hostile.Template != nullptr) {
            EXPECT_EQ(hostile.Template, says.Text) << hostile.What;
            EXPECT_EQ(hostile.Args, says.Args) << hostile.What;
        }
        ASSERT_TRUE(server.Running()) << "the server fell on " << hostile.What;
    }
    // Only the host places and starts.
    players.Seats[2]->Start();
    ASSERT_TRUE(WaitFor([&] { return !players.Seats[2]->Errors().empty(); }));
    EXPECT_EQ("Seul l'hôte de la table lance la partie.", players.Seats[2]->Errors().back().toStdString());
    EXPECT_EQ(0, server.Stop());
}

// A seated player who, besides playing by the policies, cheats: out of turn, a card it does not
// hold, an answer of the wrong kind, its last answer again.
TEST(NetHostileTest, ACheatingSeatChangesNothingInTheMatch) {
    const netclient::Policies policies{BidPolicy::Take, PlayPolicy::First};
    ServerProcess server(22);
    FourPlayers players(server, QStringLiteral("individuel"), 300, policies);
    netclient::NetClient& cheat = *players.Seats[2];
    int cheats = 0;
    QString lastAnswer;
    QObject::connect(&cheat, &netclient::NetClient::ViewReceived, [&] {
        const net::ReadView& read = *cheat.LastView();
        const SeatView& view = read.View;
        if (view.Stage != DealStage::Playing || cheats > 200 || view.Hand.empty() || !view.Refused.Empty())
            return;
        const bool mine = view.Turn.Seat == 2 && view.Turn.What == Decision::PlayCard;
        int notHeld = 1;
        while (std::count(view.Hand.begin(), view.Hand.end(), notHeld))
            ++notHeld;
        const QJsonObject outOfTurn{
            {"type", "card"}, {"move", read.Move}, {"card", net::CardToken(view.Hand.front())}};
        const QJsonObject notMine{{"type", "card"}, {"move", read.Move}, {"card", net::CardToken(notHeld)}};
        const QJsonObject wrongKind{{"type", "take"}, {"move", read.Move}, {"take", true}};
        if (mine && read.Move % 2 == 0) {
            cheat.Send(notMine);
            cheat.Send(wrongKind);
            // What the player answers next, the server takes: sent again later, it is a replay.
            lastAnswer = QString::fromUtf8(net::MessageBytes(
                {{"type", "card"}, {"move", read.Move}, {"card", net::CardToken(view.LegalCards.front())}}));
            cheats += 2;
        } else if (!mine) {
            cheat.Send(outOfTurn);
            ++cheats;
            if (lastAnswer.isEmpty()) return;
            cheat.SendText(lastAnswer);
            ++cheats;
        }
    });
    players.Start();
    ASSERT_TRUE(WaitFor([&] { return players.AllOver(); }, 300'000));
    EXPECT_GT(cheats, 20);
    EXPECT_TRUE(WaitFor([&] { return static_cast<int>(cheat.Errors().size()) >= cheats; }, 10'000))
        << "a cheat was not answered: " << cheats << " cheats, " << cheat.Errors().size()
        << " answers, connected " << cheat.Connected();
    for (const char* reason :
         {"Ce n'est pas votre tour.", "Vous n'avez pas cette carte.", "On attend de vous : une carte.",
          "Ce coup ne répond pas au tour en cours : il arrive en retard ou en double."})
        EXPECT_NE(cheat.Errors().end(),
                  std::find(cheat.Errors().begin(), cheat.Errors().end(), QString::fromUtf8(reason)))
            << reason;
    ExpectSaysFillReasons(cheat);
    EXPECT_EQ(SimulatorTrace("individuel", 300, 22, policies), server.TableTrace(players.Code));
    EXPECT_EQ(0, server.Stop());
}

TEST(NetHostileTest, AFloodIsSlowedThenDropped) {
    ServerProcess server(23);
    netclient::NetClient flood({});
    bool closed = false;
    QObject::connect(&flood, &netclient::NetClient::Disconnected, [&] { closed = true; });
    flood.Open(server.Url());
    ASSERT_TRUE(WaitFor([&] { return !flood.Received().empty(); }));
    for (int message = 0; message < 400; ++message)
        flood.SendText(QStringLiteral("{\"type\":\"start\"}"));
    ASSERT_TRUE(WaitFor([&] { return closed; }, 20'000)) << "a flood was not dropped";
    EXPECT_LT(flood.Errors().size(), 400u) << "every message of the flood was read";
    EXPECT_GE(flood.Errors().size(), 30u) << "the first messages of a burst are answered";
    // The others never notice.
    netclient::NetClient other({});
    other.Open(server.Url());
    EXPECT_TRUE(WaitFor([&] { return !other.Received().empty(); }));
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
