#include "ComputerPlay.h"

#include "Cards.h"
#include "TrickPlay.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quorvane {

namespace {

constexpr int TrumpJack = 32;
constexpr int TrumpNine = 31;
constexpr int TrumpAce = 30;
constexpr int TrumpTen = 29;

// First codes of the plain blocks in the order the rules try them: 17..24, 9..16, 1..8.
constexpr int PlainBlockStarts[3] = {17, 9, 1};
// Offsets inside a plain block of eight (7, 8, 9, J, Q, K, 10, A).
constexpr int TenOffset = 6;
constexpr int AceOffset = 7;
// The plain aces 24, 16 and 8: the blocks are tried from the highest, so the first ace the rules
// find is the highest one held.
constexpr CodeSet PlainAces = [] {
    CodeSet aces = 0;
    for (const int start : PlainBlockStarts)
        aces |= CodeBit(start + AceOffset);
    return aces;
}();

// The cards thrown away, cheapest first: the play codes worth 0 points, then 2, 3, 4, 10 and 11.
// A card's points follow from its place in its block, whatever the trump; a trump 9 or jack is
// never thrown away.
constexpr std::array<CodeSet, 6> DiscardClasses = [] {
    constexpr int DiscardPoints[6] = {0, 2, 3, 4, 10, 11};
    std::array<CodeSet, 6> classes{};
    for (int dealCode = 1; dealCode <= 32; ++dealCode)
        for (int place = 0; place < 6; ++place)
            if (numbering::Points(dealCode, Coeur) == DiscardPoints[place])
                classes[place] |= CodeBit(numbering::PlayCode(dealCode, Coeur));
    return classes;
}();

// The eight rows of one seat and the play codes they hold.
class SeatHand {
public:
    SeatHand(const GameState& state, int seat) {
        for (const int row : RowsOf(seat)) {
            const int code = state.HandTable[row][seat];
            held_ |= CodeBit(code);
            rowOf_[code] = static_cast<unsigned char>(row);
            trumpsHeld_ += IsTrump(code) ? 1 : 0;
        }
    }

    bool Holds(int code) const { return (held_ & CodeBit(code)) != 0; }

    // The row holding play code `code`, 0 when the seat does not hold it.
    int RowOf(int code) const { return Holds(code) ? rowOf_[code] : 0; }

    // The play codes held among `codes`.
    CodeSet HeldAmong(CodeSet codes) const { return held_ & codes; }

    // The play codes held among low..high.
    CodeSet HeldBetween(int low, int high) const { return held_ & CodesBetween(low, high); }

    // The row of the lowest card held among play codes low..high, 0 when none.
    int LowestIn(int low, int high) const { return RowOf(LowestCode(HeldBetween(low, high))); }

    int TrumpsHeld() const { return trumpsHeld_; }

    // The row of the card to throw away among play codes low..high: the lowest with 0 points, else
    // 2, 3, 4, 10, 11. 0 when none.
    int Discard(int low, int high) const {
        const CodeSet candidates = HeldBetween(low, high);
        for (const CodeSet cheap : DiscardClasses)
            if ((candidates & cheap) != 0) return RowOf(LowestCode(candidates & cheap));
        return 0;
    }

private:
    CodeSet held_ = 0;
    int trumpsHeld_ = 0;
    // [play code 1..32] the row 1..32 holding it, set only for the codes held (read through RowOf).
    std::array<unsigned char, 33> rowOf_;
};

// The master cards of the plain block from play code `start`: a card is a master when every card of
// its block above it has been played, that is when it is at least the block's highest card still
// to be played.
int LowestMasterOf(CodeSet fallen, int start) {
    const CodeSet toPlay = CodesBetween(start, start + AceOffset) & ~fallen;
    return toPlay == 0 ? start : HighestCode(toPlay); // every card played: all of them are masters
}

// The lead rules that draw trumps, while some trump is neither played nor in the seat's hand.
int TrumpDrawRow(const GameState& state, const SeatHand& hand, int seat) {
    if (state.TrumpsFallen + hand.TrumpsHeld() == 8) return 0;
    const int dealt = state.TrumpCount[seat];
    const bool jackFallen = HasFallen(state, TrumpJack);
    const bool nineFallen = HasFallen(state, TrumpNine);
    if (dealt > 1 && !jackFallen && hand.Holds(TrumpJack)) return hand.RowOf(TrumpJack);
    if (dealt > 1 && jackFallen && hand.Holds(TrumpNine)) return hand.RowOf(TrumpNine);
    if (dealt > 2 && jackFallen && nineFallen && hand.Holds(TrumpAce)) return hand.RowOf(TrumpAce);
    if (dealt > 2 && jackFallen && nineFallen && HasFallen(state, TrumpAce) && hand.Holds(TrumpTen))
        return hand.RowOf(TrumpTen);
    // From the third trick, a low trump flushes out the jack or the nine still missing.
    if (state.TrickNumber > 2 && dealt > 2 && (!jackFallen || !nineFallen)) return hand.LowestIn(25, 32);
    return 0;
}

// On a plain-suit trick trumped after its best led card `ledBest` (TrickBestCard `best`): follow
// suit low, else over-trump, else under-trump, else discard.
int TrumpedTrickRow(const SeatHand& hand, int ledBest, int best) {
    const int ledStart = BlockBaseOf(ledBest) + 1;
    if (const int row = hand.LowestIn(ledStart, ledStart + AceOffset)) return row;
    if (const int row = hand.LowestIn(best + 1, 32)) return row;
    if (const int row = hand.LowestIn(25, 32)) return row;
    return hand.Discard(1, 32);
}

// On a trump lead whose best card is `best`: over-trump, else a lower trump, else a plain discard.
int TrumpLedRow(const SeatHand& hand, int best) {
    if (const int row = hand.LowestIn(best + 1, 32)) return row;
    if (const int row = hand.LowestIn(25, best - 1)) return row;
    return hand.Discard(1, 24);
}

// On a plain-suit trick not yet trumped, whose best card is plain code `best`.
int PlainTrickRow(const GameState& state, const SeatHand& hand, int best) {
    const int start = BlockBaseOf(best) + 1;
    // Take the trick with a card nobody can beat any more, the strongest first; the cards played
    // are looked at only when the seat holds a card above the best one.
    if (hand.HeldBetween(best + 1, start + AceOffset) != 0) {
        const int lowestWinner = std::max(best + 1, LowestMasterOf(FallenCodes(state), start));
        if (const CodeSet masters = hand.HeldBetween(lowestWinner, start + AceOffset))
            return hand.RowOf(HighestCode(masters));
    }
    // Give the lowest card below the best one.
    if (const int row = hand.LowestIn(start, best - 1)) return row;
    // Only higher cards of the suit left, none sure to stay best: the lowest must go over.
    if (const int row = hand.LowestIn(start, start + AceOffset)) return row;
    if (const int row = hand.LowestIn(25, 32)) return row;
    return hand.Discard(1, 32);
}

// The master card to lead, rank by rank from the ten down, each rank in the blocks in the order the
// rules try them; 0 when the seat holds no master below an ace.
int MasterLeadCode(CodeSet fallen, const SeatHand& hand) {
    int code = 0;
    int bestOffset = -1;
    for (const int start : PlainBlockStarts) {
        const CodeSet masters = hand.HeldBetween(LowestMasterOf(fallen, start), start + TenOffset);
        const int offset = HighestCode(masters) - start;
        if (masters != 0 && offset > bestOffset) {
            bestOffset = offset;
            code = start + offset;
        }
    }
    return code;
}

// The lowest plain card up to the ten, rank by rank from the seven up, each rank in the blocks in
// the order the rules try them; 0 when none.
int LowestPlainLeadCode(const SeatHand& hand) {
    int code = 0;
    int bestOffset = TenOffset + 1;
    for (const int start : PlainBlockStarts) {
        const CodeSet held = hand.HeldBetween(start, start + TenOffset);
        const int offset = LowestCode(held) - start;
        if (held != 0 && offset < bestOffset) {
            bestOffset = offset;
            code = start + offset;
        }
    }
    return code;
}

} // namespace

int LeadRow(const GameState& state, int seat) {
    const SeatHand hand(state, seat);
    if (const int row = TrumpDrawRow(state, hand, seat)) return row;
    // Any ace, 24 before 16 before 8.
    if (const CodeSet aces = hand.HeldAmong(PlainAces)) return hand.RowOf(HighestCode(aces));
    // The master cards of the plain suits, rank by rank from the ten down.
    if (const int code = MasterLeadCode(FallenCodes(state), hand)) return hand.RowOf(code);
    // The lowest plain card, rank by rank from the seven up, then the lowest trump.
    if (const int code = LowestPlainLeadCode(hand)) return hand.RowOf(code);
    return hand.LowestIn(25, 32);
}

int FollowRow(const GameState& state, int seat) {
    const SeatHand hand(state, seat);
    const int best = state.TrickBestCard;
    const int ledBest = state.BestBeforeTrump;
    if (ledBest > 0 && ledBest < best) return TrumpedTrickRow(hand, ledBest, best);
    if (IsTrump(best)) return TrumpLedRow(hand, best);
    return PlainTrickRow(state, hand, best);
}

// Kept out of its callers, so that the lead and follow rules, called from here alone, are put in
// place inside it: every computer card of every hand comes through here.
[[gnu::noinline]] int ComputerCardRow(const GameState& state, int seat) {
    return state.TrickPosition == 1 ? LeadRow(state, seat) : FollowRow(state, seat);
}

} // namespace quorvane
