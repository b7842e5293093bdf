// The coinche plays its tricks as the team game does (TeamTricks, TeamPlay), except in sans atout
// and tout atout (contracts/SansToutAtout, CoincheContractPlay), and hands the rest to
// its own files beside this one: the belote its only declaration (CoincheDeal), its contract's
// account (CoincheScoring).
#include "variants/coinche/CoincheGame.h"

#include "GameEvents.h"
#include "contracts/SansToutAtout.h"
#include "variants/coinche/CoincheCalls.h"
#include "variants/coinche/CoincheContractPlay.h"
#include "variants/coinche/CoincheDeal.h"
#include "variants/coinche/CoincheExpertCalls.h"
#include "variants/coinche/CoincheScoring.h"
#include "variants/coinche/CoincheWords.h"
#include "variants/teams/TeamPlay.h"
#include "variants/teams/TeamTricks.h"

namespace quorvane {

namespace {

constexpr int RedealGain = 140; // points a team gains on an average hand

// In sans atout and tout atout by their rules, under a trump suit by the team game's.
CodeSet CoinchePlayableCodes(const GameState& state, int seat) {
    return state.SansOrToutAtout != 0 ? ContractPlayableCodes(state, seat) : TeamPlayableCodes(state, seat);
}

Refusal CoincheHumanRefusal(const GameState& state, int row) {
    if (state.SansOrToutAtout == 0) return TeamHumanRefusal(state, row);
    if (row < 1 || row > 8 || state.HandTable[row][Human] == 0) return Refusal::None;
    return ContractRefusal(state, Human, state.HandTable[row][Human]);
}

} // namespace

CodeSet CoincheGame::PlayableCodes(const GameState& state, int seat) const {
    return CoinchePlayableCodes(state, seat);
}

CodeSet CoincheGame::HumanPlayableCodes(const GameState& state) const {
    return CoinchePlayableCodes(state, Human);
}

// Out of line and cold: the click that plays a card must not carry the search for a refusal's rule.
[[gnu::cold, gnu::noinline]] Refusal CoincheGame::HumanRefusal(const GameState& state, int row) const {
    return CoincheHumanRefusal(state, row);
}

int CoincheGame::ClassicCardRow(const GameState& state, int seat) const {
    return CoincheCardRow(state, seat);
}

// The belote only: carrés and sequences are not announced.
void CoincheGame::KeepCountedKinds(GameState& state, int seat) const {
    KeepOnlyBelote(state, seat);
}

// No declaration is compared: the belote alone counts, and it is not compared.
bool CoincheGame::DeclarationsCount(int, int) const {
    return false;
}

// The takers failed their contract.
bool CoincheGame::TakerIsDedans(const GameState& state) const {
    return CoincheTakersFailed(state);
}

void CoincheGame::SettleHand(GameState& state, HandResult& result) const {
    CoincheSettleHand(state, result.Contract);
}

CallChoice CoincheGame::ChooseCall(const GameState& state, int seat, Level level,
                                   const ExpertSettings& settings) const {
    return ChooseCoincheCall(state, seat, level, settings);
}

ExpertChoice CoincheGame::WeighCalls(const SeatKnowledge& knowledge, const ExpertSettings& settings) const {
    return ExpertCoincheCall(knowledge, settings);
}

bool CoincheGame::ClassicCallsAgree(GameState& state, const ContractAuction& heard, int seat) const {
    return quorvane::ClassicCallsAgree(state, heard, seat);
}

CallPieces CoincheGame::CallPiecesOf(const AuctionCall& call) const {
    return PiecesOf(call);
}

std::string_view CoincheGame::StakeWords(ContractStake stake) const {
    return quorvane::StakeWords(stake);
}

std::string CoincheGame::CallRefusalWords(CallRefusal refusal) const {
    return std::string(RefusalWords(refusal));
}

int CoincheGame::ExpertRedealGain() const {
    return RedealGain;
}

} // namespace quorvane
