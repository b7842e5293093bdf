// The coinche's calls and contract in words, as the table shows and says them; a table translates
// them piece by piece.
#pragma once

#include "auction/ContractAuction.h"

#include <string>
#include <string_view>

namespace quorvane {

// A call in pieces: "100", " à ", "Pique"; "Capot", " ", "Sans atout"; "Passe", "", "";
// "Coinche", "", "" and "Surcoinche", "", "" for the double and the redouble.
CallPieces PiecesOf(const AuctionCall& call);
// A call in words: "Passe", "100 à Pique", "Capot à Coeur", "120 Sans atout", "Capot Tout atout",
// "Coinche", "Surcoinche".
std::string CallWords(const AuctionCall& call);
// What the stake adds to the contract's words: ", coinché", ", surcoinché" or nothing.
std::string_view StakeWords(ContractStake stake);

// The contract in words after the taker's name: "MARIUS : 100 à Pique", with ", coinché" or
// ", surcoinché"; empty when nobody bid.
std::string ContractWords(const ContractAuction& auction, std::string_view takerName);

// Why a call is refused, in words for the player; empty for CallRefusal::None.
std::string_view RefusalWords(CallRefusal refusal);

} // namespace quorvane
