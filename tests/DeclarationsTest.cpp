#include "Declarations.h"
#include "events/ShownDeclarations.h"

#include "Cards.h"
#include "DealtHands.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Sequence key of a top card under the trump, 0 for "" (no sequence of that length).
int KeyOf(const char* card, int trump) {
    return *card ? SequenceKeyOf(Card(card), trump) : 0;
}

std::array<int, 6> SlotsOf(const GameState& state, int seat) {
    std::array<int, 6> slots{};
    for (int slot = 0; slot < 6; ++slot)
        slots[slot] = state.DeclarationPoints[slot][seat];
    return slots;
}

struct SeatCase {
    const char* Name;
    int Trump;
    const char* Hand;
    const char* Description;
    std::array<int, 6> Kinds;            // slots as found
    std::array<const char*, 3> TopCards; // top cards of the cent, cinquante, tierce keys
    int Belote;
    const char* Message;       // the line's text before the comparison
    std::array<int, 6> Points; // slots once valued
    const char* PointsText;
};

// clang-format off
const SeatCase SeatCases[] = {
    {"cent and loose cards", Trefle, "ACo KCo QCo JCo 10Co 8Ca 9Pi 7Tr",
     "Cent: à l'As de Coeur",
     {0, 5, 0, 0, 0, 0}, {"ACo", "", ""}, 0, "Cent trop faible", {0, 100, 0, 0, 0, 0}, "100"},
    {"eight cards of one suit", Trefle, "APi KPi QPi JPi 10Pi 9Pi 8Pi 7Pi",
     "Cent: à l'As de Pique + Tierce: au Neuf de Pique",
     {0, 5, 0, 0, 0, 3}, {"APi", "", ""}, 0, "Cent trop faible", {0, 100, 0, 0, 0, 20}, "120"},
    {"cent in the high rows, tierce before it", Trefle, "ACo KCo QCo APi KPi QPi JPi 10Pi",
     "Cent: à l'As de Pique + Tierce: à l'As de Coeur",
     {0, 5, 0, 0, 0, 3}, {"APi", "", ""}, 0, "Cent trop faible", {0, 100, 0, 0, 0, 20}, "120"},
    {"two cinquantes", Pique, "ACo KCo QCo JCo 10Tr 9Tr 8Tr 7Tr",
     "Cinquante: à l'As de Coeur + Cinquante: au Dix de Trefle",
     {0, 0, 4, 4, 0, 0}, {"", "ACo", ""}, 0, "Cinquante trop faible", {0, 0, 50, 50, 0, 0}, "100"},
    {"two cinquantes to the ace keep the trump's key; belote apart", Trefle,
     "ACo KCo QCo JCo ATr KTr QTr JTr",
     "Cinquante: à l'As de Coeur + Cinquante: à l'As de Trefle",
     {0, 0, 4, 4, 0, 0}, {"", "ATr", ""}, 20, "Cinquante trop faible", {0, 0, 50, 50, 0, 0}, "100"},
    {"a cinquante goes before a higher tierce", Trefle, "KCo QCo JCo 10Co APi KPi QPi 7Tr",
     "Cinquante: au Roi de Coeur + Tierce: à l'As de Pique",
     {0, 0, 4, 0, 0, 3}, {"", "KCo", ""}, 0, "Cinquante trop faible", {0, 0, 50, 0, 0, 20}, "70"},
    {"cinquante in rows 5-8, tierce in rows 2-4", Pique, "ACo 10Co 9Co 8Co ATr KTr QTr JTr",
     "Cinquante: à l'As de Trefle + Tierce: au Dix de Coeur",
     {0, 0, 4, 0, 0, 3}, {"", "ATr", ""}, 0, "Cinquante trop faible", {0, 0, 50, 0, 0, 20}, "70"},
    {"a lower cinquante in rows 1-4 is seen as a tierce", Trefle, "KCo QCo JCo 10Co APi KPi QPi JPi",
     "Cinquante: à l'As de Pique + Tierce: au Roi de Coeur",
     {0, 0, 4, 0, 0, 3}, {"", "APi", ""}, 0, "Cinquante trop faible", {0, 0, 50, 0, 0, 20}, "70"},
    {"tierce", Trefle, "ACo JCo 8Co KCa 9Ca 10Pi 9Pi 8Pi",
     "Tierce: au Dix de Pique",
     {0, 0, 0, 0, 3, 0}, {"", "", "10Pi"}, 0, "Tierce trop faible", {0, 0, 0, 0, 20, 0}, "20"},
    {"two tierces to the ace keep the higher key; 7 of Pique and ace of Trefle do not follow", Pique,
     "ACo KCo QCo ATr KTr QTr 9Ca 7Pi",
     "Tierce: à l'As de Coeur + Tierce: à l'As de Trefle",
     {0, 0, 0, 0, 3, 3}, {"", "", "ATr"}, 0, "Tierce trop faible", {0, 0, 0, 0, 20, 20}, "40"},
    {"tierces in rows 1-3 and 5-7", Pique, "ACo KCo QCo 9Ca APi KPi QPi 7Tr",
     "Tierce: à l'As de Coeur + Tierce: à l'As de Pique",
     {0, 0, 0, 0, 3, 3}, {"", "", "APi"}, 20, "Tierce trop faible", {0, 0, 0, 0, 20, 20}, "40"},
    {"tierces in rows 2-4 and 6-8", Trefle, "ACo ACa KCa QCa 8Ca ATr KTr QTr",
     "Tierce: à l'As de Carreau + Tierce: à l'As de Trefle",
     {0, 0, 0, 0, 3, 3}, {"", "", "ATr"}, 20, "Tierce trop faible", {0, 0, 0, 0, 20, 20}, "40"},
    {"nothing is looked for before a tierce in rows 4-6", Carreau, "9Co 8Co 7Co APi KPi QPi KTr 9Tr",
     "Tierce: à l'As de Pique",
     {0, 0, 0, 0, 3, 0}, {"", "", "APi"}, 0, "Tierce trop faible", {0, 0, 0, 0, 20, 0}, "20"},
    {"jacks and nines", Trefle, "JCo JCa JPi JTr 9Co 9Ca 9Pi 9Tr",
     "Carré de valets + Carré de Neufs",
     {48, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "Carré trop faible", {350, 0, 0, 0, 0, 0}, "350"},
    {"jacks and aces", Trefle, "JCo JCa JPi JTr ACo ACa APi ATr",
     "Carré de valets + Carré d'As",
     {40, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "Carré trop faible", {300, 0, 0, 0, 0, 0}, "300"},
    {"nines and kings", Coeur, "9Co 9Ca 9Pi 9Tr KCo KCa KPi KTr",
     "Carré de Neufs + Carré de Rois",
     {18, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "Carré trop faible", {250, 0, 0, 0, 0, 0}, "250"},
    {"tens and queens", Coeur, "10Co 10Ca 10Pi 10Tr QCo QCa QPi QTr",
     "Carré de Dix + Carré de Dames",
     {5, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "Carré trop faible", {200, 0, 0, 0, 0, 0}, "200"},
    {"jacks alone", Trefle, "JCo JCa JPi JTr ACo 9Ca 7Pi 8Tr",
     "Carré de valets",
     {32, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "Carré trop faible", {200, 0, 0, 0, 0, 0}, "200"},
    {"jacks beside a cinquante declare a tierce only", Pique, "JCo JCa JPi JTr ACo KCo QCo 7Tr",
     "Carré de valets + Tierce: à l'As de Coeur",
     {32, 0, 0, 0, 0, 3}, {"", "", ""}, 0, "Carré trop faible", {200, 0, 0, 0, 0, 20}, "220"},
    {"nines alone", Trefle, "9Co 9Ca 9Pi 9Tr ACo JCa 7Pi QTr",
     "Carré de Neufs",
     {16, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "Carré trop faible", {150, 0, 0, 0, 0, 0}, "150"},
    {"nines with 9 8 7 of Coeur, then the ace of Carreau", Trefle, "9Co 8Co 7Co 9Ca 9Pi 9Tr ACa KTr",
     "Carré de Neufs + Tierce: au Neuf de Coeur",
     {16, 0, 0, 0, 0, 3}, {"", "", ""}, 0, "Carré trop faible", {150, 0, 0, 0, 0, 20}, "170"},
    {"tens alone", Trefle, "10Co 10Ca 10Pi 10Tr ACo QCa 8Pi 7Tr",
     "Carré de Dix",
     {4, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "Carré trop faible", {100, 0, 0, 0, 0, 0}, "100"},
    {"kings with a tierce through a carré card", Trefle, "KCo KCa KPi KTr ACo QCo 7Ca 8Tr",
     "Carré de Rois + Tierce: à l'As de Coeur",
     {2, 0, 0, 0, 0, 3}, {"", "", ""}, 0, "Carré trop faible", {100, 0, 0, 0, 0, 20}, "120"},
    {"beside a carré the tierce of the lowest rows, not the highest", Coeur,
     "QCo QCa QPi QTr JCo 10Co ATr KTr",
     "Carré de Dames + Tierce: à la Dame de Coeur",
     {1, 0, 0, 0, 0, 3}, {"", "", ""}, 0, "Carré trop faible", {100, 0, 0, 0, 0, 20}, "120"},
    {"four eights are no carré", Trefle, "8Co 8Ca 8Pi 8Tr ACo 10Ca KPi 7Tr",
     "",
     {0, 0, 0, 0, 0, 0}, {"", "", ""}, 0, "", {0, 0, 0, 0, 0, 0}, "0"},
    {"belote of Carreau is no declaration", Carreau, "KCa QCa ACo 9Co 7Pi JPi 10Tr 8Tr",
     "",
     {0, 0, 0, 0, 0, 0}, {"", "", ""}, 20, "", {0, 0, 0, 0, 0, 0}, "0"},
};
// clang-format on

TEST(Declarations, SeatSearchAndValue) {
    for (const SeatCase& c : SeatCases) {
        SCOPED_TRACE(c.Name);
        GameState state = Dealt(c.Trump, {"", c.Hand, "", ""});
        FindSeatDeclarations(state, 2);
        EXPECT_EQ(state.DeclarationDescription[2], c.Description);
        EXPECT_EQ(SlotsOf(state, 2), c.Kinds);
        EXPECT_EQ(state.CentTopKey[2], KeyOf(c.TopCards[0], c.Trump));
        EXPECT_EQ(state.CinquanteTopKey[2], KeyOf(c.TopCards[1], c.Trump));
        EXPECT_EQ(state.TierceTopKey[2], KeyOf(c.TopCards[2], c.Trump));
        EXPECT_EQ(state.BelotePoints[2], c.Belote);
        EXPECT_EQ(TooWeakMessage(state.DeclarationDescription[2]), c.Message);
        EXPECT_EQ(state.DeclarationText, "");
        EXPECT_EQ(state.SecondDeclarationText, "");
        EXPECT_EQ(state.FourKindCount, 0);

        ValueSeatDeclarations(state, 2);
        EXPECT_EQ(SlotsOf(state, 2), c.Points);
        EXPECT_EQ(state.DeclarationPointsText[2], c.PointsText);
    }
}

// Two tierces of one suit are two runs with a gap between them: A K Q and 10 9 8, A K Q and 9 8 7,
// K Q J and 9 8 7. Loose cards of Coeur and Carreau before them and of Trefle after put the suit's
// six cards in rows 1-6, 2-7 or 3-8, so the second tierce is found in every window it may take.
TEST(Declarations, TwoTiercesOfOneSuitInEveryShapeAndPlace) {
    struct Shape {
        const char* Cards;
        const char* High;
        const char* Low;
        const char* Description;
    };
    const Shape shapes[] = {
        {"APi KPi QPi 10Pi 9Pi 8Pi", "APi", "10Pi", "Tierce: à l'As de Pique + Tierce: au Dix de Pique"},
        {"APi KPi QPi 9Pi 8Pi 7Pi", "APi", "9Pi", "Tierce: à l'As de Pique + Tierce: au Neuf de Pique"},
        {"KPi QPi JPi 9Pi 8Pi 7Pi", "KPi", "9Pi", "Tierce: au Roi de Pique + Tierce: au Neuf de Pique"},
    };
    const char* places[] = {"9Tr 7Tr", "ACo 8Tr", "9Co 7Ca"}; // the suit in rows 1-6, 2-7, 3-8
    for (const int trump : {Pique, Trefle})
        for (const Shape& shape : shapes)
            for (const char* loose : places) {
                const std::string hand = std::string(shape.Cards) + " " + loose;
                SCOPED_TRACE(hand + ", trump " + std::to_string(trump));
                GameState state = Dealt(trump, {"", "", hand.c_str(), ""});
                FindSeatDeclarations(state, 3);
                EXPECT_EQ(state.DeclarationDescription[3], shape.Description);
                EXPECT_EQ(SlotsOf(state, 3), (std::array<int, 6>{0, 0, 0, 0, 3, 3}));
                EXPECT_EQ(state.TierceTopKey[3], std::max(KeyOf(shape.High, trump), KeyOf(shape.Low, trump)));
                EXPECT_EQ(state.CinquanteTopKey[3], 0);
            }
}

// A tierce beside a carré may run through a card of the carré at its top, middle or bottom, or
// leave the carré alone; the jacks, which have a search of their own, and the tens alike.
TEST(Declarations, TierceBesideACarreAtEveryPlaceOfTheRun) {
    struct Case {
        const char* Hand;
        const char* Description;
        int Carre; // slot 0
    };
    const Case cases[] = {
        {"10Co 10Ca 10Pi 10Tr 9Pi 8Pi ACo 7Tr", "Carré de Dix + Tierce: au Dix de Pique", 4},
        {"10Co 10Ca 10Pi 10Tr JCo 9Co 8Ca 7Tr", "Carré de Dix + Tierce: au Valet de Coeur", 4},
        {"10Co 10Ca 10Pi 10Tr QTr JTr ACo 8Pi", "Carré de Dix + Tierce: à la Dame de Trefle", 4},
        {"10Co 10Ca 10Pi 10Tr KCa QCa JCa 7Pi", "Carré de Dix + Tierce: au Roi de Carreau", 4},
        {"JCo JCa JPi JTr 10Ca 9Ca ACo 7Tr", "Carré de valets + Tierce: au Valet de Carreau", 32},
        {"JCo JCa JPi JTr QPi 10Pi ACo 7Tr", "Carré de valets + Tierce: à la Dame de Pique", 32},
        {"JCo JCa JPi JTr KTr QTr ACo 8Pi", "Carré de valets + Tierce: au Roi de Trefle", 32},
        {"JCo JCa JPi JTr 9Co 8Co 7Co 8Pi", "Carré de valets + Tierce: au Neuf de Coeur", 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hand);
        GameState state = Dealt(Carreau, {c.Hand, "", "", ""});
        FindSeatDeclarations(state, 1);
        EXPECT_EQ(state.DeclarationDescription[1], c.Description);
        EXPECT_EQ(SlotsOf(state, 1), (std::array<int, 6>{c.Carre, 0, 0, 0, 0, 3}));
        EXPECT_EQ(state.TierceTopKey[1], 0);
    }
}

TEST(Declarations, CinquanteBesideACarreIsValued) {
    struct Case {
        std::array<int, 6> Kinds;
        std::array<int, 6> Points;
        const char* Text;
    };
    const Case cases[] = {
        {{32, 0, 0, 4, 0, 0}, {200, 0, 0, 50, 0, 0}, "250"},
        {{16, 0, 0, 4, 0, 0}, {150, 0, 0, 50, 0, 0}, "200"},
        {{2, 0, 0, 4, 0, 0}, {100, 0, 0, 50, 0, 0}, "150"},
    };
    for (const Case& c : cases) {
        GameState state;
        for (int slot = 0; slot < 6; ++slot)
            state.DeclarationPoints[slot][3] = c.Kinds[slot];
        ValueSeatDeclarations(state, 3);
        EXPECT_EQ(SlotsOf(state, 3), c.Points);
        EXPECT_EQ(state.DeclarationPointsText[3], c.Text);
    }
}

TEST(Declarations, SequenceTopNames) {
    EXPECT_EQ(SequenceTopName(17), "à l'As de Pique");
    EXPECT_EQ(SequenceTopName(2), "au Roi de Coeur");
    EXPECT_EQ(SequenceTopName(11), "à la Dame de Carreau");
    EXPECT_EQ(SequenceTopName(28), "au Valet de Trefle");
    EXPECT_EQ(SequenceTopName(21), "au Dix de Pique");
    EXPECT_EQ(SequenceTopName(30), "au Neuf de Trefle");
}

struct BestCase {
    const char* Name;
    int Trump;
    std::array<const char*, 4> Hands; // seats 1..4, only the cards that matter
    int Best;
};

// clang-format off
const BestCase BestCases[] = {
    {"a cinquante beats a higher tierce", Trefle,
     {"", "ACo KCo QCo", "10Pi 9Pi 8Pi 7Pi", ""}, 3},
    {"tierces to the ace: the trump's wins", Pique,
     {"", "ACo KCo QCo", "APi KPi QPi", ""}, 3},
    {"tierces to the ace: the suit right after the trump wins", Coeur,
     {"ATr KTr QTr", "", "", "ACa KCa QCa"}, 4},
    {"a higher tierce beats a trump tierce", Coeur,
     {"", "KCo QCo JCo", "APi KPi QPi", ""}, 3},
    {"cents by height", Trefle,
     {"KCo QCo JCo 10Co 9Co", "APi KPi QPi JPi 10Pi", "", ""}, 2},
    {"a cent beats two cinquantes", Carreau,
     {"ACo KCo QCo JCo ATr KTr QTr JTr", "KPi QPi JPi 10Pi 9Pi", "", ""}, 2},
    {"only the first sequence is compared", Trefle,
     {"10Co 9Co 8Co 7Co APi KPi QPi", "", "ACa KCa QCa JCa", ""}, 3},
    {"a carré of queens beats a cent", Trefle,
     {"JCo 10Co 9Co 8Co 7Co", "", "", "QCo QCa QPi QTr"}, 4},
    {"jacks beat nines", Trefle,
     {"", "9Co 9Ca 9Pi 9Tr", "JCo JCa JPi JTr", ""}, 3},
    {"aces beat kings", Trefle,
     {"KCo KCa KPi KTr", "", "", "ACo ACa APi ATr"}, 4},
    {"nobody declares", Trefle,
     {"ACo JCo", "KCa 9Ca 7Ca", "", "10Tr"}, 0},
};
// clang-format on

TEST(Declarations, BestDeclarer) {
    for (const BestCase& c : BestCases) {
        SCOPED_TRACE(c.Name);
        GameState state = Dealt(c.Trump, c.Hands);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            FindSeatDeclarations(state, seat);
            ValueSeatDeclarations(state, seat);
        }
        EXPECT_EQ(BestDeclarer(state), c.Best);
    }
}

struct ComparedEvents : GameEvents {
    int Calls = 0;
    int Best = -1;
    ShownDeclarations Shown;
    void DeclarationsCompared(const GameState&, const ShownDeclarations& shown) override {
        ++Calls;
        Best = shown.Best;
        Shown = shown;
    }
};

class DeclarationsEngine : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetEvents(&events);
        table.NameBox = "Zoé";
    }

    // A full deal, every card once; the player's name differs from the name box text.
    void Deal(int trump, const std::array<const char*, 4>& hands) {
        engine.State = Dealt(trump, hands);
        engine.State.PlayerName = "ZOE";
    }

    FakeTable table;
    ScriptedRandom random;
    Engine engine{table, random};
    ComparedEvents events;
};

TEST_F(DeclarationsEngine, CinquanteBestTierceTooWeakBeloteByTheNameBox) {
    Deal(Pique, {"JCo 9Co ACa QCa KPi QPi ATr QTr", "ACo KCo QCo 10Co KCa JCa KTr 10Tr",
                 "8Co 8Ca 10Pi 9Pi 8Pi 7Pi JTr 8Tr", "7Co 10Ca 9Ca 7Ca APi JPi 9Tr 7Tr"});

    EngineTestAccess::FindDeclarations(engine);
    EXPECT_EQ(table.Log, (std::vector<std::string>{
                             "SetText ET4 =  ANNONCE :\n",
                             "SetText ET5 =  ANNONCE :\nTierce trop faible",
                             "SetText ET6 =  ANNONCE :\nCinquante trop faible",
                             "SetText ET7 =  ANNONCE :\n",
                             "SetText ET14 = ",
                         }));

    table.Log.clear();
    EngineTestAccess::AnnounceDeclarations(engine);
    EXPECT_EQ(table.Log, (std::vector<std::string>{
                             "SetText ET8 = BELOTE pour: Zoé    20",
                             "SetText ET9 = Meilleure ANNONCE: MARIUS   50",
                             "SetText ET6 =  ANNONCES:\nCinquante: au Dix de Pique = 50 pts",
                         }));
    EXPECT_EQ(table.Texts["ET5"], " ANNONCE :\nTierce trop faible");
    const GameState& state = engine.State;
    EXPECT_EQ(state.BeloteSeat, 1);
    EXPECT_EQ(state.BelotePoints[1], 20);
    EXPECT_EQ(SlotsOf(state, 2), (std::array<int, 6>{}));
    EXPECT_EQ(SlotsOf(state, 3), (std::array<int, 6>{0, 0, 50, 0, 0, 0}));
    EXPECT_EQ(state.DeclarationPointsText[0], "0");
    EXPECT_EQ(events.Calls, 1);
    EXPECT_EQ(events.Best, 3);
    // The event tells the lines as values: what each line shows, nothing more.
    const ShownDeclarations& shown = events.Shown;
    EXPECT_EQ(shown.BeloteSeat, 1);
    EXPECT_EQ(shown.Lines[1], ShownLine{});
    EXPECT_EQ(shown.Lines[2], (ShownLine{DeclarationKind::Tierce, false, 0, {}, 0}));
    EXPECT_EQ(shown.Lines[3],
              (ShownLine{DeclarationKind::Cinquante, true, 0, {{{4, Card("10Pi")}, {}}}, 50}));
    EXPECT_EQ(shown.Lines[4], ShownLine{});
}

TEST_F(DeclarationsEngine, HumanBestWithTwoCarresOthersLoseTheirs) {
    Deal(Carreau, {"ACo JCo ACa JCa APi JPi ATr JTr", "KCo 10Co KCa QCa 9Ca QPi 7Pi 10Tr",
                   "9Co 7Co 10Ca 7Ca KPi KTr 9Tr 7Tr", "QCo 8Co 8Ca 10Pi 9Pi 8Pi QTr 8Tr"});

    EngineTestAccess::FindDeclarations(engine);
    EngineTestAccess::AnnounceDeclarations(engine);

    EXPECT_EQ(table.Texts["ET4"], " ANNONCES:\nCarré de valets + Carré d'As = 300 pts");
    EXPECT_EQ(table.Texts["ET5"], " ANNONCE :\n");
    EXPECT_EQ(table.Texts["ET6"], " ANNONCE :\n");
    EXPECT_EQ(table.Texts["ET7"], " ANNONCE :\nTierce trop faible");
    EXPECT_EQ(table.Texts["ET8"], "BELOTE pour: CESAR    20");
    EXPECT_EQ(table.Texts["ET9"], "Meilleure ANNONCE: Zoé   300");
    const GameState& state = engine.State;
    EXPECT_EQ(state.BeloteSeat, 2);
    EXPECT_EQ(state.BelotePoints[2], 20);
    EXPECT_EQ(SlotsOf(state, 1), (std::array<int, 6>{300, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SlotsOf(state, 4), (std::array<int, 6>{}));
    EXPECT_EQ(events.Best, 1);
    EXPECT_EQ(events.Shown.BeloteSeat, 2);
    EXPECT_EQ(events.Shown.Lines[1], (ShownLine{DeclarationKind::Carre, true, 32 + 8, {}, 300}));
    EXPECT_EQ(events.Shown.Lines[4], (ShownLine{DeclarationKind::Tierce, false, 0, {}, 0}));
}

struct SequencesCase {
    const char* Name;
    const char* Hand;
    std::array<DeclaredSequence, 2> Sequences; // top cards by Card()'s names below
    std::array<const char*, 2> Tops;
};

// clang-format off
const SequencesCase SequencesCases[] = {
    {"nothing", "ACo JCo KCa 9Ca QPi 8Pi JTr 7Tr", {}, {"", ""}},
    {"a cent and a tierce", "ACo KCo QCo JCo 10Co 9Pi 8Pi 7Pi", {{{5, 0}, {3, 0}}}, {"ACo", "9Pi"}},
    {"two tierces, the higher first", "KCo QCo JCo 10Ca 9Ca 8Ca APi ATr", {{{3, 0}, {3, 0}}}, {"KCo", "10Ca"}},
    {"a tierce in the rows above the strongest is not declared", "QCa JCa 10Ca KTr QTr JTr 8Pi 7Pi",
     {{{3, 0}, {}}}, {"KTr", ""}},
    {"a carré and a tierce of its cards", "JCo JCa JPi JTr 10Tr 9Tr ACo 8Pi", {{{3, 0}, {}}}, {"JTr", ""}},
    {"two carrés, no sequence", "ACo ACa APi ATr KCo KCa KPi KTr", {}, {"", ""}},
};
// clang-format on

TEST(Declarations, DeclaredSequencesAreTheLineSequences) {
    for (const SequencesCase& c : SequencesCases) {
        SCOPED_TRACE(c.Name);
        GameState state = Dealt(Coeur, {c.Hand, "", "", ""});
        std::array<DeclaredSequence, 2> expected = c.Sequences;
        for (int i = 0; i < 2; ++i)
            expected[i].Top = *c.Tops[i] ? Card(c.Tops[i]) : 0;
        EXPECT_EQ(DeclaredSequencesOf(state, 1), expected);
        // The search writes the same sequences into the seat's words.
        FindSeatDeclarations(state, 1);
        for (const DeclaredSequence& sequence : expected) {
            if (sequence.Top == 0) continue;
            EXPECT_NE(state.DeclarationDescription[1].find(SequenceTopName(sequence.Top)), std::string::npos);
        }
    }
}

TEST_F(DeclarationsEngine, NobodyDeclares) {
    Deal(Coeur, {"ACo 10Co KCa 9Ca QPi 8Pi JTr 7Tr", "KCo 9Co QCa 8Ca JPi 7Pi ATr 10Tr",
                 "QCo 8Co JCa 7Ca APi 10Pi KTr 9Tr", "JCo 7Co ACa 10Ca KPi 9Pi QTr 8Tr"});

    EngineTestAccess::FindDeclarations(engine);
    EngineTestAccess::AnnounceDeclarations(engine);

    for (int seat = 1; seat <= SeatCount; ++seat) {
        EXPECT_EQ(table.Text(DeclarationLine(seat)), " ANNONCE :\n");
        EXPECT_EQ(SlotsOf(engine.State, seat), (std::array<int, 6>{}));
        EXPECT_EQ(engine.State.DeclarationPointsText[seat], "0");
    }
    EXPECT_EQ(table.Texts["ET9"], "Meilleure ANNONCE: ");
    EXPECT_TRUE(table.Calls("SetText ET8").empty());
    EXPECT_EQ(engine.State.BeloteSeat, 0);
    EXPECT_EQ(events.Calls, 1);
    EXPECT_EQ(events.Best, 0);
}

} // namespace
} // namespace quorvane
