// The coinche: the same teams, the contract bid for points in an auction, coinche and surcoinche; a match to
// 2000.
#pragma once

#include "Words.h"
#include "variants/Variant.h"

namespace quorvane {

class CoincheGame final : public Variant {
public:
    GameVariant Id() const override { return GameVariant::Coinche; }
    std::string_view Word() const override { return "coinche"; }
    std::string_view Title() const override { return QUORVANE_WORDS("Engine", "Coinche"); }
    bool BidsByAuction() const override { return true; }
    int UsualPoints() const override { return 2000; }

    CodeSet PlayableCodes(const GameState& state, int seat) const override;
    CodeSet HumanPlayableCodes(const GameState& state) const override;
    Refusal HumanRefusal(const GameState& state, int row) const override;
    int ClassicCardRow(const GameState& state, int seat) const override;

    void KeepCountedKinds(GameState& state, int seat) const override;
    bool DeclarationsCount(int seat, int best) const override;

    bool TakerIsDedans(const GameState& state) const override;
    void SettleHand(GameState& state, HandResult& result) const override;

    CallChoice ChooseCall(const GameState& state, int seat, Level level,
                          const ExpertSettings& settings) const override;
    ExpertChoice WeighCalls(const SeatKnowledge& knowledge, const ExpertSettings& settings) const override;
    bool ClassicCallsAgree(GameState& state, const ContractAuction& heard, int seat) const override;
    CallPieces CallPiecesOf(const AuctionCall& call) const override;
    std::string_view StakeWords(ContractStake stake) const override;
    std::string CallRefusalWords(CallRefusal refusal) const override;

    int ExpertRedealGain() const override;
};

} // namespace quorvane
