#include "variants/teams/TeamPlay.h"

#include "Cards.h"
#include "TrickPlay.h"
#include "variants/GameVariant.h"
#include "variants/teams/TeamTricks.h"

#include <array>
#include <bit>

namespace quorvane {

namespace {

// Points of a card by its place 0..7 in its block of play codes (ascending strength).
constexpr int PlainPoints[8] = {0, 0, 0, 2, 3, 4, 10, 11};   // 7, 8, 9, J, Q, K, 10, A
constexpr int TrumpPoints[8] = {0, 0, 3, 4, 10, 11, 14, 20}; // 7, 8, Q, K, 10, A, 9, J

constexpr int PointsOfCode(int code) {
    const int place = (code - 1) % 8;
    return IsTrump(code) ? TrumpPoints[place] : PlainPoints[place];
}

// What the seat knows of the hand when it chooses: its cards, the cards it may play, the cards
// still in the other hands, and the suits each seat showed it lacks by not following them.
struct TeamView {
    int Seat = 0;
    int Partner = 0;
    CodeSet Held = 0;
    CodeSet Playable = 0;
    CodeSet Unseen = 0;             // neither played nor held: in one of the three other hands
    std::array<CodeSet, 5> Lacks{}; // [seat 1..4] the suits (their codes) it did not follow
    bool Takers = false;            // the seat's team took
};

TeamView ViewOf(const GameState& state, int seat) {
    TeamView view;
    view.Seat = seat;
    view.Partner = PartnerOf(seat);
    view.Held = HeldCodes(state, seat);
    view.Playable = TeamPlayableCodes(state, seat);
    view.Unseen = CodesBetween(1, 32) & ~FallenCodes(state) & ~view.Held;
    view.Takers = state.Taker != 0 && TeamOf(state.Taker) == TeamOf(seat);
    const int played = 4 * (state.TrickNumber - 1) + state.TrickPosition - 1;
    for (int card = 1; card <= played; ++card) {
        const int led = state.PlayOrder[4 * ((card - 1) / 4) + 1];
        const int code = state.PlayOrder[card];
        if (!SameBlock(code, led)) view.Lacks[state.PlayedBy[code]] |= BlockCodesOf(led);
    }
    return view;
}

// True when `other` may still hold a trump: some trump is out and it did not show it lacks them.
bool MayHoldTrump(const TeamView& view, int other) {
    return (view.Unseen & TrumpCodes) != 0 && (view.Lacks[other] & TrumpCodes) == 0;
}

// True when an opponent showed he lacks the suit of `code` and may trump it.
bool OpponentMayTrump(const TeamView& view, int code) {
    for (const int other : {NextSeat(view.Seat), NextSeat(view.Partner)})
        if ((view.Lacks[other] & CodeBit(code)) != 0 && MayHoldTrump(view, other)) return true;
    return false;
}

// The cheapest card of `codes`: the fewest points, then from the longest suit held, then the
// weakest. 0 for an empty set.
int Cheapest(const TeamView& view, CodeSet codes) {
    int chosen = 0;
    int chosenCost = 0;
    for (CodeSet left = codes; left != 0; left &= left - 1) {
        const int code = LowestCode(left);
        const int cost =
            1024 * PointsOfCode(code) - 64 * std::popcount(view.Held & BlockCodesOf(code)) + code;
        if (chosen == 0 || cost < chosenCost) {
            chosen = code;
            chosenCost = cost;
        }
    }
    return chosen;
}

// The richest card of `codes`, the strongest on a tie; 0 for an empty set.
int Richest(CodeSet codes) {
    int chosen = 0;
    for (CodeSet left = codes; left != 0; left &= left - 1)
        if (chosen == 0 || PointsOfCode(LowestCode(left)) >= PointsOfCode(chosen)) chosen = LowestCode(left);
    return chosen;
}

// The richest card of `codes` worth some points, 0 when there is none.
int RichestWithPoints(CodeSet codes) {
    const int code = Richest(codes);
    return code != 0 && PointsOfCode(code) > 0 ? code : 0;
}

// The highest trump left in play, when the seat holds it.
int HeldMasterTrump(const TeamView& view) {
    const int master = HighestCode((view.Held | view.Unseen) & TrumpCodes);
    return (view.Held & CodeBit(master)) != 0 ? master : 0;
}

// Lead test 1: the takers draw trumps while an opponent may hold one.
int TrumpDrawCode(const GameState& state, const TeamView& view) {
    if (!view.Takers) return 0;
    if (!MayHoldTrump(view, NextSeat(view.Seat)) && !MayHoldTrump(view, NextSeat(view.Partner))) return 0;
    if (const int master = HeldMasterTrump(view)) return master;
    const CodeSet trumps = view.Held & TrumpCodes;
    return view.Seat == state.Taker && std::popcount(trumps) >= 3 ? LowestCode(trumps) : 0;
}

// Lead test 2: the last plain suit the partner led this hand, its master or its lowest card.
int PartnerSuitCode(const GameState& state, const TeamView& view) {
    CodeSet suit = 0;
    for (int trick = 1; trick < state.TrickNumber; ++trick) {
        const int led = state.PlayOrder[4 * (trick - 1) + 1];
        if (state.PlayedBy[led] == view.Partner && !IsTrump(led)) suit = BlockCodesOf(led);
    }
    const CodeSet held = view.Held & suit;
    if (held == 0) return 0;
    const CodeSet masters = MasterCardsAmong(view.Unseen, held);
    return masters != 0 ? HighestCode(masters) : LowestCode(held);
}

// Lead test 3: the richest plain master in a suit no opponent showed he can trump.
int MasterLeadCode(const TeamView& view) {
    CodeSet safe = 0;
    for (CodeSet left = MasterCardsAmong(view.Unseen, view.Held & ~TrumpCodes); left != 0; left &= left - 1)
        if (!OpponentMayTrump(view, LowestCode(left))) safe |= CodeBit(LowestCode(left));
    return Richest(safe);
}

int LeadCode(const GameState& state, const TeamView& view) {
    if (const int code = TrumpDrawCode(state, view)) return code;
    if (const int code = PartnerSuitCode(state, view)) return code;
    if (const int code = MasterLeadCode(view)) return code;
    if (const int code = Cheapest(view, view.Held & ~TrumpCodes)) return code;
    if (const int master = HeldMasterTrump(view)) return master;
    return LowestCode(view.Held);
}

// True when the partner's card `best`, holding the trick, cannot be beaten any more: the seat
// plays last, or nothing above it is left and the opponent still to play cannot trump it.
bool PartnerKeepsTrick(const GameState& state, const TeamView& view, int best) {
    if (state.TrickPosition == SeatCount) return true;
    if (!IsMasterCard(view.Unseen, best)) return false;
    return IsTrump(best) || !OpponentMayTrump(view, best);
}

// Tests 6 and 7: the partner holds the trick with `best`; `following` are the playable cards of
// the suit led.
int PartnerHoldsCode(const GameState& state, const TeamView& view, int best, CodeSet following) {
    const bool keeps = PartnerKeepsTrick(state, view, best);
    if (following != 0 && IsTrump(LowestCode(following))) return LowestCode(following);
    if (following != 0) {
        if (keeps) {
            const CodeSet below = IsTrump(best) ? following : following & CodesBetween(1, best - 1);
            if (const int code = RichestWithPoints(below)) return code;
            return Cheapest(view, following);
        }
        const CodeSet masters = MasterCardsAmong(view.Unseen, following & CodesBetween(best + 1, 32));
        return masters != 0 ? LowestCode(masters) : Cheapest(view, following);
    }
    const CodeSet plain = view.Playable & ~TrumpCodes;
    if (plain == 0) return LowestCode(view.Playable);
    if (keeps)
        if (const int code = RichestWithPoints(plain & ~MasterCardsAmong(view.Unseen, plain))) return code;
    return Cheapest(view, plain);
}

// Tests 8 and 9: an opponent holds the trick with `best`.
int OpponentHoldsCode(const GameState& state, const TeamView& view, int best, CodeSet following) {
    CodeSet winners = 0;
    for (CodeSet left = view.Playable; left != 0; left &= left - 1)
        if (Beats(LowestCode(left), best)) winners |= CodeBit(LowestCode(left));
    if (winners != 0) {
        if (state.TrickPosition == SeatCount) return LowestCode(winners);
        if (const CodeSet masters = MasterCardsAmong(view.Unseen, winners)) return LowestCode(masters);
        if (IsTrump(LowestCode(winners)) || state.TrickPosition == 3) return LowestCode(winners);
    }
    if (following != 0) return Cheapest(view, following);
    const CodeSet plain = view.Playable & ~TrumpCodes;
    return plain != 0 ? Cheapest(view, plain) : LowestCode(view.Playable);
}

int FollowCode(const GameState& state, const TeamView& view) {
    const int best = state.TrickBestCard;
    const CodeSet following = view.Playable & BlockCodesOf(state.PlayOrder[FirstCardOfTrick(state)]);
    if (state.TrickHolder == view.Partner) return PartnerHoldsCode(state, view, best, following);
    return OpponentHoldsCode(state, view, best, following);
}

} // namespace

int TeamCardRow(const GameState& state, int seat) {
    const TeamView view = ViewOf(state, seat);
    if (view.Held == 0) return 0;
    const int code = state.TrickPosition == 1 ? LeadCode(state, view) : FollowCode(state, view);
    for (const int row : RowsOf(seat))
        if (state.HandTable[row][seat] == code) return row;
    return 0;
}

} // namespace quorvane
