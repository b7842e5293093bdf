#include "TrickPlay.h"

#include "Cards.h"
#include "contracts/TrickWithoutTrump.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace quorvane {

namespace {

// A plain block that can be led, with the codes by which the human's card is found to be of
// another plain suit, as they are tested: when following suit is checked, then when trumping is
// checked.
struct LedBlock {
    CodeSet Block;
    CodeSet FollowTest;
    CodeSet TrumpTest;
};

constexpr LedBlock LedBlocks[3] = {
    {CodesBetween(17, 24), CodesBetween(1, 16), CodesBetween(1, 16)},
    {CodesBetween(9, 16), CodesBetween(1, 8) | CodesBetween(17, 24),
     CodesBetween(1, 8) | CodesBetween(17, 24)},
    {CodesBetween(1, 8), CodesBetween(9, 24), CodesBetween(1, 24)},
};

// The block led by plain code `led`, nullptr when none was (the human leads).
const LedBlock* LedBlockOf(int led) {
    for (const LedBlock& block : LedBlocks)
        if ((CodeBit(led) & block.Block) != 0) return &block;
    return nullptr;
}

constexpr CodeSet PlainCodes = CodesBetween(1, 24);

// The play codes above / below `code`.
constexpr CodeSet CodesAbove(int code) {
    return CodesBetween(code + 1, 32);
}
constexpr CodeSet CodesBelow(int code) {
    return CodesBetween(1, code - 1);
}

// `cards` when `condition` holds, else none: a check whose condition is about the hand or the
// trick, not about the card.
constexpr CodeSet When(bool condition, CodeSet cards) {
    return condition ? cards : 0;
}

// The human's cards put through checks made in a fixed order: the first check that applies to a
// card allows or refuses it; a card no check applies to is allowed. All his cards go through each
// check at once, as a set, and each refused card keeps the rule that refused it.
class OrderedChecks {
public:
    explicit OrderedChecks(CodeSet cards) : undecided_(cards) {}

    void Allow(CodeSet cards) {
        allowed_ |= undecided_ & cards;
        undecided_ &= ~cards;
    }
    void Refuse(CodeSet cards, Refusal rule) {
        refused_[static_cast<int>(rule)] |= undecided_ & cards;
        undecided_ &= ~cards;
    }

    CodeSet Allowed() const { return allowed_ | undecided_; }
    // The rule that refused `card`, Refusal::None when it is allowed or was not checked.
    Refusal RefusalOf(CodeSet card) const {
        for (int rule = 1; rule < RefusalCount; ++rule)
            if ((refused_[rule] & card) != 0) return static_cast<Refusal>(rule);
        return Refusal::None;
    }

private:
    static constexpr int RefusalCount = static_cast<int>(Refusal::UnderTrump) + 1; // the last rule
    CodeSet undecided_;
    CodeSet allowed_ = 0;
    std::array<CodeSet, RefusalCount> refused_{}; // [rule] the cards it refused
};

// The checks below are marked inline to be put in place where they are asked: a question about the
// cards allowed then drops the record of refusals, which only a refused click reads.

// The checks of the human's cards `held` on a trick where a trump `led` was led and `high` is the
// highest code the computer players put on it. For a plain card the checks all come down to the
// first: no plain card while holding a trump.
inline OrderedChecks TrumpLedChecks(CodeSet held, int led, int high) {
    const bool trumpHeld = HighestCode(held) > 24;
    const bool aboveHighHeld = HighestCode(held) > high;
    OrderedChecks checks(held);
    checks.Refuse(When(trumpHeld, PlainCodes), Refusal::FollowTrump);
    checks.Refuse(When(high > 24 && aboveHighHeld, PlainCodes), Refusal::FollowTrump);
    checks.Refuse(When(aboveHighHeld, PlainCodes), Refusal::FollowTrump);
    checks.Refuse(When(high > 24 && trumpHeld, PlainCodes), Refusal::FollowTrump);
    checks.Refuse(When(trumpHeld, PlainCodes), Refusal::FollowTrump);
    checks.Allow(TrumpCodes & CodesAbove(led) & CodesAbove(high));
    checks.Refuse(When(aboveHighHeld, TrumpCodes & CodesBelow(high)), Refusal::GoAbove);
    checks.Refuse(When(HighestCode(held) > led, TrumpCodes & CodesBelow(led)), Refusal::GoAboveLed);
    // Left: a trump below the trick that cannot be helped, or a plain card without a trump.
    return checks;
}

// The checks of the human's cards `held` on a trick led in the plain block `led`, where `high` is
// the highest code the computer players put on it (above 24 once one of them has trumped): follow
// suit; else over-trump a computer's trump if possible; else any trump; else any card.
inline OrderedChecks PlainLedChecks(CodeSet held, const LedBlock& led, int high) {
    const bool ledSuitHeld = (held & led.Block) != 0;
    const bool trumped = high > 24;
    OrderedChecks checks(held);
    checks.Allow(led.Block);
    checks.Refuse(When(ledSuitHeld, TrumpCodes), Refusal::FollowSuit);
    checks.Refuse(When(ledSuitHeld, led.FollowTest), Refusal::FollowSuit);
    checks.Allow(When(trumped, TrumpCodes & CodesAbove(high)));
    checks.Refuse(When(trumped && HighestCode(held) > high, TrumpCodes & CodesBelow(high)), Refusal::GoAbove);
    checks.Allow(When(trumped, TrumpCodes & CodesBelow(high)));
    checks.Refuse(When(HighestCode(held) > 24, led.TrumpTest), Refusal::Trump);
    return checks;
}

// A seat's cards `held` put through the checks of a trick led with `led` (0 when the seat leads),
// `high` the highest code on it that counts for the checks.
inline OrderedChecks SeatChecks(CodeSet held, int led, int high) {
    if (led > 24) return TrumpLedChecks(held, led, high);
    if (const LedBlock* block = LedBlockOf(led)) return PlainLedChecks(held, *block, high);
    return OrderedChecks(held); // the seat leads
}

// The human's cards put through the checks of the trick as it stands.
inline OrderedChecks HumanChecks(const GameState& state) {
    return SeatChecks(HeldCodes(state, Human), state.LedCard, state.TrickHighCode);
}

} // namespace

CodeSet FallenCodes(const GameState& state) {
    // [card memory index] the play code the flag stands for, as a set; none for the two cells
    // that are never set.
    static constexpr std::array<CodeSet, std::tuple_size_v<PlayedFlags>> FlagCodes = [] {
        std::array<CodeSet, std::tuple_size_v<PlayedFlags>> codes{};
        for (int playCode = 1; playCode <= 32; ++playCode)
            codes[PlayedFlagIndex(playCode)] = CodeBit(playCode);
        return codes;
    }();
    CodeSet fallen = 0;
    for (std::size_t index = 0; index < FlagCodes.size(); ++index)
        fallen |= FlagCodes[index] & (0u - static_cast<CodeSet>(state.PlayedFlag[index] == 1));
    return fallen;
}

CodeSet AllowedCodes(CodeSet held, int led, int high) {
    return SeatChecks(held, led, high).Allowed();
}

CodeSet HumanPlayableCodes(const GameState& state) {
    return HumanChecks(state).Allowed();
}

CodeSet PlayableCodes(const GameState& state, int seat) {
    const int first = FirstCardOfTrick(state);
    const int led = state.TrickPosition > 1 ? state.PlayOrder[first] : 0;
    int high = 0;
    for (int card = first; card < first + state.TrickPosition - 1; ++card)
        high = std::max(high, state.PlayOrder[card]);
    return AllowedCodes(HeldCodes(state, seat), led, high);
}

bool HumanMayPlay(const GameState& state, int row) {
    if (row < 1 || row > 8) return false;
    return (HumanPlayableCodes(state) & CodeBit(state.HandTable[row][Human])) != 0;
}

Refusal HumanRefusal(const GameState& state, int row) {
    if (row < 1 || row > 8) return Refusal::None;
    return HumanChecks(state).RefusalOf(CodeBit(state.HandTable[row][Human]));
}

RowList HumanRowsHolding(const GameState& state, CodeSet codes) {
    RowList rows;
    // Unrolled: the count then stays in a register instead of going through memory at each row.
#pragma GCC unroll 8
    for (int row = 1; row <= 8; ++row)
        rows.AddIf((codes & CodeBit(state.HandTable[row][Human])) != 0, row);
    return rows;
}

RowList AcceptedRows(const GameState& state) {
    return HumanRowsHolding(state, HumanPlayableCodes(state));
}

void StartFirstTrick(GameState& state) {
    state.TrickBestCard = 0;
    state.FourKindCount = 0;
    state.BestBeforeTrump = 0;
    state.TrickPosition = 1;
    state.TrickHolder = 0;
    state.TrickPoints = 0;
    state.TrickNumber = 1;
    state.TrickHighCode = 0;
    state.LedCard = 0;
    state.TrumpsFallen = 0;
    static_cast<HandMemory&>(state) = HandMemory{};
    state.ComputerTurn = state.DealOpener - 1;
}

void NoteCardPlayed(GameState& state) {
    const int card = state.HandTable[state.CardIndex][state.ComputerTurn + 1];
    if (card == 0) return;
    state.TrumpsFallen += IsTrump(card) ? 1 : 0;
    state.PlayedFlag[PlayedFlagIndex(card)] = 1;
}

void LayCardOnTrick(GameState& state) {
    const int seat = state.ComputerTurn + 1;
    const int card = state.HandTable[state.CardIndex][seat];
    if (state.TrickPosition == 1 && seat != Human && card > 0) state.LedCard = card;
    if (seat != Human) state.TrickHighCode = std::max(state.TrickHighCode, card);
    state.TrickPoints += state.CardPoints[state.CardIndex][seat];
    state.PlayedBy[card] = seat;
    state.PlayOrder[FirstCardOfTrick(state) + state.TrickPosition - 1] = card;
    state.HandTable[state.CardIndex][seat] = 0;
}

void CollectTrick(GameState& state) {
    const int holder = state.TrickHolder;
    state.TrickWonFlag[holder] = 1;
    state.HandPointsOf[holder] += state.TrickPoints;
    state.TrickPoints = 0;
    state.TrickPosition = 1;
    ++state.TrickNumber;
    state.TrickBestCard = 0;
    state.BestBeforeTrump = 0;
    state.TrickHighCode = 0;
    state.LedCard = 0;
}

bool JudgeCardOnTrick(GameState& state, int card) {
    const int best = state.TrickBestCard;
    const bool firstTrump = (best > 0) & !IsTrump(best) & IsTrump(card);
    state.BestBeforeTrump = firstTrump ? best : state.BestBeforeTrump;
    // In sans atout and tout atout no suit is above the others (BeatsOnTrick).
    return state.TrickPosition == 1 || BeatsOnTrick(state, card, best);
}

} // namespace quorvane
