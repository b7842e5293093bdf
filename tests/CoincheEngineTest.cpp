// The coinche through the engine: its deal by three, two and three, the human's calls refused and
// asked again, four passes dealt again by the next dealer, the belote alone among declarations.
#include "Cards.h"
#include "Declarations.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "Random.h"
#include "auction/AuctionDeal.h"
#include "variants/coinche/CoincheDeal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Stage = EngineTestAccess::Stage;
using Hand = std::array<int, 8>; // deal codes

TEST(CoincheDeal, GivesEachSeatEightCardsByThreeTwoAndThreeFromTheOpener) {
    struct Case {
        int Draw;
        int Opener;
        DealtPlace Place;
    };
    const std::vector<Case> cases = {
        {1, 1, {1, 1}},  {3, 1, {1, 3}},   {4, 1, {2, 9}},   {12, 1, {4, 27}}, {13, 1, {1, 4}},
        {14, 1, {1, 5}}, {15, 1, {2, 12}}, {20, 1, {4, 29}}, {21, 1, {1, 6}},  {32, 1, {4, 32}},
        {1, 3, {3, 17}}, {10, 3, {2, 9}},  {13, 3, {3, 20}}, {21, 4, {4, 30}}, {32, 4, {3, 24}},
    };
    for (const Case& test : cases) {
        const DealtPlace place = AuctionDealtPlace(test.Draw, test.Opener);
        EXPECT_EQ(place.Seat, test.Place.Seat) << test.Draw << " from " << test.Opener;
        EXPECT_EQ(place.Row, test.Place.Row) << test.Draw << " from " << test.Opener;
    }
    for (int opener = 1; opener <= SeatCount; ++opener) {
        std::array<int, 33> drawsOfRow{};
        for (int draw = 1; draw <= 32; ++draw) {
            const DealtPlace place = AuctionDealtPlace(draw, opener);
            EXPECT_GE(place.Row, FirstRowOf(place.Seat));
            EXPECT_LE(place.Row, LastRowOf(place.Seat));
            ++drawsOfRow[place.Row];
        }
        EXPECT_EQ(std::count(drawsOfRow.begin() + 1, drawsOfRow.end(), 1), 32) << "from " << opener;
    }
}

// The draws that give seats 1..4 these hands when `opener` receives the first packet.
DrawOrder CoincheDeal(const std::array<Hand, 4>& hands, int opener) {
    DrawOrder draws{};
    for (int draw = 1; draw <= 32; ++draw) {
        const DealtPlace place = AuctionDealtPlace(draw, opener);
        draws[draw - 1] = hands[place.Seat - 1][place.Row - FirstRowOf(place.Seat)];
    }
    return draws;
}

// Every Coeur to the human. No computer seat holds three cards of a suit with its jack or its nine:
// the jack and nine of Carreau (12, 14) are CESAR's two Carreaux, of Pique (20, 22) MARIUS's, of
// Trefle (28, 30) PANISSE's. Nobody but the holder of the Coeurs finds a suit to bid.
const std::array<Hand, 4> CoeursToHuman = {{{1, 2, 3, 4, 5, 6, 7, 8},
                                            {12, 14, 17, 18, 19, 25, 26, 27},
                                            {9, 10, 11, 20, 22, 29, 31, 32},
                                            {13, 15, 16, 21, 23, 24, 28, 30}}};

// The hands above, turned a seat round: every Coeur to `seat`.
std::array<Hand, 4> CoeursTo(int seat) {
    std::array<Hand, 4> hands{};
    for (int holder = 1; holder <= SeatCount; ++holder)
        hands[(holder - 1 + seat - 1) % SeatCount] = CoeursToHuman[holder - 1];
    return hands;
}

struct CallLog : GameEvents {
    std::vector<std::string> Lines;
    void Dealt(const GameState&, int opener) override { Lines.push_back("Dealt " + std::to_string(opener)); }
    void CallMade(const GameState&, int seat, const AuctionCall& call) override {
        Lines.push_back(std::to_string(seat) + " " + CallWords(call));
    }
    void CallRefused(const GameState&, const AuctionCall& call, CallRefusal reason) override {
        Lines.push_back("refused " + CallWords(call) + ": " + std::string(RefusalWords(reason)));
    }
    void Redealt() override { Lines.push_back("Redealt"); }
    void Contract(int taker, int trump) override {
        Lines.push_back("Contract " + std::to_string(taker) + " " + std::to_string(trump));
    }
};

struct CoincheTable {
    FakeTable Table;
    ScriptedRandom Random;
    Engine Game{Table, Random};
    CallLog Events;

    CoincheTable() {
        Game.SetVariant(GameVariant::Coinche);
        Game.SetEvents(&Events);
        SetStartValues(Game.State);
        Game.State.PlayerName = "LOLA";
    }
    Stage Start() { return EngineTestAccess::RunFrom(Game, Stage::NewMatch); }
};

TEST(CoincheEngine, RefusesTheHumansIllegalCallsAndAsksAgain) {
    CoincheTable game;
    game.Random.AddDeal(CoincheDeal(CoeursToHuman, Human));
    game.Table.CallAnswers = {DoubleCall, BidCall(85, Coeur), BidCall(80, Coeur)};

    EXPECT_EQ(game.Start(), Stage::WaitForHuman);

    // MARIUS raises his partner's bid with his ace of Carreau; the human, asked again, passes.
    const std::vector<std::string> expected = {
        "Dealt 1",
        "refused Coinche: On ne coinche qu'une annonce : personne n'a encore annoncé.",
        "refused 85 à Coeur: Une annonce va de 80 à 160 de 10 en 10, ou Capot, avec une couleur d'atout, "
        "sans atout ou tout atout.",
        "1 80 à Coeur",
        "2 Passe",
        "3 90 à Coeur",
        "4 Passe",
        "1 Passe",
        "2 Passe",
        "Contract 3 1"};
    EXPECT_EQ(game.Events.Lines, expected);
    EXPECT_EQ(game.Table.Calls("ChooseCall").size(), 4u);
    EXPECT_EQ(game.Table.Calls("SetText Label4 = 80 à Coeur").size(), 1u);
    EXPECT_EQ(game.Table.Calls("SetText Label6 = 90 à Coeur").size(), 1u);
    EXPECT_EQ(game.Table.Text(TextId::ET1), "MARIUS : 90 à Coeur");
    const GameState& state = game.Game.State;
    EXPECT_EQ(state.Taker, 3);
    EXPECT_EQ(state.TrumpSuit, Coeur);
    EXPECT_EQ(state.TrickPosition, 1) << "the human, who opened the auction, leads";
    EXPECT_EQ(state.ComputerTurn + 1, Human);
}

TEST(CoincheEngine, FourPassesAreDealtAgainByTheNextDealer) {
    CoincheTable game;
    game.Random.AddDeal(CoincheDeal(CoeursToHuman, Human)); // the human passes: nobody bids
    game.Random.AddDeal(CoincheDeal(CoeursTo(2), 2));       // CESAR holds every Coeur and bids

    EXPECT_EQ(game.Start(), Stage::WaitForHuman);

    const std::vector<std::string>& lines = game.Events.Lines;
    const std::vector<std::string> firstDeal = {"Dealt 1", "1 Passe", "2 Passe", "3 Passe",
                                                "4 Passe", "Redealt", "Dealt 2"};
    ASSERT_GE(lines.size(), firstDeal.size() + 1);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), firstDeal);
    EXPECT_EQ(lines[7].rfind("2 ", 0), 0u) << lines[7];
    EXPECT_EQ(game.Table.Calls("Inform Table: TOUT LE MONDE PASSE.\n ON REDONNE DES CARTES!").size(), 1u);
    const GameState& state = game.Game.State;
    EXPECT_EQ(state.Taker, 2);
    EXPECT_EQ(state.TrumpSuit, Coeur);
    EXPECT_EQ(state.PlayedBy[state.PlayOrder[1]], 2) << "the seat after the dealer leads";
    // CESAR's eight Coeurs hold a cent and more, which the coinche does not count; his belote counts.
    EXPECT_EQ(DeclarationSum(state, 2), 0);
    EXPECT_EQ(state.BelotePoints[2], 20);
    EXPECT_EQ(game.Table.Text(TextId::ET9), "Meilleure ANNONCE: ");
    EXPECT_FALSE(game.Table.Calls("ShowCard Image13 " + std::to_string(CardBack)).empty())
        << "no card turned";
}

} // namespace
} // namespace quorvane
