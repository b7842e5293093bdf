// The variant registry: each key finds its own variant, each word names it back (the words are
// written in journals and settings files, the keys in the record).
#include "variants/VariantRegistry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace quorvane {
namespace {

struct RegisteredCase {
    GameVariant Id;
    std::string_view Word;
    std::string_view Title;
    bool Teams;
    bool Auction;
    int UsualPoints;
};

TEST(VariantRegistry, ListsEachVariantUnderItsKeyInTheWindowsOrder) {
    const RegisteredCase cases[] = {
        {GameVariant::Individual, "individuel", "Chacun pour soi", false, false, 0},
        {GameVariant::Teams, "equipe", "Belote en équipes", true, false, 1000},
        {GameVariant::Coinche, "coinche", "Coinche", true, true, 2000},
    };
    ASSERT_EQ(Variants().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const RegisteredCase& c = cases[i];
        const Variant* listed = Variants()[i];
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(listed->Id(), c.Id);
        EXPECT_EQ(&VariantOf(c.Id), listed);
        EXPECT_EQ(VariantNamed(c.Word), listed);
        EXPECT_EQ(listed->Word(), c.Word);
        EXPECT_EQ(listed->Title(), c.Title);
        EXPECT_EQ(listed->PlaysInTeams(), c.Teams);
        EXPECT_EQ(listed->BidsByAuction(), c.Auction);
        EXPECT_EQ(listed->UsualPoints(), c.UsualPoints);
    }
    // A journal that names no variant is played by the game's own rules, listed first.
    EXPECT_EQ(Variants().front()->Id(), DefaultGameVariant);
}

TEST(VariantRegistry, NamesNoVariantForAnotherWord) {
    for (const std::string_view word : {"", "Coinche", "equipes", "individuel ", "belote"})
        EXPECT_EQ(VariantNamed(word), nullptr) << '"' << word << '"';
}

} // namespace
} // namespace quorvane
