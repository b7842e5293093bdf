// The call of a journal's call record: "p" a pass, "b 100 3" a bid of 100 with trump suit 3 ("b 120
// 5" sans atout, "b 80 6" tout atout), "c" a double, "s" a redouble.
#pragma once

#include "auction/ContractAuction.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The values of a call record for `call`.
std::string CallRecordValues(const AuctionCall& call);

// The call written as `values`, nothing when they are not a call's.
std::optional<AuctionCall> CallOfRecordValues(std::string_view values);

} // namespace quorvane
