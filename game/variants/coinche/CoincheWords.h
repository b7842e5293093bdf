// The coinche's calls and contract in words, in the pieces a table translates one by one (the
// variant joins them: Variant::CallWords, ContractWords).
#pragma once

#include "auction/ContractAuction.h"

#include <string_view>

namespace quorvane {

// A call in pieces: "100", " à ", "Pique"; "Capot", " ", "Sans atout"; "Passe", "", "";
// "Coinche", "", "" and "Surcoinche", "", "" for the double and the redouble.
CallPieces PiecesOf(const AuctionCall& call);
// What the stake adds to the contract's words: ", coinché", ", surcoinché" or nothing.
std::string_view StakeWords(ContractStake stake);

// Why a call is refused, in words for the player; empty for CallRefusal::None.
std::string_view RefusalWords(CallRefusal refusal);

} // namespace quorvane
