// The team game's declarations as clubs count them, on worked hands, beside what the individual
// game makes of the same hands with its own rules.
#include "variants/teams/TeamDeclarations.h"

#include "Cards.h"
#include "DealtHands.h"
#include "Declarations.h"
#include "Engine.h"
#include "EngineTestAccess.h"
#include "FakeTable.h"
#include "Random.h"
#include "events/ShownDeclarations.h"
#include "flow/HandFlow.h"
#include "variants/VariantRegistry.h"
#include "variants/VariantRules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quorvane {
namespace {

// A sequence named by its length and its top card ("" for none).
struct NamedSequence {
    int Length;
    const char* Top;
};

std::array<DeclaredSequence, 2> Sequences(const std::array<NamedSequence, 2>& named) {
    std::array<DeclaredSequence, 2> sequences{};
    for (std::size_t i = 0; i < named.size(); ++i)
        if (*named[i].Top) sequences[i] = {named[i].Length, Card(named[i].Top)};
    return sequences;
}

struct SeatCase {
    const char* Name;
    int Trump;
    const char* Hand;
    const char* TeamWords;
    std::array<NamedSequence, 2> TeamSequences; // the strongest first
    int TeamPoints;
    const char* IndividualWords; // the game's own rules, unchanged
    int IndividualPoints;
};

// clang-format off
const SeatCase SeatCases[] = {
    {"two tierces where the individual search keeps the higher one", Coeur,
     "QCa JCa 10Ca KTr QTr JTr 8Pi 7Pi",
     "Tierce: au Roi de Trefle + Tierce: à la Dame de Carreau", {{{3, "KTr"}, {3, "QCa"}}}, 40,
     "Tierce: au Roi de Trefle", 20},
    {"two tierces where the individual search does not look below the higher one", Carreau,
     "9Co 8Co 7Co APi KPi QPi KTr 9Tr",
     "Tierce: à l'As de Pique + Tierce: au Neuf de Coeur", {{{3, "APi"}, {3, "9Co"}}}, 40,
     "Tierce: à l'As de Pique", 20},
    {"a carré and a cinquante in the other cards", Coeur,
     "9Co 9Ca 9Pi 9Tr ATr KTr QTr JTr",
     "Carré de Neufs + Cinquante: à l'As de Trefle", {{{4, "ATr"}, {0, ""}}}, 150 + 50,
     "Carré de Neufs + Tierce: à l'As de Trefle", 150 + 20},
    {"a cent through a card of the carré", Pique,
     "JCo JCa JPi JTr ACo KCo QCo 10Co",
     "Carré de valets + Cent: à l'As de Coeur", {{{5, "ACo"}, {0, ""}}}, 200 + 100,
     "Carré de valets + Tierce: à l'As de Coeur", 200 + 20},
    {"a carré and two tierces, each through one of its cards", Trefle,
     "JCo JCa JPi JTr KCo QCo 10Pi 9Pi",
     "Carré de valets + Tierce: au Roi de Coeur + Tierce: au Valet de Pique", {{{3, "KCo"}, {3, "JPi"}}},
     200 + 20 + 20,
     "Carré de valets + Tierce: au Roi de Coeur", 200 + 20},
    {"two tierces to the ace: the trump's first", Pique,
     "ACo KCo QCo APi KPi QPi 8Ca 7Tr",
     "Tierce: à l'As de Pique + Tierce: à l'As de Coeur", {{{3, "APi"}, {3, "ACo"}}}, 40,
     "Tierce: à l'As de Coeur + Tierce: à l'As de Pique", 40},
    {"a run of eight is a cent of its top five and a tierce of the rest", Trefle,
     "APi KPi QPi JPi 10Pi 9Pi 8Pi 7Pi",
     "Cent: à l'As de Pique + Tierce: au Neuf de Pique", {{{5, "APi"}, {3, "9Pi"}}}, 120,
     "Cent: à l'As de Pique + Tierce: au Neuf de Pique", 120},
    {"a run of six is one cent, its lowest card left alone", Trefle,
     "ACo KCo QCo JCo 10Co 9Co 8Pi 7Tr",
     "Cent: à l'As de Coeur", {{{5, "ACo"}, {0, ""}}}, 100,
     "Cent: à l'As de Coeur", 100},
    {"two carrés", Trefle,
     "JCo JCa JPi JTr 9Co 9Ca 9Pi 9Tr",
     "Carré de valets + Carré de Neufs", {{{0, ""}, {0, ""}}}, 200 + 150,
     "Carré de valets + Carré de Neufs", 350},
    {"nothing but the belote", Carreau,
     "KCa QCa ACo 9Co 7Pi JPi 10Tr 8Tr",
     "", {{{0, ""}, {0, ""}}}, 0,
     "", 0},
};
// clang-format on

TEST(TeamDeclarations, EverySeatDeclaresAllItHoldsTheIndividualGameItsOwn) {
    for (const SeatCase& c : SeatCases) {
        SCOPED_TRACE(c.Name);
        GameState teams = Dealt(c.Trump, {"", c.Hand, "", ""}, GameVariant::Teams);
        RulesOf(teams).FindSeatDeclarations(teams, 2);
        EXPECT_EQ(teams.DeclarationDescription[2], c.TeamWords);
        EXPECT_EQ(RulesOf(teams).DeclaredSequencesOf(teams, 2), Sequences(c.TeamSequences));
        RulesOf(teams).ValueSeatDeclarations(teams, 2);
        EXPECT_EQ(DeclarationSum(teams, 2), c.TeamPoints);
        EXPECT_EQ(teams.DeclarationPointsText[2], std::to_string(c.TeamPoints));

        GameState individual = Dealt(c.Trump, {"", c.Hand, "", ""});
        FindSeatDeclarations(individual, 2);
        EXPECT_EQ(individual.DeclarationDescription[2], c.IndividualWords);
        ValueSeatDeclarations(individual, 2);
        EXPECT_EQ(DeclarationSum(individual, 2), c.IndividualPoints);
    }
}

struct CompareCase {
    const char* Name;
    int Trump;
    int Opener;                       // the first to lead
    std::array<const char*, 4> Hands; // seats 1..4, only the cards that matter
    int TeamBest;
    PerSeat TeamKept; // each seat's declaration points once compared
    int IndividualBest;
};

// clang-format off
const CompareCase CompareCases[] = {
    {"equal tierces, neither in trump: the opener's, on team 1", Carreau, 1,
     {"ACo KCo QCo", "APi KPi QPi", "", "9Tr 8Tr 7Tr"}, 1, {0, 20, 0, 0, 0}, 2},
    {"equal tierces, neither in trump: team 2's seat plays first after the opener", Carreau, 3,
     {"ACo KCo QCo", "", "10Pi 9Pi 8Pi", "APi KPi QPi"}, 4, {0, 0, 0, 0, 20}, 4},
    {"equal tierces, neither in trump: the opener's, on team 2", Carreau, 4,
     {"ACo KCo QCo 9Tr 8Tr 7Tr", "", "APi KPi QPi", "ATr KTr QTr"}, 4, {0, 0, 0, 0, 20}, 3},
    {"equal cinquantes, one in trump: the trump's, though the other plays first", Carreau, 1,
     {"ACo KCo QCo JCo", "ACa KCa QCa JCa", "", ""}, 2, {0, 0, 50, 0, 0}, 2},
    {"a higher tierce beats the opener's", Trefle, 2,
     {"ACo KCo QCo", "KPi QPi JPi", "10Ca 9Ca 8Ca", ""}, 1, {0, 20, 0, 20, 0}, 1},
    {"the best declaration is compared, not the sum: a cinquante beats two tierces", Carreau, 1,
     {"ACo KCo QCo 10Pi 9Pi 8Pi", "KTr QTr JTr 10Tr", "", ""}, 2, {0, 0, 50, 0, 0}, 2},
};
// clang-format on

TEST(TeamDeclarations, EqualBestDeclarationsGoToTheTrumpThenToTheFirstToPlay) {
    for (const CompareCase& c : CompareCases) {
        SCOPED_TRACE(c.Name);
        GameState teams = Dealt(c.Trump, c.Hands, GameVariant::Teams);
        teams.DealOpener = c.Opener;
        FindEveryDeclaration(teams);
        EXPECT_EQ(CompareDeclarations(teams), c.TeamBest);
        for (int seat = 1; seat <= SeatCount; ++seat)
            EXPECT_EQ(DeclarationSum(teams, seat), c.TeamKept[seat]) << "seat " << seat;

        GameState individual = Dealt(c.Trump, c.Hands);
        individual.DealOpener = c.Opener;
        FindEveryDeclaration(individual);
        EXPECT_EQ(CompareDeclarations(individual), c.IndividualBest);
    }
}

struct ComparedEvents : GameEvents {
    ShownDeclarations Shown;
    void DeclarationsCompared(const GameState&, const ShownDeclarations& shown) override { Shown = shown; }
};

// The human's carré of jacks runs through two tierces, MARIUS holds two tierces: in teams both
// lines show every declaration; the individual game counts the human's carré and first tierce.
TEST(TeamDeclarations, TheLinesShowEveryCountedDeclaration) {
    struct Case {
        GameVariant Variant;
        const char* HumanLine;
        const char* MariusLine;
        const char* Best;
    };
    const Case cases[] = {
        {GameVariant::Teams,
         " ANNONCES:\nCarré de valets + Tierce: au Roi de Coeur + Tierce: au Valet de Pique = 240 pts",
         " ANNONCES:\nTierce: à l'As de Carreau + Tierce: au Neuf de Trefle = 40 pts",
         "Meilleure ANNONCE: Zoé   240"},
        {GameVariant::Individual, " ANNONCES:\nCarré de valets + Tierce: au Roi de Coeur = 220 pts",
         " ANNONCE :\nTierce trop faible", "Meilleure ANNONCE: Zoé   220"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantOf(c.Variant).Word()));
        FakeTable table;
        table.NameBox = "Zoé";
        ScriptedRandom random;
        Engine engine{table, random};
        ComparedEvents events;
        engine.SetEvents(&events);
        engine.State = Dealt(Pique,
                             {"JCo JCa JPi JTr KCo QCo 10Pi 9Pi", "10Ca 9Ca 8Ca 7Ca APi KPi QPi 8Pi",
                              "ACa KCa QCa 9Tr 8Tr 7Tr ACo 7Co", "10Co 9Co 8Co 7Pi ATr KTr QTr 10Tr"},
                             c.Variant);

        EngineTestAccess::FindDeclarations(engine);
        EXPECT_EQ(table.Texts["ET4"], " ANNONCE :\nCarré trop faible");
        EXPECT_EQ(table.Texts["ET5"], " ANNONCE :\nCinquante trop faible");
        EXPECT_EQ(table.Texts["ET7"], " ANNONCE :\nTierce trop faible");
        EngineTestAccess::AnnounceDeclarations(engine);
        EXPECT_EQ(table.Texts["ET4"], c.HumanLine);
        EXPECT_EQ(table.Texts["ET5"], " ANNONCE :\nCinquante trop faible");
        EXPECT_EQ(table.Texts["ET6"], c.MariusLine);
        EXPECT_EQ(table.Texts["ET7"], " ANNONCE :\nTierce trop faible");
        EXPECT_EQ(table.Texts["ET8"], "BELOTE pour: CESAR    20");
        EXPECT_EQ(table.Texts["ET9"], c.Best);
        if (c.Variant != GameVariant::Teams) continue;
        const ShownDeclarations& shown = events.Shown;
        EXPECT_EQ(shown.Best, 1);
        EXPECT_EQ(shown.Lines[1],
                  (ShownLine{DeclarationKind::Carre, true, 32, Sequences({{{3, "KCo"}, {3, "JPi"}}}), 240}));
        EXPECT_EQ(shown.Lines[3],
                  (ShownLine{DeclarationKind::Tierce, true, 0, Sequences({{{3, "ACa"}, {3, "9Tr"}}}), 40}));
        EXPECT_EQ(shown.Lines[2], (ShownLine{DeclarationKind::Cinquante, false, 0, {}, 0}));
    }
}

} // namespace
} // namespace quorvane
