// Whole new deals through the engine: what the player sees and hears during the deal and the
// bidding, who speaks when, takes and passes, redeals and the hand-off to the first lead.
#include "Cards.h"
#include "DealAndBidding.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Stage = EngineTestAccess::Stage;
using Hands = std::array<std::array<int, 5>, 4>; // five first cards of seats 1..4, deal codes

// The draws of a deal giving seats 1..4 these five first cards and turning `turned`; the other
// cards make the reserves in ascending order.
DrawOrder MakeDeal(const Hands& firstCards, int turned) {
    std::vector<int> rest;
    for (int code = 1; code <= 32; ++code)
        if (code != turned && std::none_of(firstCards.begin(), firstCards.end(), [code](const auto& hand) {
                return std::find(hand.begin(), hand.end(), code) != hand.end();
            }))
            rest.push_back(code);
    DrawOrder draws{};
    auto next = rest.begin();
    for (int draw = 1; draw <= 32; ++draw) {
        const int seat = (draw - 1) / 8 + 1;
        const int slot = draw - FirstRowOf(seat);
        draws[draw - 1] = slot < 5 ? firstCards[seat - 1][slot] : (draw == 32 ? turned : *next++);
    }
    return draws;
}

// Turned Coeur 10. The human holds Coeur 7, Trefle A, Coeur A, Pique 9, Carreau K; CESAR holds
// Coeur K and Q, so takes in the first round. Reserves: human 4, 6, 7; CESAR 14, 15, 16;
// MARIUS 23, 24, 30; PANISSE 31, 32 and the turned card.
const DrawOrder CesarTakes =
    MakeDeal({{{8, 25, 1, 22, 10}, {2, 3, 9, 17, 26}, {11, 12, 13, 18, 19}, {20, 21, 27, 28, 29}}}, 5);

// Turned Coeur 7. No computer seat holds more than one good Coeur or more than two good cards of
// any other suit: both rounds pass unless the human speaks.
const DrawOrder NobodyTakes =
    MakeDeal({{{4, 5, 13, 21, 29}, {1, 9, 10, 17, 18}, {2, 11, 12, 25, 26}, {3, 19, 20, 27, 28}}}, 8);

// Turned Trefle 7; nobody takes it. In the second round only MARIUS names a suit: Pique (Coeur A,
// Coeur 10, Pique K, Q, 9). Reserves: MARIUS 23, 24, 28; PANISSE 29, 31 and the turned card.
const DrawOrder MariusNamesPique =
    MakeDeal({{{3, 11, 20, 26, 30}, {2, 9, 10, 17, 25}, {1, 5, 18, 19, 22}, {4, 12, 13, 21, 27}}}, 32);

// Records the game's events as text lines.
struct EventLog : GameEvents {
    std::vector<std::string> Lines;
    void Dealt(const GameState&, int opener) override { Lines.push_back("Dealt " + std::to_string(opener)); }
    void Bid(int round, int seat, int suit) override {
        Lines.push_back("Bid " + std::to_string(round) + " " + std::to_string(seat) + " " +
                        std::to_string(suit));
    }
    void Redealt() override { Lines.push_back("Redealt"); }
    void Contract(int taker, int trump) override {
        Lines.push_back("Contract " + std::to_string(taker) + " " + std::to_string(trump));
    }
};

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

// What the player sees and hears from the first clearing of a deal on: cards, hands, boxes,
// sounds, waits and pauses, the speech labels and the bidding lines ET1, ET3 and ET14.
std::vector<std::string> Seen(const FakeTable& table) {
    const auto start = std::find(table.Log.begin(), table.Log.end(), "SetText ET4 =  ANNONCES");
    std::vector<std::string> seen;
    for (auto line = start; line != table.Log.end(); ++line)
        for (const char* prefix :
             {"ShowCard", "ShowSpriteCell", "PlaySound", "Ask", "Inform", "ChooseSuit", "Pause", "Wait",
              "SetText Label", "SetText ET1 ", "SetText ET3 ", "SetText ET14 "})
            if (StartsWith(*line, prefix)) seen.push_back(*line);
    return seen;
}

// The lines of `seen` from the first one starting with `first` to the first one starting with
// `last`, both included.
std::vector<std::string> Between(const std::vector<std::string>& seen, const std::string& first,
                                 const std::string& last) {
    const auto from =
        std::find_if(seen.begin(), seen.end(), [&](const auto& l) { return StartsWith(l, first); });
    const auto to = std::find_if(from, seen.end(), [&](const auto& l) { return StartsWith(l, last); });
    return to == seen.end() ? std::vector<std::string>() : std::vector<std::string>(from, to + 1);
}

// The four speech labels set to `text`.
std::vector<std::string> Labels(const std::string& text) {
    std::vector<std::string> lines;
    for (int seat = 1; seat <= 4; ++seat)
        lines.push_back("SetText " + std::string(ControlName(SpeechLabel(seat))) + " = " + text);
    return lines;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// "2 Je passe", "1 Deux", ...: who said what in the bidding, in order.
std::vector<std::string> Spoken(const FakeTable& table) {
    std::vector<std::string> spoken;
    for (const std::string& line : table.Log)
        for (int seat = 1; seat <= 4; ++seat) {
            const std::string prefix = "SetText " + std::string(ControlName(SpeechLabel(seat))) + " = ";
            if (StartsWith(line, prefix) && line.size() > prefix.size() + 1)
                spoken.push_back(std::to_string(seat) + " " + line.substr(prefix.size()));
        }
    return spoken;
}

// A table, a source dealing the given deals and an engine, set as the start button leaves them.
struct Game {
    explicit Game(std::deque<DrawOrder> deals, const std::string& playerName = "M° BRUN")
        : random(std::move(deals)) {
        engine.SetEvents(&events);
        engine.State.PlayerName = playerName;
        engine.State.SoundOn = 1;
        engine.State.TargetPoints = 2500;
    }

    // The state between deals with `opener` to open the next one.
    void PrepareNextDeal(int opener, int tourNumber = 0) {
        engine.State.Speaker = opener;
        engine.State.DealOpener = NextSeat(NextSeat(NextSeat(opener)));
        engine.State.TourNumber = tourNumber;
        engine.State.BiddingPhase = 1;
    }

    FakeTable table;
    ScriptedRandom random;
    Engine engine{table, random};
    EventLog events;
};

TEST(NewDeal, HumanPassesAndCesarTakesTheTurnedCard) {
    Game game({CesarTakes});
    game.engine.AdvanceGame();

    std::vector<std::string> expected = {"SetText ET3 = ",
                                         "SetText ET1 = ",
                                         "SetText ET14 = ",
                                         "ShowCard Image1 1",
                                         "ShowCard Image2 8",
                                         "ShowCard Image3 10",
                                         "ShowCard Image4 22",
                                         "ShowCard Image5 25",
                                         "ShowCard Image13 5",
                                         "ShowSpriteCell 2 3",
                                         "ShowSpriteCell 3 3",
                                         "ShowSpriteCell 4 3",
                                         "SetText ET3 = TOUR: 1 - OUVERTURE: M° BRUN"};
    Append(expected, Labels(""));
    Append(expected, {"PlaySound 1.wav", "Ask Bidding: M° BRUN Tu la prends cette carte? -> 7",
                      "SetText Label4 = Je passe", "Pause", "SetText ET14 = PATIENCE REFLEXION JOUEURS",
                      "SetText Label5 = Je prends", "Pause", "SetText ET1 = NOUVEAU PRENEUR = CESAR"});
    Append(expected, Labels(""));
    Append(expected, {"PlaySound Gprend1.wav", "Inform Table: CESAR prend à Coeur", "ShowSpriteCell 2 0",
                      "ShowSpriteCell 3 0", "ShowSpriteCell 4 0"});
    Append(expected, Labels(" "));
    // The human's eight cards by deal code, then the trump symbol.
    Append(expected,
           {"PlaySound C.Wav", "ShowCard Image1 1", "ShowCard Image2 4", "ShowCard Image3 6",
            "ShowCard Image4 7", "ShowCard Image5 8", "ShowCard Image6 10", "ShowCard Image7 22",
            "ShowCard Image8 25", "ShowCard Image13 33", "SetText ET14 = VERIFICATION St ANNONCES"});
    EXPECT_EQ(expected, Between(Seen(game.table), "SetText ET3 = ", "SetText ET14 = VERIFICATION"));

    // Last, the hand by strength: Coeur J, 9, A, 8, 7, then Carreau K, Pique 9, Trefle A.
    const int strongestFirst[9] = {0, 4, 6, 1, 7, 8, 10, 22, 25};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(strongestFirst[row], game.table.Pictures[std::string(ControlName(HandImage(row)))])
            << "row " << row;
    EXPECT_EQ(33, game.table.Pictures["Image13"]);

    const std::vector<std::string> expectedEvents = {"Dealt 1", "Bid 1 1 0", "Bid 1 2 1", "Contract 2 1"};
    EXPECT_EQ(expectedEvents, game.events.Lines);
    const GameState& state = game.engine.State;
    EXPECT_TRUE(game.engine.WaitsForHuman());
    EXPECT_EQ(2, state.Taker);
    EXPECT_EQ(Coeur, state.TrumpSuit);
    EXPECT_EQ(1, state.DealOpener);
    EXPECT_EQ(2, state.Speaker);
    EXPECT_EQ(1, state.TourNumber);
    EXPECT_EQ(0, state.ComputerTurn);
    const PerSeat trumps = {0, 5, 3, 0, 0}; // CESAR: Coeur K, Q and the turned 10
    EXPECT_EQ(trumps, state.TrumpCount);
    EXPECT_EQ(AnswerNo, state.DialogAnswer);
}

TEST(NewDeal, QuestionCutsTheNameToEightCharacters) {
    const struct {
        const char* name;
        const char* asked;
    } cases[] = {{"M° BRUN", "M° BRUN"},
                 {"ALEXANDRINE", "ALEXANDR"},
                 {"M° BRUNETTE", "M° BRUNE"},
                 {"ÉLÉONORE-MARIE", "ÉLÉONORE"}};
    for (const auto& c : cases) {
        Game game({CesarTakes}, c.name);
        game.table.Answers = {AnswerYes};
        game.engine.AdvanceGame();

        const std::string name = c.name;
        EXPECT_EQ(1u,
                  game.table.Calls("Ask Bidding: " + std::string(c.asked) + " Tu la prends cette carte? -> 6")
                      .size())
            << c.name;
        EXPECT_EQ(1u, game.table.Calls("SetText ET3 = TOUR: 1 - OUVERTURE: " + name).size()) << c.name;
        EXPECT_EQ(1u, game.table.Calls("SetText ET1 = NOUVEAU PRENEUR = " + name).size()) << c.name;
        EXPECT_TRUE(game.table.Calls("Inform").empty()) << "a human taker is not announced";
        EXPECT_EQ(1, game.engine.State.Taker);
    }
}

TEST(NewDeal, EveryOpenerSpeaksFirstInBothRoundsAndTheNextSeatDealsAgain) {
    for (int opener = 1; opener <= 4; ++opener) {
        Game game({NobodyTakes});
        game.PrepareNextDeal(opener);
        // The deal is thrown in; the run stops when the next deal is shuffled.
        EXPECT_THROW(EngineTestAccess::NewDeal(game.engine), NoDealLeft);

        std::vector<std::string> spoken;
        std::vector<std::string> bids;
        for (int round = 1; round <= 2; ++round)
            for (int seat = opener, turn = 0; turn < 4; ++turn, seat = NextSeat(seat)) {
                spoken.push_back(std::to_string(seat) + (round == 1 ? " Je passe" : " Deux"));
                bids.push_back("Bid " + std::to_string(round) + " " + std::to_string(seat) + " 0");
            }
        EXPECT_EQ(spoken, Spoken(game.table)) << "opener " << opener;
        std::vector<std::string> expectedEvents = {"Dealt " + std::to_string(opener)};
        Append(expectedEvents, bids);
        expectedEvents.push_back("Redealt");
        EXPECT_EQ(expectedEvents, game.events.Lines) << "opener " << opener;

        const std::string name = opener == 1 ? "M° BRUN" : ComputerName(opener);
        EXPECT_EQ(1u, game.table.Calls("SetText ET3 = TOUR: 1 - OUVERTURE: " + name).size())
            << "opener " << opener;
        EXPECT_EQ(1u, game.table.Calls("SetText ET3 = TOUR: 2 - OUVERTURE: " + name).size())
            << "opener " << opener;
        EXPECT_EQ(3u, game.table.Calls("SetText ET3 = TOUR = 2       OUVERTURE = " + name).size())
            << "opener " << opener;
        EXPECT_EQ(1u,
                  game.table.Calls("Inform Table: TOUT LE MONDE PASSE AU 2eme TOUR.\n ON REDONNE DES CARTES!")
                      .size());
        EXPECT_EQ(opener, game.engine.State.DealOpener);
        EXPECT_EQ(NextSeat(opener), game.engine.State.Speaker) << "opener " << opener;
        EXPECT_EQ(2, game.engine.State.TourNumber);
    }
}

TEST(NewDeal, PanisseOpensBothRoundsThenTheHumanOpensTheRedeal) {
    Game game({NobodyTakes, CesarTakes});
    game.table.Answers = {AnswerNo, AnswerYes};
    game.PrepareNextDeal(4);
    EXPECT_EQ(Stage::WaitForHuman, EngineTestAccess::NewDeal(game.engine));

    const std::vector<std::string> passes = {"SetText ET14 = PATIENCE REFLEXION JOUEURS", "Wait 1000"};
    std::vector<std::string> expected = {"SetText ET3 = TOUR: 1 - OUVERTURE: PANISSE"};
    Append(expected, Labels(""));
    Append(expected, passes);
    Append(expected,
           {"SetText Label7 = Je passe", "PlaySound Jepas3.wav", "Pause", "PlaySound 1.wav",
            "Ask Bidding: M° BRUN Tu la prends cette carte? -> 7", "SetText Label4 = Je passe", "Pause"});
    Append(expected, passes);
    Append(expected, {"SetText Label5 = Je passe", "PlaySound Jepas1.wav", "Pause"});
    Append(expected, passes);
    Append(expected, {"SetText Label6 = Je passe", "PlaySound Jepas2.wav", "Pause",
                      "SetText ET1 = NOUVEAU PRENEUR = 0"});
    Append(expected, Labels(""));
    expected.push_back("SetText ET14 = TOUT LE MONDE PASSE");
    Append(expected, Labels(""));
    expected.push_back("SetText ET3 = TOUR: 2 - OUVERTURE: PANISSE");
    Append(expected, Labels(""));
    const std::vector<std::string> secondRoundTurn = {"SetText ET14 = PATIENCE REFLEXION JOUEURS",
                                                      "SetText ET3 = TOUR = 2       OUVERTURE = PANISSE",
                                                      "Wait 1000"};
    Append(expected, secondRoundTurn);
    Append(expected, {"PlaySound Deux3.wav", "SetText Label7 = Deux", "Pause", "ChooseSuit 1 -> 0",
                      "SetText Label4 = Deux", "Pause"});
    Append(expected, secondRoundTurn);
    Append(expected, {"PlaySound Deux1.wav", "SetText Label5 = Deux", "Pause"});
    Append(expected, secondRoundTurn);
    Append(expected,
           {"PlaySound Deux2.wav", "SetText Label6 = Deux", "Pause", "SetText ET1 = NOUVEAU PRENEUR:"});
    Append(expected, Labels(""));
    expected.push_back("Inform Table: TOUT LE MONDE PASSE AU 2eme TOUR.\n ON REDONNE DES CARTES!");
    Append(expected, Labels(""));
    // The new deal clears the lines of the last one before its cards are shown.
    Append(expected, {"SetText ET3 = ", "SetText ET1 = ", "SetText ET14 = ", "ShowCard Image1 1"});
    EXPECT_EQ(expected, Between(Seen(game.table), "SetText ET3 = TOUR: 1", "ShowCard Image1 "));

    const std::vector<std::string> redeal =
        Between(Seen(game.table), "Inform", "SetText ET1 = NOUVEAU PRENEUR = M° BRUN");
    EXPECT_EQ(1u, std::count(redeal.begin(), redeal.end(), "SetText ET3 = TOUR: 3 - OUVERTURE: M° BRUN"));
    EXPECT_EQ(1, game.engine.State.DealOpener);
    EXPECT_EQ(2, game.engine.State.Speaker);
    EXPECT_EQ(1, game.engine.State.Taker);
}

TEST(NewDeal, ClosedQuestionBoxIsASilentPass) {
    Game game({CesarTakes});
    game.table.Answers = {0};
    game.engine.AdvanceGame();

    const std::vector<std::string> expected = {
        "Ask Bidding: M° BRUN Tu la prends cette carte? -> 0", "SetText ET14 = PATIENCE REFLEXION JOUEURS",
        "SetText Label5 = Je prends", "Pause", "SetText ET1 = NOUVEAU PRENEUR = CESAR"};
    EXPECT_EQ(expected, Between(Seen(game.table), "Ask", "SetText ET1 = NOUVEAU"));
    EXPECT_EQ("Bid 1 1 0", game.events.Lines[1]);
    EXPECT_EQ(0, game.engine.State.DialogAnswer);
    EXPECT_EQ(2, game.engine.State.Taker);
}

TEST(NewDeal, TourNumberWrapsFromFourToOneAcrossRoundsAndDeals) {
    Game game({NobodyTakes, CesarTakes});
    game.PrepareNextDeal(2, 3);
    EXPECT_EQ(Stage::ChooseComputerCard, EngineTestAccess::NewDeal(game.engine));

    const std::vector<std::string> expected = {"SetText ET3 = TOUR: 4 - OUVERTURE: CESAR",
                                               "SetText ET3 = TOUR: 1 - OUVERTURE: CESAR",
                                               "SetText ET3 = TOUR: 2 - OUVERTURE: MARIUS"};
    EXPECT_EQ(expected, game.table.Calls("SetText ET3 = TOUR: "));
    EXPECT_EQ(2, game.engine.State.TourNumber);
}

TEST(NewDeal, OpenerLeadsTheFirstTrickWhenTheHumanTook) {
    Game game({CesarTakes});
    game.table.Answers = {AnswerYes};
    game.PrepareNextDeal(3);
    GameState& state = game.engine.State;
    // Leftovers of the last hand.
    state.TrickNumber = 9;
    state.TrickPosition = 3;
    state.TrickBestCard = 20;
    state.BestBeforeTrump = 5;
    state.TrickHolder = 2;
    state.TrickPoints = 40;
    state.FourKindCount = 1;
    state.PlayedFlag[3] = 1;

    EXPECT_EQ(Stage::ChooseComputerCard, EngineTestAccess::NewDeal(game.engine));

    const std::vector<std::string> spoken = {"3 Je passe", "4 Je passe", "1 Je prends"};
    EXPECT_EQ(spoken, Spoken(game.table));
    EXPECT_TRUE(game.table.Calls("Inform").empty());
    EXPECT_EQ(1, state.Taker);
    EXPECT_EQ(3, state.DealOpener);
    EXPECT_EQ(4, state.Speaker);
    EXPECT_EQ(2, state.ComputerTurn);
    EXPECT_EQ(1, state.TrickNumber);
    EXPECT_EQ(1, state.TrickPosition);
    EXPECT_EQ(0, state.TrickBestCard);
    EXPECT_EQ(0, state.BestBeforeTrump);
    EXPECT_EQ(0, state.TrickHolder);
    EXPECT_EQ(0, state.TrickPoints);
    EXPECT_EQ(0, state.FourKindCount);
    EXPECT_EQ(PlayedFlags{}, state.PlayedFlag);
}

TEST(NewDeal, SecondRoundTakes) {
    const struct {
        int humanSuit; // 0 = "Deux"
        int taker;
        int trump;
        const char* takerLine;
        const char* announcement; // "" = none
        const char* trumpSound;
        int symbol;
        int takerRow; // where the taker finds the turned Trefle 7 among its sorted cards
    } cases[] = {
        {Carreau, 1, Carreau, "NOUVEAU PRENEUR = 1", "", "K.Wav", 35, 8},
        {0, 3, Pique, "NOUVEAU PRENEUR = 3", "Inform Table: MARIUS prend à Pique", "P.Wav", 34, 24},
    };
    for (const auto& c : cases) {
        Game game({MariusNamesPique});
        game.table.Suits = {c.humanSuit};
        game.engine.AdvanceGame();
        const GameState& state = game.engine.State;

        EXPECT_EQ(c.taker, state.Taker);
        EXPECT_EQ(c.trump, state.TrumpSuit);
        EXPECT_EQ(AceOf(c.trump), state.TurnedCard);
        EXPECT_EQ(std::string("SetText ET1 = ") + c.takerLine,
                  game.table.Calls("SetText ET1 = NOUVEAU").back());
        EXPECT_EQ(1u, game.table.Calls("ChooseSuit 4 -> ").size());
        const std::vector<std::string> announced = game.table.Calls("Inform");
        EXPECT_EQ(*c.announcement ? std::vector<std::string>{c.announcement} : std::vector<std::string>{},
                  announced);
        EXPECT_EQ(1u, game.table.Calls(std::string("PlaySound ") + c.trumpSound).size());
        EXPECT_EQ(c.symbol, game.table.Pictures["Image13"]);
        EXPECT_EQ(32, state.DealCards[c.takerRow][c.taker]);
        EXPECT_EQ("Contract " + std::to_string(c.taker) + " " + std::to_string(c.trump),
                  game.events.Lines.back());
        EXPECT_EQ("Bid 2 " + std::to_string(c.taker) + " " + std::to_string(c.trump),
                  game.events.Lines.end()[-2]);
        EXPECT_TRUE(game.table.Calls("SetText Label7 = Deux").empty())
            << "PANISSE is not asked after a taker";
        EXPECT_EQ(2, state.TourNumber);
        EXPECT_EQ(1, state.BiddingPhase);
    }
}

// What a finished hand or match leaves in a field: every value made non-zero, so that a value the
// next deal or match forgets to start afresh shows in what it does.
void Soil(int& value) {
    value = 3;
}
void Soil(unsigned char& flag) {
    flag = 1;
}
void Soil(std::string& text) {
    text = "X";
}
// Texts per seat 1..4 (index 0 is never used).
void Soil(std::array<std::string, 5>& texts) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        texts[seat] = "X";
}
template <class T, std::size_t N> void Soil(std::array<T, N>& values) {
    for (T& value : values)
        Soil(value);
}

// A field of the game state: how to soil it and whether two games agree on it.
struct Field {
    const char* Name;
    void (*Dirty)(GameState&);
    bool (*Same)(const GameState&, const GameState&);
};
// clang-format off
#define FIELD(name) Field{#name, [](GameState& state) { Soil(state.name); }, \
                          [](const GameState& a, const GameState& b) { return a.name == b.name; }}
// clang-format on

// Every field a deal starts afresh, as the last hand may have left it. The end of every trick
// already clears the trick's led card and highest code, and the declaration search leaves its
// scratch empty after every seat: a deal has nothing to start afresh there.
const std::vector<Field> DealFields = {
    FIELD(DealCards), FIELD(HandTable), FIELD(CardPoints), FIELD(SequenceKey), FIELD(CardPicture),
    // One drawn card: a whole pack marked drawn would keep the shuffle drawing for ever.
    Field{"DealtFlag", [](GameState& state) { state.DealtFlag[20] = 1; },
          [](const GameState& a, const GameState& b) { return a.DealtFlag == b.DealtFlag; }},
    FIELD(PlayedFlag), FIELD(GoodCardCount), FIELD(TrumpCount), FIELD(TrickWonFlag), FIELD(BelotePoints),
    FIELD(DeclarationPoints), FIELD(CentTopKey), FIELD(CinquanteTopKey), FIELD(TierceTopKey),
    FIELD(FourKindFlag), FIELD(RankCount), FIELD(TrumpSuit), FIELD(TurnedCard), FIELD(TurnedSuit),
    FIELD(TrumpSymbolPicture), FIELD(Taker), FIELD(DialogAnswer), FIELD(CardIndex), FIELD(ComputerTurn),
    FIELD(TrickBestCard), FIELD(BestBeforeTrump), FIELD(TrickHolder), FIELD(TrickPoints),
    FIELD(TrickPosition), FIELD(TrickNumber), FIELD(TrumpsFallen), FIELD(MatchWinner), FIELD(FourKindCount),
    FIELD(DeclarationDescription), FIELD(DeclarationPointsText)};

// What a deal carries from the hands before it.
const std::vector<Field> CarriedFields = {FIELD(MatchScore),   FIELD(DisputedPoints), FIELD(HandPointsOf),
                                          FIELD(Speaker),      FIELD(DealOpener),     FIELD(TourNumber),
                                          FIELD(TargetPoints), FIELD(PlayerName),     FIELD(SoundOn)};

// What a new match starts afresh besides the deal: the points a seat kept of the last hand too,
// which would otherwise count in the first hand of the new match.
const std::vector<Field> MatchFields = {FIELD(MatchScore), FIELD(DisputedPoints), FIELD(HandPointsOf),
                                        FIELD(Speaker),    FIELD(DealOpener),     FIELD(TourNumber)};
#undef FIELD

void ExpectSameFields(const GameState& fresh, const GameState& soiled, const std::vector<Field>& fields) {
    for (const Field& field : fields)
        EXPECT_TRUE(field.Same(fresh, soiled)) << field.Name << " is not what a clean game has";
}

std::vector<Field> Concat(std::initializer_list<std::vector<Field>> lists) {
    std::vector<Field> all;
    for (const std::vector<Field>& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Between two deals of a match: the hand just scored may have left anything in the deal's fields;
// the next deal plays and shows exactly as it would from a clean state with the same match behind it.
TEST(NewDealResets, TheNextDealStartsFromNothingTheLastHandLeft) {
    const auto midMatch = [](Game& game) {
        game.PrepareNextDeal(1, 2);
        game.engine.State.MatchScore = {0, 420, 380, 610, 90};
        game.engine.State.DisputedPoints = 45;
        game.engine.State.HandPointsOf = {0, 0, 50, 0, 0}; // left over from the scoring
    };
    Game fresh({CesarTakes});
    midMatch(fresh);
    Game soiled({CesarTakes});
    for (const Field& field : DealFields)
        field.Dirty(soiled.engine.State);
    midMatch(soiled);

    EXPECT_EQ(Stage::WaitForHuman, EngineTestAccess::RunFrom(fresh.engine, Stage::CheckMatchEnd));
    EXPECT_EQ(Stage::WaitForHuman, EngineTestAccess::RunFrom(soiled.engine, Stage::CheckMatchEnd));

    ExpectSameFields(fresh.engine.State, soiled.engine.State, Concat({DealFields, CarriedFields}));
    EXPECT_EQ(fresh.table.Log, soiled.table.Log);
    EXPECT_EQ(soiled.engine.State.MatchScore, (PerSeat{0, 420, 380, 610, 90}));
    EXPECT_EQ(soiled.engine.State.DisputedPoints, 45);
}

// After "Oui" to the replay question the new match is the one the start button gives, whatever
// the last match and its last hand left.
TEST(NewMatchResets, TheNextMatchStartsAsTheFirstOne) {
    Game fresh({CesarTakes});
    fresh.engine.State.BiddingPhase = 1; // as every entry into the game's routine sets it
    Game soiled({CesarTakes});
    GameState& state = soiled.engine.State;
    for (const Field& field : DealFields)
        field.Dirty(state);
    for (const Field& field : MatchFields)
        field.Dirty(state);
    state.MatchScore[3] = 2600; // MARIUS wins this match
    state.BiddingPhase = 1;
    soiled.table.Answers = {AnswerYes};

    EXPECT_EQ(Stage::WaitForHuman, EngineTestAccess::RunFrom(fresh.engine, Stage::NewMatch));
    EXPECT_EQ(Stage::WaitForHuman, EngineTestAccess::RunFrom(soiled.engine, Stage::CheckMatchEnd));

    ASSERT_EQ(soiled.table.Calls("SetText ET14 = LE JOUEUR 3").size(), 1u);
    ExpectSameFields(fresh.engine.State, state, Concat({DealFields, MatchFields}));
    EXPECT_EQ(fresh.table.Texts, soiled.table.Texts);
    EXPECT_EQ(fresh.table.Pictures, soiled.table.Pictures);
}

} // namespace
} // namespace quorvane
