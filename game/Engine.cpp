/*
 * Runs the engine's routine as a coroutine loop of stages, resumes it when the table ends a wait,
 * and handles the human's clicks and the card slides. AdvanceGame starts Play either from the
 * human's chosen card or from a new match. GoOn starts or resumes run_, and once the routine is
 * over it hands the stopping stage to Stopped, which reads the codes the human may play. Answer
 * and LetComputerDecide store their outcome before EndWait resumes the held step, so the step
 * reads it when it goes on. A click either plays at once or starts a flight whose landing in
 * Timer1Timer calls AdvanceGame.
 */
#include "Engine.h"

#include "Cards.h"
#include "TableLayout.h"
#include "TrickPlay.h"
#include "variants/VariantRules.h"

#include <utility>

namespace quorvane {

// Both table flags are read once here; the show helpers test these copies instead of asking the
// table each time.
Engine::Engine(Table& table, RandomSource& random)
    : table_(table), tableShowsTexts_(table.ShowsTexts()), tableShowsPictures_(table.ShowsPictures()),
      random_(random) {}

void Engine::AdvanceGame() {
    // A call while the routine runs, is held at a table wait, or after the end is ignored, so run_
    // is never replaced under a held step.
    if (running_ || ended_) return;
    waitingForHuman_ = false;
    random_.SeedRandom();
    State.BiddingPhase = 1;
    // A nonzero code in the human's row CardIndex means a click chose that card; at the start the
    // row is empty and a new match begins.
    const bool humanCard =
        State.CardIndex >= 1 && State.CardIndex <= 8 && State.HandTable[State.CardIndex][Human] != 0;
    run_ = Play(humanCard ? Stage::JudgeHumanCard : Stage::NewMatch);
    // Set before GoOn, because GoOn clears it when the routine finishes within this same call.
    running_ = true;
    GoOn(nullptr);
}

Step<Engine::Stage> Engine::Play(Stage stage) {
    // Each stage is awaited here, not through a step of its own: the simulator runs this loop
    // several times a card.
    while (stage != Stage::WaitForHuman && stage != Stage::End) {
        switch (stage) {
        case Stage::JudgeHumanCard:
            stage = JudgeHumanCard();
            break;
        case Stage::ChooseComputerCard:
            if (eventsFollowPlay_) events_->TurnStarted(State, State.ComputerTurn + 1);
            if (ChoosesCardAtOnce())
                stage = ChooseClassicCard();
            else
                stage = co_await ChooseComputerCard();
            break;
        case Stage::CommitBestCard:
            stage = CommitBestCard();
            break;
        case Stage::AccountPlayedCard:
            if (tableShowsPictures_)
                stage = co_await AccountPlayedCard();
            else
                stage = AccountPlayedCardAtOnce();
            break;
        case Stage::EndTrick:
            if (tableShowsPictures_)
                stage = co_await EndTrick();
            else
                stage = EndTrickAtOnce();
            break;
        case Stage::ScoreHand:
            stage = co_await ScoreHand();
            break;
        case Stage::CheckMatchEnd:
            stage = co_await CheckMatchEnd();
            break;
        case Stage::NewMatch:
            stage = NewMatch();
            break;
        case Stage::NewDeal:
            stage = co_await NewDeal();
            break;
        case Stage::WaitForHuman:
        case Stage::End:
            break;
        }
    }
    co_return stage;
}

void Engine::Stopped(Stage stage) {
    waitingForHuman_ = stage == Stage::WaitForHuman;
    // Outside a wait for the human the set is 0, so no row is accepted by AcceptsClick,
    // AcceptedRows or ClickCard.
    humanPlayable_ = waitingForHuman_ ? RulesOf(State).HumanPlayableCodes(State) : 0;
    if (waitingForHuman_ && eventsFollowPlay_) events_->TurnStarted(State, Human);
}

void Engine::GoOn(std::coroutine_handle<> held) {
    if (held)
        held.resume();
    else
        run_.Start();
    // held_ was set by TableWait::await_suspend; running_ stays true until EndWait resumes the
    // routine.
    if (!run_.Over()) return; // held at the table's next wait
    running_ = false;
    // run_ is emptied and running_ cleared before Result, which may throw again what the routine
    // threw.
    Step<Stage> over = std::move(run_);
    Stopped(over.Result());
}

void Engine::EndWait() {
    if (!held_) return;
    // held_ is cleared before resuming, so a step that waits again during this resume can store
    // its new handle.
    GoOn(std::exchange(held_, nullptr));
}

void Engine::Answer(int answer) {
    // Stored before resuming, so PersonAt or LaterAnswer reads it as soon as the held step goes
    // on.
    laterAnswer_ = answer;
    computerDecides_ = false;
    EndWait();
}

void Engine::Answer(const AuctionCall& call) {
    laterCall_ = call;
    computerDecides_ = false;
    EndWait();
}

void Engine::LetComputerDecide() {
    computerDecides_ = true;
    EndWait();
}

bool Engine::AcceptsClick(int row) const {
    // An empty row holds no code, so it is never among the playable ones.
    return WaitsForHuman() && row >= 1 && row <= 8 &&
           (humanPlayable_ & CodeBit(State.HandTable[row][Human])) != 0;
}

RowList Engine::AcceptedRows() const {
    return HumanRowsHolding(State, WaitsForHuman() ? humanPlayable_ : 0);
}

bool Engine::ClickCard(int row) {
    if (!WaitsForHuman() || row < 1 || row > 8) return false;
    if (State.HandTable[row][Human] == 0) return false;
    if ((humanPlayable_ & CodeBit(State.HandTable[row][Human])) == 0) [[unlikely]] {
        // The rule that refused it is looked for only now: most clicks are taken.
        if (eventsFollowPlay_) events_->CardRefused(State, row, RulesOf(State).HumanRefusal(State, row));
        return false;
    }
    State.CardIndex = row;
    if (eventsFollowPlay_) events_->CardAccepted(row);
    SetSpeechLabels("");
    // With animation on, the card is played only when its flight lands in Timer1Timer.
    if (State.AnimationOn == 1)
        StartHumanFlight(row);
    else
        AdvanceGame();
    return true;
}

void Engine::StartHumanFlight(int row) {
    flying_ = true;
    flightLeft_ = HandFan[row].Left;
    flightTop_ = FlightStartTop;
    MovePicture(HandImage(row), flightLeft_, flightTop_);
    SetAnimationTimer(true);
}

void Engine::Timer1Timer() {
    if (flying_) {
        const int row = State.CardIndex;
        flightLeft_ += FlightStep[row].Left;
        flightTop_ += FlightStep[row].Top;
        MovePicture(HandImage(row), flightLeft_, flightTop_);
        // The flight goes on tick by tick until its top reaches the landing line.
        if (flightTop_ >= FlightLandingTop) return;
        SetAnimationTimer(false);
        flying_ = false;
        // The picture goes home before the card is played: the card itself is shown in the centre
        // and the empty slot must not be displaced when the hand ends and a new deal is laid out.
        MovePicture(HandImage(row), FlightHome[row].Left, FlightHome[row].Top);
        // The card is played only if its row still holds a code.
        if (State.HandTable[row][Human] > 0) AdvanceGame();
        return;
    }
    // ComputerTurn counts from 0, so seat = ComputerTurn + 1; seat 2 slides right, seat 3 down,
    // seat 4 left, and any other value does nothing.
    const int seat = State.ComputerTurn + 1;
    if (seat < 2 || seat > 4) return;
    bool landed = false;
    if (seat == 2) {
        flightLeft_ += SlideStep;
        // For whole numbers, greater than Left - 1 is the same as reaching Left.
        landed = flightLeft_ > CentrePlace[2].Left - 1;
    } else if (seat == 3) {
        flightTop_ += SlideStep;
        landed = flightTop_ >= CentrePlace[3].Top;
    } else {
        flightLeft_ -= SlideStep;
        landed = flightLeft_ <= CentrePlace[4].Left;
    }
    MovePicture(CentreImage(seat), flightLeft_, flightTop_);
    // Only the timer stops here; LandComputerCard places the picture exactly.
    if (landed) SetAnimationTimer(false);
}

void Engine::StartComputerFlight(int seat) {
    flightLeft_ = SlideStart[seat].Left;
    flightTop_ = SlideStart[seat].Top;
    MovePicture(CentreImage(seat), flightLeft_, flightTop_);
    SetAnimationTimer(true);
}

void Engine::LandComputerCard(int seat) {
    // Whether or not the slide reached it, the card ends at its place and the slide stops there.
    SetAnimationTimer(false);
    MovePicture(CentreImage(seat), CentrePlace[seat].Left, CentrePlace[seat].Top);
}

void Engine::RestoreHandFan() {
    for (int row = 1; row <= 8; ++row)
        MovePicture(HandImage(row), HandFan[row].Left, HandFan[row].Top);
}

void Engine::ShowOpponentHands(int cell) {
    for (int seat = 2; seat <= SeatCount; ++seat)
        ShowSpriteCell(seat, cell);
}

void Engine::SetSpeechLabels(std::string_view text) {
    if (!tableShowsTexts_) return; // four labels to skip one by one otherwise, several times a trick
    for (int seat = 1; seat <= SeatCount; ++seat)
        ShowText(SpeechLabel(seat), text);
}

const std::string& Engine::SeatName(int seat) const {
    return seat == Human ? State.PlayerName : ComputerName(seat);
}

std::string_view Engine::NameBoxSeatName(int seat) const {
    return seat == Human ? table_.NameBoxText() : std::string_view(ComputerName(seat));
}

} // namespace quorvane
