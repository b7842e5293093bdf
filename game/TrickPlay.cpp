#include "TrickPlay.h"

#include "Cards.h"
#include "Engine.h"

#include <algorithm>
#include <string>

namespace quorvane {

namespace {

constexpr int TrumpQueen = 27;
constexpr int TrumpKing = 28;

// Play codes low..high; an empty range holds no code.
struct CodeRange {
    int Low = 1;
    int High = 0;
};

bool InRange(int code, CodeRange range) {
    return code >= range.Low && code <= range.High;
}

// A plain block that can be led, with the tests by which the human's card is found to be of
// another plain suit, in the order they are made: when following suit is checked, then when
// trumping is checked.
struct LedBlock {
    CodeRange Block;
    CodeRange FollowTests[2];
    CodeRange TrumpTests[2];
};

constexpr LedBlock LedBlocks[3] = {
    {{17, 24}, {{1, 16}, {}}, {{1, 16}, {}}},
    {{9, 16}, {{1, 8}, {17, 24}}, {{1, 8}, {17, 24}}},
    {{1, 8}, {{9, 24}, {}}, {{1, 24}, {}}},
};

// The play codes of the human's rows 1..8, as the tests of his card read them.
class HumanHand {
public:
    explicit HumanHand(const GameState& state) : held_(HeldCodes(state, Human)) {}

    // True when a row holds a play code of `range`.
    bool Holds(CodeRange range) const { return (held_ & CodesBetween(range.Low, range.High)) != 0; }

    // True when a row holds a play code above `playCode`: when his highest card is.
    bool HoldsAbove(int playCode) const { return HighestCode(held_) > playCode; }

private:
    CodeSet held_;
};

// The human's play code `card` on a trick where a trump `led` was led and `high` is the highest
// code the computer players put on it. The checks run in the game's own order; for a plain card
// they all come down to the first: no plain card while holding a trump.
bool TrumpLedAllows(const HumanHand& hand, int card, int led, int high) {
    const bool plain = card < 25;
    const bool trump = card > 24;
    if (plain && hand.HoldsAbove(24)) return false;
    if (high > 24 && plain && hand.HoldsAbove(high)) return false;
    if (plain && hand.HoldsAbove(high)) return false;
    if (high > 24 && plain && hand.HoldsAbove(24)) return false;
    if (plain && hand.HoldsAbove(24)) return false;
    if (trump && card > led && card > high) return true;
    if (trump && card < high && hand.HoldsAbove(high)) return false;
    if (trump && card < led && hand.HoldsAbove(led)) return false;
    // A trump below the trick that cannot be helped, or a plain card without a trump in hand.
    return true;
}

// The human's play code `card` on a trick led in the plain block of `led`, where `high` is the
// highest code the computer players put on it (above 24 once one of them has trumped): follow
// suit; else over-trump a computer's trump if possible; else any trump; else any card.
bool PlainLedAllows(const HumanHand& hand, int card, const LedBlock& led, int high) {
    if (InRange(card, led.Block)) return true;
    const bool trump = card > 24;
    const bool holdsLedSuit = hand.Holds(led.Block);
    if (trump && holdsLedSuit) return false;
    for (const CodeRange& otherSuit : led.FollowTests)
        if (InRange(card, otherSuit) && holdsLedSuit) return false;
    if (trump && high > 24 && card > high) return true;
    if (trump && high > 24 && card < high && hand.HoldsAbove(high)) return false;
    if (trump && high > 24 && card < high) return true;
    for (const CodeRange& otherSuit : led.TrumpTests)
        if (InRange(card, otherSuit) && hand.HoldsAbove(24)) return false;
    return true;
}

// The human's play code `card` (not 0) against the cards already on the trick.
bool MayPlayOnTrick(const GameState& state, const HumanHand& hand, int card) {
    const int led = state.LedCard;
    if (led > 24) return TrumpLedAllows(hand, card, led, state.TrickHighCode);
    for (const LedBlock& block : LedBlocks)
        if (InRange(led, block.Block)) return PlainLedAllows(hand, card, block, state.TrickHighCode);
    return true; // the human leads
}

} // namespace

bool HumanMayPlay(const GameState& state, int row) {
    if (row < 1 || row > 8) return false;
    const int card = state.HandTable[row][Human];
    return card != 0 && MayPlayOnTrick(state, HumanHand(state), card);
}

RowList AcceptedRows(const GameState& state) {
    const HumanHand hand(state);
    RowList rows;
    for (int row = 1; row <= 8; ++row) {
        const int card = state.HandTable[row][Human];
        if (card != 0 && MayPlayOnTrick(state, hand, card)) rows.Add(row);
    }
    return rows;
}

void NoteCardPlayed(GameState& state) {
    const int card = state.HandTable[state.CardIndex][state.ComputerTurn + 1];
    if (card == 0) return;
    state.TrumpsFallen += IsTrump(card) ? 1 : 0;
    state.PlayedFlag[PlayedFlagIndex(card)] = 1;
}

bool JudgeCardOnTrick(GameState& state, int card) {
    const int best = state.TrickBestCard;
    if (best > 0 && !IsTrump(best) && IsTrump(card)) state.BestBeforeTrump = best;
    return state.TrickPosition == 1 || Beats(card, best);
}

Engine::Stage Engine::JudgeHumanCard() {
    const int card = State.HandTable[State.CardIndex][Human];
    NoteCardPlayed(State);
    return JudgeCardOnTrick(State, card) ? Stage::CommitBestCard : Stage::AccountPlayedCard;
}

Engine::Stage Engine::CommitBestCard() {
    const int seat = State.ComputerTurn + 1;
    State.TrickBestCard = State.HandTable[State.CardIndex][seat];
    State.TrickHolder = seat;
    return Stage::AccountPlayedCard;
}

Engine::Stage Engine::AccountPlayedCard() {
    const int seat = State.ComputerTurn + 1;
    const int card = State.HandTable[State.CardIndex][seat];
    const int points = State.CardPoints[State.CardIndex][seat];
    events_->CardPlayed(seat, card, State.CardPicture[card]);
    ShowPlayedCard(seat, card, points);
    if (State.TrickPosition == 1 && seat != Human && card > 0) State.LedCard = card;
    if (seat != Human) State.TrickHighCode = std::max(State.TrickHighCode, card);
    if (seat == State.BeloteSeat) AnnounceBelote(seat, card);
    State.TrickPoints += points;
    State.HandTable[State.CardIndex][seat] = 0;
    ShowText("ET2", "TENANT: ", NameBoxSeatName(State.TrickHolder), " - MAIN: ", State.TrickPoints);
    if (State.TrickPosition == 4) return Stage::EndTrick;
    ++State.TrickPosition;
    if (seat == SeatCount) {
        State.ComputerTurn = 0;
        return Stage::WaitForHuman;
    }
    State.ComputerTurn = seat;
    return Stage::ChooseComputerCard;
}

void Engine::ShowPlayedCard(int seat, int playCode, int points) {
    const int picture = State.CardPicture[playCode];
    if (seat == Human) {
        table_.ShowCard(CentreImage(Human), picture);
        table_.ClearPicture(HandImage(State.CardIndex));
    } else {
        table_.ShowSpriteCell(seat, State.SpriteFrame);
        table_.Pause();
        table_.ShowCard(CentreImage(seat), picture);
        if (State.AnimationOn == 1) {
            StartComputerFlight(seat);
            table_.Pause(); // the card slides in meanwhile
        }
        LandComputerCard(seat);
    }
    ShowText(CardValueLine(seat), " ", seat, " - Valeur de la carte qu' il joue = ", points);
    if (seat == Human) table_.Pause();
}

void Engine::AnnounceBelote(int seat, int playCode) {
    const bool queen = playCode == TrumpQueen;
    const bool king = playCode == TrumpKing;
    const auto announce = [&](const char* sound, const char* words) {
        PlaySoundIfOn(sound);
        table_.Wait(1000);
        ShowText("Meilleur", words, seat);
    };
    if (State.BeloteState == 0 && (queen || king)) {
        announce("Bel.wav", "   BELOTE      joueur ");
        State.BeloteState = queen ? 1 : 2;
    } else if ((king && State.BeloteState == 1) || (queen && State.BeloteState == 2)) {
        announce("Rebel.wav", "RE-BELOTE    joueur ");
    }
}

Engine::Stage Engine::EndTrick() {
    const int holder = State.TrickHolder;
    events_->TrickEnded(State.TrickNumber, holder, State.TrickPoints);
    State.TrickWonFlag[holder] = 1;
    State.HandPointsOf[holder] += State.TrickPoints;
    State.TrickPoints = 0;
    State.TrickPosition = 1;
    ++State.TrickNumber;
    State.TrickBestCard = 0;
    State.BestBeforeTrump = 0;
    ShowText(HandTotalLine(holder), HandTotalText(holder, State.HandPointsOf[holder]));
    table_.Inform("Validez cette main", BoxSpot::Table); // the four cards stay until it is dismissed
    if (State.SpriteFrame == 8) State.SpriteFrame = 0;
    ++State.SpriteFrame;
    State.TrickHighCode = 0;
    State.LedCard = 0;
    ShowText("Meilleur", " ");
    SetSpeechLabels(" ");
    for (int seat = 1; seat <= SeatCount; ++seat)
        table_.ClearPicture(CentreImage(seat));
    if (State.TrickNumber == 9) return Stage::ScoreHand;
    State.ComputerTurn = holder - 1; // the holder leads the next trick
    return holder == Human ? Stage::WaitForHuman : Stage::ChooseComputerCard;
}

} // namespace quorvane
