#include "TrickPlay.h"

#include "Cards.h"
#include "Engine.h"

#include <algorithm>
#include <string>

namespace quorvane {

namespace {

constexpr int TrumpQueen = 27;
constexpr int TrumpKing = 28;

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
    {CodesBetween(9, 16), CodesBetween(1, 8) | CodesBetween(17, 24), CodesBetween(1, 8) | CodesBetween(17, 24)},
    {CodesBetween(1, 8), CodesBetween(9, 24), CodesBetween(1, 24)},
};

// The block led by plain code `led`, nullptr when none was (the human leads).
const LedBlock* LedBlockOf(int led) {
    for (const LedBlock& block : LedBlocks)
        if ((CodeBit(led) & block.Block) != 0) return &block;
    return nullptr;
}

// The play codes of the human's rows 1..8, as the tests of his card read them.
class HumanHand {
public:
    explicit HumanHand(const GameState& state) : held_(HeldCodes(state, Human)) {}

    // True when a row holds a play code of `codes`.
    bool HoldsAny(CodeSet codes) const { return (held_ & codes) != 0; }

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
    const CodeSet cardBit = CodeBit(card);
    if ((cardBit & led.Block) != 0) return true;
    const bool trump = card > 24;
    const bool holdsLedSuit = hand.HoldsAny(led.Block);
    if (trump && holdsLedSuit) return false;
    if ((cardBit & led.FollowTest) != 0 && holdsLedSuit) return false;
    if (trump && high > 24 && card > high) return true;
    if (trump && high > 24 && card < high && hand.HoldsAbove(high)) return false;
    if (trump && high > 24 && card < high) return true;
    if ((cardBit & led.TrumpTest) != 0 && hand.HoldsAbove(24)) return false;
    return true;
}

// The human's cards judged against the cards the computer players put on the trick: LedCard
// and TrickHighCode.
class HumanTrick {
public:
    explicit HumanTrick(const GameState& state)
        : hand_(state), led_(state.LedCard), high_(state.TrickHighCode), ledBlock_(LedBlockOf(led_)) {}

    // True when he may play play code `card` (not 0).
    bool Allows(int card) const {
        if (led_ > 24) return TrumpLedAllows(hand_, card, led_, high_);
        if (ledBlock_ != nullptr) return PlainLedAllows(hand_, card, *ledBlock_, high_);
        return true; // the human leads
    }

private:
    HumanHand hand_;
    int led_;
    int high_;
    const LedBlock* ledBlock_;
};

} // namespace

bool HumanMayPlay(const GameState& state, int row) {
    if (row < 1 || row > 8) return false;
    const int card = state.HandTable[row][Human];
    return card != 0 && HumanTrick(state).Allows(card);
}

RowList AcceptedRows(const GameState& state) {
    const HumanTrick trick(state);
    RowList rows;
    for (int row = 1; row <= 8; ++row) {
        const int card = state.HandTable[row][Human];
        if (card != 0 && trick.Allows(card)) rows.Add(row);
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
