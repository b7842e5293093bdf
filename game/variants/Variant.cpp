#include "variants/Variant.h"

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

CallChoice Variant::ChooseCall(const GameState&, int, Level, const ExpertSettings&) const {
    return {PassCall, 0};
}

ExpertChoice Variant::WeighCalls(const SeatKnowledge&, const ExpertSettings&) const {
    return {};
}

bool Variant::ClassicCallsAgree(GameState&, const ContractAuction&, int) const {
    return true;
}

std::string Variant::CallWords(const AuctionCall&) const {
    return {};
}

std::string Variant::ContractWords(const ContractAuction&, std::string_view) const {
    return {};
}

std::string Variant::CallRefusalWords(CallRefusal) const {
    return {};
}

} // namespace quorvane
