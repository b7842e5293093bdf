// Trick play: the human's legal cards and the card memory. The trick-winning rule is Beats
// (Cards.h). The steps of a card played and a trick ended (flow/HandFlow.h) are made of them; the
// engine runs those in EngineTrick.cpp (JudgeHumanCard, CommitBestCard, AccountPlayedCard, EndTrick).
#pragma once

#include "Cards.h"
#include "GameState.h"

#include <array>

namespace quorvane {

// The play codes of `held` a seat may play on a trick led with play code `led` (0 when the seat
// leads), where `high` is the highest code put on the trick by the seats that count for the check.
// The checks are made in the game's own order, which decides some odd cases.
CodeSet AllowedCodes(CodeSet held, int led, int high);

// The play codes of the human's hand he may play now (following suit, trumping and
// over-trumping), judged against LedCard and TrickHighCode, the cards the computer players put on
// the trick. The checks are made in the game's own order, which decides some odd cases.
CodeSet HumanPlayableCodes(const GameState& state);

// The rule that refuses a card of the human, from the checks HumanPlayableCodes makes.
enum class Refusal {
    None,        // the card may be played
    FollowSuit,  // he holds the plain suit led
    FollowTrump, // a trump was led and he holds a trump
    GoAbove,     // he holds a trump above the highest trump on the trick
    GoAboveLed,  // a trump was led and he holds a trump above it
    Trump,       // he lacks the plain suit led and holds a trump
    UnderTrump,  // in teams: an opponent trumped, he cannot go above and must still trump
};

// The rule that refuses the card in row 1..8 of the human's hand now: the check of
// HumanPlayableCodes that refused it. Refusal::None when he may play it, and for an empty row.
Refusal HumanRefusal(const GameState& state, int row);

// The play codes seat 1..4 may play now, held to the same checks as the human, judged against
// every card already on the trick (the hand's record of play). For seat 1 this is
// HumanPlayableCodes, whose trick cards are all the computer players'.
CodeSet PlayableCodes(const GameState& state, int seat);

// True when the human may play the card in row 1..8 of his hand now (following suit, trumping
// and over-trumping), judged against LedCard and TrickHighCode, the cards the computer players
// put on the trick. False for an empty row.
bool HumanMayPlay(const GameState& state, int row);

// Rows 1..8 of the human's hand, ascending.
class RowList {
public:
    // Keeps `row` when `accepted`; the eight rows are offered once each, in order. Written without
    // a branch: which rows are accepted follows no pattern the processor could guess.
    void AddIf(bool accepted, int row) {
        rows_[count_] = row;
        count_ += accepted ? 1 : 0;
    }
    const int* begin() const { return rows_.data(); }
    const int* end() const { return rows_.data() + count_; }
    bool empty() const { return count_ == 0; }
    int front() const { return rows_[0]; }
    int back() const { return rows_[count_ - 1]; }

private:
    std::array<int, 8> rows_{};
    int count_ = 0;
};

// The rows of the human's hand holding a play code of `codes`, ascending.
RowList HumanRowsHolding(const GameState& state, CodeSet codes);

// The rows of the human's hand holding a card he may play now (HumanMayPlay), ascending: the rows
// whose click is accepted.
RowList AcceptedRows(const GameState& state);

// The first trick of a hand: nothing on it yet, nothing played remembered (nor who played it, nor
// trumps fallen), and the opener of the bidding to lead, whoever took. A hand already under way
// goes back to its start with it: the cards played are not given back to the hands.
void StartFirstTrick(GameState& state);

// Record in the card memory the card HandTable[CardIndex][ComputerTurn + 1] being played.
void NoteCardPlayed(GameState& state);

// True when play code 1..32 has been played in this hand.
inline bool HasFallen(const GameState& state, int playCode) {
    return state.PlayedFlag[PlayedFlagIndex(playCode)] == 1;
}

// The play codes played in this hand (HasFallen), read from the card memory at once: the rules
// ask about many of them for one card.
CodeSet FallenCodes(const GameState& state);

// The play codes seat 1..4 still holds in its rows.
inline CodeSet HeldCodes(const GameState& state, int seat) {
    CodeSet held = 0;
    for (const int row : RowsOf(seat))
        held |= CodeBit(state.HandTable[row][seat]);
    return held;
}

// Card 1..32 of the hand, in the order played, that opens the current trick TrickNumber 1..8.
inline int FirstCardOfTrick(const GameState& state) {
    return 4 * (state.TrickNumber - 1) + 1;
}

// The state's part of putting the card of row CardIndex of seat ComputerTurn + 1 on the trick,
// once judged: the lead and the highest code of a computer player are kept, the trick's points
// grow, the card is recorded as played by the seat in its place of the hand, and leaves the hand.
void LayCardOnTrick(GameState& state);

// The state's part of the end of a trick: TrickHolder wins it and its points, the next trick
// starts empty (TrickNumber becomes 9 after the eighth).
void CollectTrick(GameState& state);

// Play code `card` is put on the trick by seat ComputerTurn + 1. When it is the first trump on a
// trick led in a plain suit, the led suit's best card TrickBestCard is kept in BestBeforeTrump.
// Returns true when the card becomes the trick's best card: it leads, or it beats TrickBestCard
// (in sans atout and tout atout, within the suit led only).
bool JudgeCardOnTrick(GameState& state, int card);

} // namespace quorvane
