// Whole matches over the network, four players without a window at one table, in each variant:
// the server's trace is the simulator's for the same deals and policies, and no byte a player
// received holds a card of another seat's hand before the rules show it.
#include "CardTokens.h"
#include "NetTables.h"
#include "ViewJson.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace quorvane::nettest {
namespace {

struct MatchCase {
    const char* Variant;
    int Points;
    std::uint32_t Seed;
    netclient::Policies Policies;
};

// The deals of a trace: the turned card and the cards in the order played, by deal number.
struct TracedDeal {
    int Turned = 0;
    std::vector<int> Played; // deal codes
};

std::map<int, TracedDeal> DealsOf(const std::vector<std::string>& trace) {
    std::map<int, TracedDeal> deals;
    int deal = 0;
    for (const std::string& line : trace) {
        const QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        const QString kind = event.value(QLatin1String("ev")).toString();
        if (kind == QLatin1String("deal")) {
            deal = event.value(QLatin1String("no")).toInt();
            deals[deal].Turned = event.value(QLatin1String("turned")).toInt();
        } else if (kind == QLatin1String("card")) {
            deals[deal].Played.push_back(event.value(QLatin1String("face")).toInt());
        }
    }
    return deals;
}

// The cards the rules show in a view: how many of the deal's cards were played by then.
int CardsShownBy(const net::ReadView& read) {
    const SeatView& view = read.View;
    if (view.Stage == DealStage::HandOver) return 32;
    if (view.Stage != DealStage::Playing || view.TrickNumber == 0) return 0;
    int onTable = 0;
    for (int seat = 1; seat <= 4; ++seat)
        onTable += view.Trick[seat] != 0 ? 1 : 0;
    return 4 * (view.TrickNumber - 1) + onTable;
}

// Checks every message of every player against the hands each seat saw of its own.
void ExpectNoHiddenCardSeen(const FourPlayers& players, const std::map<int, TracedDeal>& deals) {
    // [deal][seat] the cards each seat was shown of its own hand.
    std::map<int, std::array<std::set<int>, 5>> hands;
    for (int seat = 1; seat <= 4; ++seat)
        for (const QByteArray& bytes : players.Seats[seat]->Received())
            if (const auto read = net::ViewFromMessage(QJsonDocument::fromJson(bytes).object()))
                hands[read->Deal][seat].insert(read->View.Hand.begin(), read->View.Hand.end());
    int checked = 0;
    for (int viewer = 1; viewer <= 4; ++viewer) {
        int deal = 0;
        int shown = 0;
        for (const QByteArray& bytes : players.Seats[viewer]->Received()) {
            if (const auto read = net::ViewFromMessage(QJsonDocument::fromJson(bytes).object())) {
                deal = read->Deal;
                shown = CardsShownBy(*read);
            }
            if (deal == 0) continue;
            const TracedDeal& traced = deals.at(deal);
            std::set<int> open(traced.Played.begin(),
                               traced.Played.begin() + std::min<std::size_t>(shown, traced.Played.size()));
            open.insert(traced.Turned);
            for (int other = 1; other <= 4; ++other) {
                if (other == viewer) continue;
                for (const int face : hands[deal][other]) {
                    if (open.count(face)) continue;
                    const QByteArray word = "\"" + net::CardToken(face).toLatin1() + "\"";
                    EXPECT_FALSE(bytes.contains(word))
                        << "seat " << viewer << " received " << word.constData() << " of seat " << other
                        << " in deal " << deal << ": " << bytes.left(300).constData();
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 1000) << "too few cards were looked for";
}

class NetMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(NetMatchTest, TheServersMatchIsTheSimulatorsAndNoSeatSeesAnotherSeatsCards) {
    const MatchCase& match = GetParam();
    ServerProcess server(match.Seed);
    FourPlayers players(server, QString::fromLatin1(match.Variant), match.Points, match.Policies);
    players.Start();
    ASSERT_TRUE(WaitFor([&] { return players.AllOver(); }, 300'000)) << "the match did not end";
    const std::vector<std::string> served = server.TableTrace(players.Code);
    const std::vector<std::string> simulated =
        SimulatorTrace(match.Variant, match.Points, match.Seed, match.Policies);
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(simulated, served);
    ExpectNoHiddenCardSeen(players, DealsOf(served));
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_TRUE(players.Seats[seat]->Errors().empty())
            << "seat " << seat << " was refused a legal answer";
    EXPECT_EQ(0, server.Stop()) << "the server did not stop cleanly on SIGTERM";
}

INSTANTIATE_TEST_SUITE_P(
    EachVariant, NetMatchTest,
    ::testing::Values(MatchCase{"individuel", 500, 11, {BidPolicy::Take, PlayPolicy::First}},
                      MatchCase{"equipe", 1000, 12, {BidPolicy::Take, PlayPolicy::Last}},
                      MatchCase{"coinche", 1000, 13, {BidPolicy::Take, PlayPolicy::First}},
                      MatchCase{"coinche", 500, 14, {BidPolicy::Take, PlayPolicy::Last}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) {
        return std::string(info.param.Variant) + "_seed" + std::to_string(info.param.Seed);
    });

} // namespace
} // namespace quorvane::nettest
