// Everyone for himself: the game's own rules, each seat scoring for himself, the trump taken on the turned
// card in two rounds; a match to the player's own points. Its rules are the game's own files (TrickPlay,
// ComputerPlay, Declarations, Scoring), which this class hands the match to.
#pragma once

#include "Words.h"
#include "variants/Variant.h"

namespace quorvane {

class IndividualGame final : public Variant {
public:
    GameVariant Id() const override { return GameVariant::Individual; }
    std::string_view Word() const override { return "individuel"; }
    std::string_view Title() const override { return QUORVANE_WORDS("Engine", "Chacun pour soi"); }
    bool PlaysInTeams() const override { return false; }
    int UsualPoints() const override { return 0; }

    CodeSet PlayableCodes(const GameState& state, int seat) const override;
    CodeSet HumanPlayableCodes(const GameState& state) const override;
    Refusal HumanRefusal(const GameState& state, int row) const override;
    int ClassicCardRow(const GameState& state, int seat) const override;

    bool DeclarationsCount(int seat, int best) const override;

    bool SeatIsCapot(const GameState& state, int seat) const override;
    void MarkTricklessHand(GameState& state) const override;
    void CountHandPoints(GameState& state) const override;
    bool TakerIsDedans(const GameState& state) const override;
    void SettleHand(GameState& state, HandResult& result) const override;
    int MatchWinner(const GameState& state) const override;

    int ExpertRedealGain() const override;
};

} // namespace quorvane
