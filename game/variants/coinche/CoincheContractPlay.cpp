#include "variants/coinche/CoincheContractPlay.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "contracts/SansToutAtout.h"
#include "variants/GameVariant.h"
#include "variants/teams/TeamPlay.h"

#include <bit>

namespace quorvane {

namespace {

// What the seat knows when it chooses: its cards, those it may play, those still in the other hands.
struct ContractView {
    int Contract = 0; // SansAtout or ToutAtout
    CodeSet Held = 0;
    CodeSet Playable = 0;
    CodeSet Unseen = 0;
};

ContractView ViewOf(const GameState& state, int seat) {
    ContractView view;
    view.Contract = state.SansOrToutAtout;
    view.Held = HeldCodes(state, seat);
    view.Playable = ContractPlayableCodes(state, seat);
    view.Unseen = CodesBetween(1, 32) & ~FallenCodes(state) & ~view.Held;
    return view;
}

int PointsOfCode(const ContractView& view, int code) {
    return ContractCodePoints(code, view.Contract);
}

// The cheapest card of `codes`: the fewest points, then from the longest suit held, then the
// weakest. 0 for an empty set.
int Cheapest(const ContractView& view, CodeSet codes) {
    int chosen = 0;
    int chosenCost = 0;
    for (CodeSet left = codes; left != 0; left &= left - 1) {
        const int code = LowestCode(left);
        const int cost =
            1024 * PointsOfCode(view, code) - 64 * std::popcount(view.Held & BlockCodesOf(code)) + code;
        if (chosen == 0 || cost < chosenCost) {
            chosen = code;
            chosenCost = cost;
        }
    }
    return chosen;
}

// The richest card of `codes`, the strongest on a tie; 0 for an empty set.
int Richest(const ContractView& view, CodeSet codes) {
    int chosen = 0;
    for (CodeSet left = codes; left != 0; left &= left - 1)
        if (chosen == 0 || PointsOfCode(view, LowestCode(left)) >= PointsOfCode(view, chosen))
            chosen = LowestCode(left);
    return chosen;
}

// Tests 1 and 2.
int LeadCode(const ContractView& view) {
    if (const CodeSet masters = MasterCardsAmong(view.Unseen, view.Playable)) return Richest(view, masters);
    return Cheapest(view, view.Playable);
}

// Tests 3 and 4: the partner holds the trick with `best`.
int PartnerHoldsCode(const GameState& state, const ContractView& view, int best) {
    const bool keeps = state.TrickPosition == SeatCount || IsMasterCard(view.Unseen, best);
    if (!keeps) return Cheapest(view, view.Playable);
    const CodeSet given = view.Playable & ~MasterCardsAmong(view.Unseen, view.Playable);
    return given != 0 ? Richest(view, given) : Cheapest(view, view.Playable);
}

// Tests 5 and 6: an opponent holds the trick with `best`.
int OpponentHoldsCode(const GameState& state, const ContractView& view, int best) {
    const CodeSet winners = view.Playable & BlockCodesOf(best) & CodesBetween(best + 1, 32);
    if (winners != 0 && state.TrickPosition >= 3) return LowestCode(winners);
    if (const CodeSet masters = MasterCardsAmong(view.Unseen, winners)) return LowestCode(masters);
    return Cheapest(view, view.Playable);
}

} // namespace

int ContractCardRow(const GameState& state, int seat) {
    const ContractView view = ViewOf(state, seat);
    if (view.Held == 0) return 0;
    int code = 0;
    if (state.TrickPosition == 1)
        code = LeadCode(view);
    else if (state.TrickHolder == PartnerOf(seat))
        code = PartnerHoldsCode(state, view, state.TrickBestCard);
    else
        code = OpponentHoldsCode(state, view, state.TrickBestCard);
    for (const int row : RowsOf(seat))
        if (state.HandTable[row][seat] == code) return row;
    return 0;
}

int CoincheCardRow(const GameState& state, int seat) {
    return state.SansOrToutAtout != 0 ? ContractCardRow(state, seat) : TeamCardRow(state, seat);
}

} // namespace quorvane
