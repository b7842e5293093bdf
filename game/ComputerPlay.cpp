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

// The place in DiscardPoints of card points 0..20, worked out once; 6 for points never discarded
// (trump 9 and J).
constexpr std::array<int, 21> DiscardPlaces = [] {
    std::array<int, 21> places{};
    places.fill(6);
    for (int place = 0; place < 6; ++place)
        places[DiscardPoints[place]] = place;
    return places;
}();

// True when low <= code <= high, by a single comparison that leaves no branch to foresee: below
// low, code - low taken as unsigned is beyond any width high - low. An empty range holds nothing.
bool InRange(int code, int low, int high) {
    return high >= low && static_cast<unsigned>(code - low) <= static_cast<unsigned>(high - low);
}

int DiscardPlace(int points) {
    return points >= 0 && points <= 20 ? DiscardPlaces[points] : 6;
}

// The eight rows of one seat. The rows are sorted descending, so the lower a row, the lower its
// card: the card searches keep the last row they find.
class SeatHand {
public:
    SeatHand(const GameState& state, int seat)
        : codes_(&state.HandTable[FirstRowOf(seat)]), points_(&state.CardPoints[FirstRowOf(seat)]),
          seat_(seat), firstRow_(FirstRowOf(seat)) {
        for (int i = 0; i < RowsPerSeat; ++i)
            rowOf_[codes_[i][seat_]] = static_cast<unsigned char>(firstRow_ + i);
        rowOf_[0] = 0;
    }

    int CodeAt(int row) const { return codes_[row - firstRow_][seat_]; }

    // The row holding play code `code`, 0 when the seat does not hold it.
    int RowOf(int code) const { return rowOf_[code]; }
    bool Holds(int code) const { return RowOf(code) != 0; }

    // The row of the lowest card held among play codes low..high (low >= 1: a played card's
    // empty row never counts), 0 when none: the last row in range. Every row is looked at, and
    // both bounds: a search whose steps depend on the cards costs more, its way being hard to
    // foresee.
    int LowestIn(int low, int high) const {
        int lowest = 0;
        for (int i = 0; i < RowsPerSeat; ++i) {
            const int code = codes_[i][seat_];
            lowest = InRange(code, low, high) ? firstRow_ + i : lowest;
        }
        return lowest;
    }

    int TrumpsHeld() const {
        int count = 0;
        for (int i = 0; i < RowsPerSeat; ++i)
            count += IsTrump(codes_[i][seat_]) ? 1 : 0;
        return count;
    }

    // The row of the card to throw away among play codes low..high: the lowest with 0 points,
    // else 2, 3, 4, 10, 11. 0 when none. Every row is looked at once, keeping the cheapest card
    // (DiscardPlace) and, among equally cheap ones, the last row.
    int Discard(int low, int high) const {
        int row = 0;
        int cheapest = 6;
        for (int i = 0; i < RowsPerSeat; ++i) {
            const int code = codes_[i][seat_];
            const int place = DiscardPlace(points_[i][seat_]);
            const bool inRange = InRange(code, low, high);
            const bool cheaper = inRange & (place <= cheapest);
            row = cheaper ? firstRow_ + i : row;
            cheapest = cheaper ? place : cheapest;
        }
        return cheapest < 6 ? row : 0;
    }

private:
    static constexpr int RowsPerSeat = 8;
    const PerSeat* codes_;  // the seat's first row of HandTable: play codes, 0 once played
    const PerSeat* points_; // its first row of CardPoints
    int seat_;
    int firstRow_;
    // [play code] row 1..32 of the seat holding it, 0 = not held; in bytes, as it is cleared for
    // every card a seat chooses.
    std::array<unsigned char, 33> rowOf_{};
};

// The master cards of the plain block from play code `start`: a card is a master when every card of
// its block above it has been played, that is when it is at least the block's highest card still
// to be played. That card is found once for all the cards a rule looks at.
class BlockMasters {
public:
    BlockMasters(const GameState& state, int start) {
        for (int code = start; code < start + 8; ++code)
            highestToPlay_ = HasFallen(state, code) ? highestToPlay_ : code;
    }

    bool IsMaster(int code) const { return code >= highestToPlay_; }

private:
    int highestToPlay_ = 0; // 0 once every card of the block has been played
};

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
    const BlockMasters masters(state, start);
    for (int code = start + AceOffset; code > best; --code)
        if (hand.Holds(code) && masters.IsMaster(code)) return hand.RowOf(code);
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
    const BlockMasters masters[3] = {
        {state, PlainBlockStarts[0]}, {state, PlainBlockStarts[1]}, {state, PlainBlockStarts[2]}};
    for (int offset = TenOffset; offset >= 0; --offset)
        for (int block = 0; block < 3; ++block) {
            const int code = PlainBlockStarts[block] + offset;
            if (hand.Holds(code) && masters[block].IsMaster(code)) return hand.RowOf(code);
        }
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
