#include "variants/Variant.h"

#include "Words.h"
#include "variants/teams/TeamScoring.h"

namespace quorvane {

void Variant::FindSeatDeclarations(GameState& state, int seat) const {
    quorvane::FindSeatDeclarations(state, seat);
    KeepCountedKinds(state, seat);
}

std::array<DeclaredSequence, 2> Variant::DeclaredSequencesOf(const GameState& state, int seat) const {
    return quorvane::DeclaredSequencesOf(state, seat);
}

void Variant::ValueSeatDeclarations(GameState& state, int seat) const {
    quorvane::ValueSeatDeclarations(state, seat);
}

int Variant::BestDeclarer(const GameState& state) const {
    return quorvane::BestDeclarer(state);
}

bool Variant::SeatIsCapot(const GameState& state, int seat) const {
    return TeamIsCapot(state, seat);
}

void Variant::CountHandPoints(GameState& state) const {
    TeamCountHandPoints(state);
}

int Variant::MatchWinner(const GameState& state) const {
    return TeamMatchWinnerOf(state);
}

CallChoice Variant::ChooseCall(const GameState&, int, Level, const ExpertSettings&) const {
    return {PassCall, 0};
}

ExpertChoice Variant::WeighCalls(const SeatKnowledge&, const ExpertSettings&) const {
    return {};
}

bool Variant::ClassicCallsAgree(GameState&, const ContractAuction&, int) const {
    return true;
}

CallPieces Variant::CallPiecesOf(const AuctionCall&) const {
    return {};
}

std::string_view Variant::StakeWords(ContractStake) const {
    return {};
}

std::string Variant::CallWords(const AuctionCall& call) const {
    const CallPieces pieces = CallPiecesOf(call);
    return pieces.Value + std::string(pieces.Joiner) + std::string(pieces.Contract);
}

std::string Variant::ContractWords(const ContractAuction& auction, std::string_view takerName) const {
    if (auction.Taker == 0) return {};
    return std::string(takerName) + QUORVANE_WORDS("Engine", " : ") +
           CallWords(BidCall(auction.Value, auction.Suit)) + std::string(StakeWords(auction.Stake));
}

std::string Variant::CallRefusalWords(CallRefusal) const {
    return {};
}

} // namespace quorvane
