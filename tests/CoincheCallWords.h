// The coinche's calls and contracts in words, as its variant gives them to the table.
#pragma once

#include "variants/VariantRegistry.h"
#include "variants/coinche/CoincheWords.h"

#include <string>
#include <string_view>

namespace quorvane {

inline std::string CallWords(const AuctionCall& call) {
    return VariantOf(GameVariant::Coinche).CallWords(call);
}

inline std::string ContractWords(const ContractAuction& auction, std::string_view takerName) {
    return VariantOf(GameVariant::Coinche).ContractWords(auction, takerName);
}

} // namespace quorvane
