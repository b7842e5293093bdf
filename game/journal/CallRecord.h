// The coinche call of a journal's call record: "p" a pass, "b 100 3" a bid of 100 with trump suit 3 ("b 120
// 5" sans atout, "b 80 6" tout atout), "c" a coinche, "s" a surcoinche.
#pragma once

#include "variants/coinche/CoincheAuction.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The values of a call record for `call`.
std::string CallRecordValues(const CoincheCall& call);

// The call written as `values`, nothing when they are not a call's.
std::optional<CoincheCall> CallOfRecordValues(std::string_view values);

} // namespace quorvane
