// Belote in teams: the human and MARIUS against CESAR and PANISSE, the trump taken as in the game's own
// rules, each team scoring together; a match to 1000.
#pragma once

#include "Words.h"
#include "variants/Variant.h"

namespace quorvane {

class TeamGame final : public Variant {
public:
    GameVariant Id() const override { return GameVariant::Teams; }
    std::string_view Word() const override { return "equipe"; }
    std::string_view Title() const override { return QUORVANE_WORDS("Engine", "Belote en équipes"); }
    int UsualPoints() const override { return 1000; }

    CodeSet PlayableCodes(const GameState& state, int seat) const override;
    CodeSet HumanPlayableCodes(const GameState& state) const override;
    Refusal HumanRefusal(const GameState& state, int row) const override;
    int ClassicCardRow(const GameState& state, int seat) const override;

    bool DeclarationsCount(int seat, int best) const override;
    // Every declaration a seat holds, as clubs count them (TeamDeclarations).
    void FindSeatDeclarations(GameState& state, int seat) const override;
    std::array<DeclaredSequence, 2> DeclaredSequencesOf(const GameState& state, int seat) const override;
    void ValueSeatDeclarations(GameState& state, int seat) const override;
    int BestDeclarer(const GameState& state) const override;

    bool TakerIsDedans(const GameState& state) const override;
    void SettleHand(GameState& state, HandResult& result) const override;

    int ExpertRedealGain() const override;
};

} // namespace quorvane
