#include "ComputerPlay.h"

#include "Cards.h"
#include "Engine.h"
#include "TrickPlay.h"

#include <array>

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

// Card points of a discard, cheapest first.
constexpr int DiscardPoints[6] = {0, 2, 3, 4, 10, 11};

// The eight rows of one seat. Searches run from the seat's last row towards its first, which
// meets the cards in ascending code order because the rows are sorted descending.
class SeatHand {
public:
    SeatHand(const GameState& state, int seat) : state_(state), seat_(seat) {
        for (int row = FirstRowOf(seat); row <= LastRowOf(seat); ++row)
            rowOf_[CodeAt(row)] = row;
        rowOf_[0] = 0;
    }

    int CodeAt(int row) const { return state_.HandTable[row][seat_]; }

    // The row holding play code `code`, 0 when the seat does not hold it.
    int RowOf(int code) const { return rowOf_[code]; }
    bool Holds(int code) const { return RowOf(code) != 0; }

    // The row of the lowest card held among play codes low..high (low >= 1: a played card's
    // empty row never counts), 0 when none.
    int LowestIn(int low, int high) const {
        for (int row = LastRowOf(seat_); row >= FirstRowOf(seat_); --row)
            if (CodeAt(row) >= low && CodeAt(row) <= high) return row;
        return 0;
    }

    int TrumpsHeld() const {
        int count = 0;
        for (int row = FirstRowOf(seat_); row <= LastRowOf(seat_); ++row)
            count += IsTrump(CodeAt(row)) ? 1 : 0;
        return count;
    }

    // The row of the card to throw away among play codes low..high: the first met with 0 points,
    // else 2, 3, 4, 10, 11. 0 when none.
    int Discard(int low, int high) const {
        for (int points : DiscardPoints)
            for (int row = LastRowOf(seat_); row >= FirstRowOf(seat_); --row)
                if (CodeAt(row) >= low && CodeAt(row) <= high && state_.CardPoints[row][seat_] == points)
                    return row;
        return 0;
    }

private:
    const GameState& state_;
    int seat_;
    std::array<int, 33> rowOf_{}; // [play code] row of the seat holding it, 0 = not held
};

// True when every card of the plain block of play code `code` above it has been played.
bool IsMaster(const GameState& state, int code) {
    const int top = BlockBaseOf(code) + 8;
    for (int higher = code + 1; higher <= top; ++higher)
        if (!HasFallen(state, higher)) return false;
    return true;
}

// The lead rules that draw trumps, while some trump is neither played nor in the seat's hand.
int TrumpDrawRow(const GameState& state, const SeatHand& hand, int seat) {
    if (state.TrumpsFallen + hand.TrumpsHeld() == 8) return 0;
    const int dealt = state.TrumpCount[seat];
    const bool jackFallen = HasFallen(state, TrumpJack);
    const bool nineFallen = HasFallen(state, TrumpNine);
    if (dealt > 1 && !jackFallen && hand.CodeAt(FirstRowOf(seat)) == TrumpJack) return FirstRowOf(seat);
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
    // Take the trick with a card nobody can beat any more, the strongest first.
    for (int code = start + AceOffset; code > best; --code)
        if (hand.Holds(code) && IsMaster(state, code)) return hand.RowOf(code);
    // Give the lowest card below the best one.
    for (int code = start; code < best; ++code)
        if (hand.Holds(code)) return hand.RowOf(code);
    // Only higher cards of the suit left, none sure to stay best: the lowest must go over.
    if (const int row = hand.LowestIn(start, start + AceOffset)) return row;
    if (const int row = hand.LowestIn(25, 32)) return row;
    return hand.Discard(1, 32);
}

} // namespace

int LeadRow(const GameState& state, int seat) {
    const SeatHand hand(state, seat);
    if (const int row = TrumpDrawRow(state, hand, seat)) return row;
    // Any ace, 24 before 16 before 8.
    for (int start : PlainBlockStarts)
        if (hand.Holds(start + AceOffset)) return hand.RowOf(start + AceOffset);
    // The master cards of the plain suits, rank by rank from the ten down.
    for (int offset = TenOffset; offset >= 0; --offset)
        for (int start : PlainBlockStarts)
            if (hand.Holds(start + offset) && IsMaster(state, start + offset))
                return hand.RowOf(start + offset);
    // The lowest plain card, rank by rank from the seven up, then the lowest trump.
    for (int offset = 0; offset <= TenOffset; ++offset)
        for (int start : PlainBlockStarts)
            if (hand.Holds(start + offset)) return hand.RowOf(start + offset);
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

int ComputerCardRow(const GameState& state, int seat) {
    return state.TrickPosition == 1 ? LeadRow(state, seat) : FollowRow(state, seat);
}

Engine::Stage Engine::ChooseComputerCard() {
    table_.SetText("ET14", "LES ADVERSAIRES JOUENT");
    const int seat = State.ComputerTurn + 1;
    State.CardIndex = ComputerCardRow(State, seat);
    const int card = State.HandTable[State.CardIndex][seat];
    NoteCardPlayed(State);
    return JudgeCardOnTrick(State, card) ? Stage::CommitBestCard : Stage::AccountPlayedCard;
}

} // namespace quorvane
