// What the invariants of whole team games and coinche games share: the team game's obligations at
// a trick, read from the cards on it; the team that wins a match; the policies seat 1 plays by.
#pragma once

#include "Cards.h"
#include "GameState.h"
#include "HumanPolicy.h"
#include "variants/GameVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane {

struct Played {
    int Seat;
    int Card; // play code
};

inline CodeSet TrumpsAbove(int code) {
    return TrumpCodes & ~CodesUpTo(code);
}

// The team game's obligations, read from the cards on the trick: follow the suit led; on a trump
// lead go above the best trump when possible; void in a plain suit led, anything when the partner
// holds the trick, else a trump, above the opponent's when possible. `hand` still holds `card`.
inline bool KeepsTeamObligations(CodeSet hand, const std::vector<Played>& trick, int seat, int card) {
    if (trick.empty()) return true;
    const int led = trick.front().Card;
    Played best = trick.front();
    int bestTrump = 0;
    for (const Played& played : trick) {
        if (Beats(played.Card, best.Card)) best = played;
        if (IsTrump(played.Card)) bestTrump = std::max(bestTrump, played.Card);
    }
    const bool mustGoAbove = (hand & TrumpsAbove(bestTrump)) != 0;
    const bool trumpKept = IsTrump(card) && (!mustGoAbove || card > bestTrump);
    const CodeSet ledSuit = CodesBetween(BlockBaseOf(led) + 1, BlockBaseOf(led) + 8);
    if (IsTrump(led)) return (hand & TrumpCodes) == 0 || trumpKept;
    if ((hand & ledSuit) != 0) return SameBlock(card, led);
    if (best.Seat == PartnerOf(seat) || (hand & TrumpCodes) == 0) return true;
    return trumpKept;
}

// The first seat of the team at or past `target` and strictly ahead, 0 for none.
inline int TeamLeaderAtTarget(const PerSeat& score, int target) {
    const int first = score[FirstSeatOf(1)];
    const int second = score[FirstSeatOf(2)];
    if (first >= target && first > second) return FirstSeatOf(1);
    if (second >= target && second > first) return FirstSeatOf(2);
    return 0;
}

// How seat 1 bids and plays in a run.
struct PolicyPair {
    BidPolicy Bid;
    PlayPolicy Play;
    const char* Name;
};

inline void PrintTo(const PolicyPair& pair, std::ostream* out) {
    *out << pair.Name;
}

// The policy pairs the team games are played by, and their names in the tests' names.
inline auto TeamPolicyPairs() {
    return testing::Values(PolicyPair{BidPolicy::Robot, PlayPolicy::Robot, "RobotRobot"},
                           PolicyPair{BidPolicy::Take, PlayPolicy::First, "TakeFirst"},
                           PolicyPair{BidPolicy::Pass, PlayPolicy::Last, "PassLast"});
}
inline std::string PolicyPairName(const testing::TestParamInfo<PolicyPair>& info) {
    return info.param.Name;
}

} // namespace quorvane
