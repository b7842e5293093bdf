// The game a match is played as, chosen by the player: everyone for himself (the game's own rules)
// or two against two. A match keeps its variant from its first deal to its last. GameVariant is
// the variant's key in the registry (VariantRegistry.h), which holds its rules: the game asks the
// variant (RulesOf), never compares keys.
#pragma once

namespace quorvane {

enum class GameVariant : unsigned char {
    Individual, // "Chacun pour soi": each seat scores for himself
    Teams,      // "Belote en équipes": the human and MARIUS against CESAR and PANISSE
    Coinche,    // "Coinche": the same teams, an auction for points, coinche and surcoinche
};

// The variant a match is played in until the player chooses another, and the one of a journal that
// names none: the game's own rules.
inline constexpr GameVariant DefaultGameVariant = GameVariant::Individual;

// Partners in the team game sit face to face: seats 1 and 3 (the human and MARIUS) are team 1,
// seats 2 and 4 (CESAR and PANISSE) team 2.
constexpr int TeamCount = 2;
constexpr int TeamOf(int seat) {
    return (seat - 1) % 2 + 1;
}
constexpr int PartnerOf(int seat) {
    return (seat + 1) % 4 + 1;
}
// The team 1..2 facing team 1..2.
constexpr int OtherTeam(int team) {
    return 3 - team;
}
// The first seat of team 1..2: 1 or 2; the other is its partner.
constexpr int FirstSeatOf(int team) {
    return team;
}

} // namespace quorvane
