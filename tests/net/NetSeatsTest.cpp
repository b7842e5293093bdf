// Who sits where and what is his: the host's swaps (who stays host, who moves), a person at a seat
// the host set to a computer's level plays his own cards, and each bound of what a client sends,
// at its edge and one past it.
#include "CardTokens.h"
#include "NetTables.h"
#include "Protocol.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quorvane::nettest {
namespace {

// A client greeted by `server`, which answers nothing by itself.
std::unique_ptr<netclient::NetClient> QuietClient(const ServerProcess& server) {
    // Default policies with SetPlaying(false), so the client never answers its turns by itself; it
    // then waits up to 20 s for the server's first message. A failed wait is only an EXPECT, so
    // the client is returned either way.
    auto client = std::make_unique<netclient::NetClient>(netclient::Policies{});
    client->SetPlaying(false);
    client->Open(server.Url());
    EXPECT_TRUE(WaitFor([&] { return !client->Received().empty(); }, 20'000));
    return client;
}

// Waits for `client` to sit or be refused.
void WaitSeatedOrRefused(const netclient::NetClient& client, std::size_t refusals = 0) {
    // `refusals` is how many errors the client already holds, so only an error arriving after this
    // call counts as a refusal; a seat other than 0 means it sat.
    EXPECT_TRUE(WaitFor([&] { return client.Seat() != 0 || client.Errors().size() > refusals; }, 20'000));
}

// The last message of `type` the client received.
QJsonObject LastOf(const netclient::NetClient& client, const char* type) {
    // Scans from the newest message back to the oldest, parsing each as JSON. With no match the
    // empty object is returned, whose values then read as 0, false or an empty string.
    for (auto bytes = client.Received().rbegin(); bytes != client.Received().rend(); ++bytes) {
        const QJsonObject message = QJsonDocument::fromJson(*bytes).object();
        if (message.value(QLatin1String("type")).toString() == QLatin1String(type)) return message;
    }
    return {};
}

// The host creates the table at seat 1 and the guest joins at seat 2, so seats 3 and 4 are
// computers. For example {1, 3, 3, 2} moves the host to seat 3 and leaves the guest at 2.
TEST(NetSeatsTest, TheHostsSwapsMoveThePlayersAndTheHostStaysHost) {
    ServerProcess server(71);
    const struct {
        int From, To;
        int HostAt, GuestAt; // where each sits after the swap
    } cases[] = {
        {1, 3, 3, 2}, // the host moves to a computer's seat
        {3, 1, 3, 2}, // the same, named the other way round
        {2, 1, 2, 1}, // host and guest change seats
        {2, 4, 1, 4}, // the guest moves, the host stays
        {3, 4, 1, 2}, // two computers: nobody moves
    };
    // Each case builds a fresh table on the same server, so one swap never starts from another's
    // seating.
    for (const auto& swap : cases) {
        const std::string what = "swap " + std::to_string(swap.From) + " and " + std::to_string(swap.To);
        const auto host = QuietClient(server);
        host->Create(QStringLiteral("equipe"), 500, QStringLiteral("LOLA"));
        WaitSeatedOrRefused(*host);
        const auto guest = QuietClient(server);
        guest->Join(host->Code(), QStringLiteral("MIMI"));
        WaitSeatedOrRefused(*guest);
        // The cases' seat numbers assume the guest starts at seat 2; any other seat makes them
        // meaningless, hence ASSERT.
        ASSERT_EQ(2, guest->Seat());
        host->Swap(swap.From, swap.To);
        // The swap is done only when all three agree: the seat in the "table" message's "host"
        // field and both clients' own seats.
        ASSERT_TRUE(WaitFor([&] {
            return LastOf(*host, "table").value(QLatin1String("host")).toInt() == swap.HostAt &&
                   host->Seat() == swap.HostAt && guest->Seat() == swap.GuestAt;
        })) << what
            << ": host at " << host->Seat() << ", guest at " << guest->Seat();
        // The "host" flag of "joined" must follow the person, not the seat: true for the host and
        // false for the guest after any swap.
        EXPECT_TRUE(LastOf(*host, "joined").value(QLatin1String("host")).toBool()) << what;
        EXPECT_FALSE(LastOf(*guest, "joined").value(QLatin1String("host")).toBool()) << what;
        const QJsonArray seats = LastOf(*guest, "table").value(QLatin1String("seats")).toArray();
        // "seats" is indexed from 0, so seat n is entry n - 1.
        EXPECT_EQ("LOLA", seats.at(swap.HostAt - 1)[QLatin1String("name")].toString().toStdString()) << what;
        EXPECT_EQ("MIMI", seats.at(swap.GuestAt - 1)[QLatin1String("name")].toString().toStdString()) << what;
        // The guest, wherever he sits, neither places nor starts; the host, wherever he sits, starts.
        guest->Swap(3, 4);
        guest->Start();
        ASSERT_TRUE(WaitFor([&] { return guest->Errors().size() == 2; })) << what;
        EXPECT_EQ("Seul l'hôte de la table place les joueurs.", guest->Errors()[0].toStdString()) << what;
        EXPECT_EQ("Seul l'hôte de la table lance la partie.", guest->Errors()[1].toStdString()) << what;
        host->Start();
        // Each side gets a view once the host's start is accepted, whichever seat he holds.
        EXPECT_TRUE(WaitFor([&] { return host->LastView() && guest->LastView(); })) << what;
        // The streamed message is built only on failure, so front() is read only when Errors() is
        // not empty.
        EXPECT_TRUE(host->Errors().empty()) << what << ": " << host->Errors().front().toStdString();
        // The view's own Seat shows that each person plays from the seat the swap gave him.
        EXPECT_EQ(swap.HostAt, host->LastView()->View.Seat) << what;
        EXPECT_EQ(swap.GuestAt, guest->LastView()->View.Seat) << what;
    }
    EXPECT_EQ(0, server.Stop());
}

// The parameter is the level name given to every seat.
class NetLevelsTest : public ::testing::TestWithParam<const char*> {};

// Every seat set to the level, each taken by a person: every card on the trick at a seat is the one
// its person sent, through the first two deals.
TEST_P(NetLevelsTest, APersonAtASeatSetToAComputersLevelPlaysHisOwnCards) {
    ServerProcess server(72);
    // All four seats are set to the computer's level, yet each is then taken by a person.
    const QJsonArray levels{GetParam(), GetParam(), GetParam(), GetParam()};
    // These arrays are indexed by seat 1 to 4; entry 0 is unused.
    std::array<std::unique_ptr<netclient::NetClient>, 5> seats;
    // `sent` holds the cards each person sent. `answered` holds the last Move each seat replied
    // to, so a second view of the same move sends nothing.
    std::array<std::vector<int>, 5> sent;
    std::array<int, 5> answered{};
    // Counts card checks, not distinct cards: a card seen in several views, on the trick and then
    // as the last trick, is counted each time.
    int checked = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        seats[seat] = QuietClient(server);
        netclient::NetClient& client = *seats[seat];
        // Only seat 1 passes the "levels" option; the others join by the code it got.
        if (seat == 1)
            client.Create(QStringLiteral("equipe"), 2000, QString::fromLatin1(SeatNames[seat]),
                          {{"levels", levels}});
        else
            client.Join(seats[1]->Code(), QString::fromLatin1(SeatNames[seat]));
        WaitSeatedOrRefused(client);
        // Seats are taken in join order, so the n-th client must sit at seat n.
        ASSERT_EQ(seat, client.Seat())
            << (client.Errors().empty() ? "" : client.Errors().back().toStdString());
        // On every view, each non-empty card on the current or last trick in deals 1 and 2 must be
        // among the cards that seat's person sent. A 0 face means no card there.
        QObject::connect(&client, &netclient::NetClient::ViewReceived, [&, seat] {
            const net::ReadView& read = *seats[seat]->LastView();
            for (int other = 1; other <= 4; ++other)
                for (const int face : {read.View.Trick[other], read.View.LastTrick[other]})
                    if (face != 0 && read.Deal <= 2) {
                        const auto& mine = sent[other];
                        EXPECT_NE(mine.end(), std::find(mine.begin(), mine.end(), face))
                            << "seat " << other << "'s card " << face << " is not one its person sent";
                        ++checked;
                    }
            // Plays the last legal card, not the first the computer would pick alike.
            if (read.Move == answered[seat] || read.View.Turn.Seat != seat) return;
            answered[seat] = read.Move;
            // The card is recorded before it is sent, so it is already in `sent` when a view
            // showing it arrives.
            if (read.View.Turn.What == Decision::PlayCard) {
                sent[seat].push_back(read.View.LegalCards.back());
                seats[seat]->Send(net::CardMessage(read.Move, read.View.LegalCards.back()));
            } else if (const auto answer = seats[seat]->AnswerTo(read)) {
                seats[seat]->Send(*answer);
            }
        });
    }
    seats[1]->Start();
    // Deal above 2 means both checked deals are done; a game like this is given up to 300 s.
    ASSERT_TRUE(WaitFor([&] { return seats[1]->LastView() && seats[1]->LastView()->Deal > 2; }, 300'000));
    for (int seat = 1; seat <= 4; ++seat) {
        // Each seat must have sent at least 8 cards itself, or the server played for it.
        EXPECT_GE(sent[seat].size(), 8u) << "seat " << seat << " was not asked its cards";
        EXPECT_TRUE(seats[seat]->Errors().empty()) << seats[seat]->Errors().front().toStdString();
    }
    // Fewer checks would mean the views showed too few cards to prove anything.
    EXPECT_GT(checked, 100);
    EXPECT_EQ(0, server.Stop());
}

INSTANTIATE_TEST_SUITE_P(EachLevel, NetLevelsTest, ::testing::Values("classique", "expert"));

// The message "create" with `change` made, and with `bytes` its whole size when not 0.
QJsonObject Creation(const std::function<void(QJsonObject&)>& change, qsizetype bytes = 0) {
    QJsonObject create = net::CreateMessage(
        {QStringLiteral("equipe"), 500, {"classique", "classique", "classique", "classique"}},
        QStringLiteral("LOLA"));
    // `change` comes before the padding, so the padding accounts for the changed fields.
    change(create);
    if (bytes > 0) {
        // An empty "pad" is inserted first, so the measured bare size already includes the key.
        // Each 'x' then adds one byte: a bare 200-byte message padded to 65536 gets 65336 x's.
        create.insert(QStringLiteral("pad"), QString());
        const qsizetype bare = net::MessageBytes(create).size();
        create.insert(QStringLiteral("pad"), QString(bytes - bare, QLatin1Char('x')));
    }
    return create;
}

TEST(NetSeatsTest, EachBoundIsTakenAtItsEdgeAndRefusedPastIt) {
    ServerProcess server(73);
    // Refusal texts are compared word for word with the server's.
    const QString nameRefused = QStringLiteral("Nom refusé : de 1 à 16 caractères imprimables.");
    const QString pointsRefused = QStringLiteral("Points refusés : de 200 à 10000, de 100 en 100.");
    const QString sixteen = QStringLiteral("ABCDEFGHIJKLMNOP");
    // Each é is one QChar but two bytes in UTF-8, so 16 of them test that the limit counts
    // characters, not bytes.
    const QString accents(16, QChar(0x00E9));                                               // é
    // U+1F0A1 takes two QChars (a surrogate pair), so `cards` has 32 QChars for 16 characters.
    // Below, cards.left(2) adds exactly one more character.
    const QString cards = QString::fromUcs4(std::u32string(16, U'\U0001F0A1').c_str(), 16); // beyond 16 bits
    // Each change overwrites the field CreateMessage wrote with the given value.
    const auto set = [](const char* field, const QJsonValue& value) {
        return [field, value](QJsonObject& m) { m.insert(QLatin1String(field), value); };
    };
    const struct {
        const char* What;
        std::function<void(QJsonObject&)> Change;
        QString Refusal; // empty: the table is created, the host seated under `Name`
        // The name expected in "joined": blanks around a name are cut, so "16 between blanks"
        // keeps just the 16 letters.
        QString Name = {};
        qsizetype Bytes = 0;
    } cases[] = {
        {"a name of 16", set("name", sixteen), {}, sixteen},
        {"a name of 17", set("name", sixteen + QLatin1Char('Q')), nameRefused},
        {"16 accented letters", set("name", accents), {}, accents},
        {"17 accented letters", set("name", accents + QChar(0x00E9)), nameRefused},
        {"16 characters past 16 bits", set("name", cards), {}, cards},
        {"17 characters past 16 bits", set("name", cards + cards.left(2)), nameRefused},
        {"16 between blanks", set("name", QStringLiteral("  ") + sixteen + QStringLiteral(" ")), {}, sixteen},
        {"1 character", set("name", QStringLiteral("Z")), {}, QStringLiteral("Z")},
        {"200 points", set("points", 200), {}, QStringLiteral("LOLA")},
        {"100 points", set("points", 100), pointsRefused},
        {"10000 points", set("points", 10000), {}, QStringLiteral("LOLA")},
        {"10100 points", set("points", 10100), pointsRefused},
        {"250 points", set("points", 250), pointsRefused},
        {"kept 1 minute", set("keep_minutes", 1), {}, QStringLiteral("LOLA")},
        {"kept 0 minutes", set("keep_minutes", 0),
         QStringLiteral("Champ « keep_minutes » manquant ou invalide.")},
        {"kept 60 minutes", set("keep_minutes", 60), {}, QStringLiteral("LOLA")},
        {"kept 61 minutes", set("keep_minutes", 61),
         QStringLiteral("Champ « keep_minutes » manquant ou invalide.")},
        {"no turn limit", set("turn_seconds", 0), {}, QStringLiteral("LOLA")},
        {"600 s a turn", set("turn_seconds", 600), {}, QStringLiteral("LOLA")},
        {"601 s a turn", set("turn_seconds", 601),
         QStringLiteral("Champ « turn_seconds » manquant ou invalide.")},
        {"-1 s a turn", set("turn_seconds", -1),
         QStringLiteral("Champ « turn_seconds » manquant ou invalide.")},
        {"a message of 64 KiB", [](QJsonObject&) {}, {}, QStringLiteral("LOLA"), 64 * 1024},
        {"a message of 64 KiB and 1 byte",
         [](QJsonObject&) {},
         QStringLiteral("Message trop long : 64 Kio au plus."),
         {},
         64 * 1024 + 1},
    };
    // Each case uses a new client; its raw message is sent with Send, since the fields are set by
    // hand.
    for (const auto& bound : cases) {
        const auto client = QuietClient(server);
        const QJsonObject create = Creation(bound.Change, bound.Bytes);
        // The padding must hit the size exactly, or the edge case and the one past it are not what
        // they claim.
        if (bound.Bytes > 0) {
            ASSERT_EQ(bound.Bytes, net::MessageBytes(create).size()) << bound.What;
        }
        client->Send(create);
        WaitSeatedOrRefused(*client);
        if (bound.Refusal.isEmpty()) {
            EXPECT_EQ(1, client->Seat())
                << bound.What << ": "
                << (client->Errors().empty() ? "" : client->Errors().back().toStdString());
            EXPECT_EQ(bound.Name, LastOf(*client, "joined").value(QLatin1String("name")).toString())
                << bound.What;
        } else {
            EXPECT_EQ(0, client->Seat()) << bound.What;
            EXPECT_EQ(bound.Refusal, client->Errors().empty() ? QString() : client->Errors().back())
                << bound.What;
        }
        // Started, so that the tables made one after the other are not a crowd waiting for players.
        if (client->Seat() != 0) {
            client->Start();
            WaitFor([&] { return client->LastView().has_value(); }, 20'000);
        }
    }
    // Joining: the same bounds of a name; a name taken already is numbered within them.
    const auto host = QuietClient(server);
    host->Create(QStringLiteral("equipe"), 500, sixteen);
    WaitSeatedOrRefused(*host);
    const struct {
        QString Name;
        int Seat; // 0: refused
        // A taken name, compared without regard to case here, is cut to 14 characters plus a space
        // and a number, staying within 16. In these cases the number is the seat taken.
        QString Kept;
    } joins[] = {
        {sixteen + QLatin1Char('Q'), 0, {}},
        {QString(), 0, {}},
        {sixteen.toLower(), 2, QStringLiteral("ABCDEFGHIJKLMN 2").toLower()},
        {sixteen, 3, QStringLiteral("ABCDEFGHIJKLMN 3")},
    };
    // The refused clients are kept too; the seated ones stay, so the next join takes the next
    // seat.
    std::vector<std::unique_ptr<netclient::NetClient>> seated; // they stay at their seats
    for (const auto& join : joins) {
        const auto& client = seated.emplace_back(QuietClient(server));
        client->Join(host->Code(), join.Name);
        WaitSeatedOrRefused(*client);
        EXPECT_EQ(join.Seat, client->Seat()) << join.Name.toStdString();
        if (join.Seat == 0)
            EXPECT_EQ(nameRefused, client->Errors().empty() ? QString() : client->Errors().back());
        else
            EXPECT_EQ(join.Kept, LastOf(*client, "joined").value(QLatin1String("name")).toString());
    }
    // The seats of a swap: 1 to 4.
    const struct {
        int From, To;
        bool Taken;
    } swaps[] = {{1, 4, true}, {4, 1, true}, {0, 2, false}, {2, 5, false}, {5, 1, false}, {1, 0, false}};
    std::size_t refusals = 0;
    for (const auto& swap : swaps) {
        // `told` is the count before the swap, so the first message after it is the one at index
        // `told`.
        const std::size_t told = host->Received().size();
        host->Swap(swap.From, swap.To);
        ASSERT_TRUE(WaitFor([&] { return host->Received().size() > told; }));
        const QString type =
            QJsonDocument::fromJson(host->Received()[told]).object()[QLatin1String("type")].toString();
        if (swap.Taken) {
            EXPECT_NE(QStringLiteral("error"), type) << swap.From << " and " << swap.To;
        } else {
            // Every refused swap adds exactly one error and no accepted one adds any, so the count
            // tracks the refused swaps so far.
            ASSERT_EQ(++refusals, host->Errors().size()) << swap.From << " and " << swap.To;
            EXPECT_EQ("Place inconnue : de 1 à 4.", host->Errors().back().toStdString());
        }
    }
    // The accepted swaps 1↔4 and then 4↔1 put the host back at seat 1.
    EXPECT_EQ(1, host->Seat());
    EXPECT_EQ(0, server.Stop());
}

} // namespace
} // namespace quorvane::nettest
