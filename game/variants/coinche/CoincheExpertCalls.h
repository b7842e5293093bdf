// The expert's calls in the coinche's auction.
#pragma once

#include "expert/Levels.h"
#include "expert/SeatKnowledge.h"

namespace quorvane {

// The coinche: Choice the index of the call in LegalCalls(Seen.Auction, Seat). The calls are weighed
// by their lead (see CoincheExpertCalls.cpp): Gain, NextBestGain and Best tell the points the seat's team
// expects to end the hand ahead of the other team.
ExpertChoice ExpertCoincheCall(const SeatKnowledge& knowledge, const ExpertSettings& settings);

} // namespace quorvane
