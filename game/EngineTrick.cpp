// The engine's tricks: the human's and the computer players' cards put on the trick, the belote
// announced, the trick ended. The rules it runs are in TrickPlay.cpp and ComputerPlay.cpp.
#include "Engine.h"

#include "Cards.h"
#include "ComputerPlay.h"
#include "TrickPlay.h"
#include "Words.h"
#include "flow/HandFlow.h"
#include "variants/VariantRules.h"

#include <algorithm>
#include <optional>

namespace quorvane {

// The human's card is at row State.CardIndex. A true from JudgePlayedCard sends it through
// CommitBestCard first, and both routes end in AccountPlayedCard.
Engine::Stage Engine::JudgeHumanCard() {
    return JudgePlayedCard(State, State.CardIndex) ? Stage::CommitBestCard : Stage::AccountPlayedCard;
}

Engine::Stage Engine::CommitBestCard() {
    MakeBestCard(State);
    return Stage::AccountPlayedCard;
}

Engine::PlayedCard Engine::TellPlayedCard() {
    // ComputerTurn counts from 0 while seats count from 1. The card is read at row CardIndex for
    // whichever seat played, human or computer.
    const int seat = State.ComputerTurn + 1;
    const int card = State.HandTable[State.CardIndex][seat];
    const int points = State.CardPoints[State.CardIndex][seat];
    if (eventsFollowPlay_) events_->CardPlayed({seat, card, State.CardPicture[card], points});
    return {seat, card, points};
}

Step<Engine::Stage> Engine::AccountPlayedCard() {
    const PlayedCard played = TellPlayedCard();
    co_await ShowPlayedCard(played.Seat, played.Card, played.Points);
    // Only the seat holding belote can announce it. TellBelote already sends the event and plays
    // the sound; the text follows after a wait, and only when Words is set.
    if (played.Seat == State.BeloteSeat) {
        const Belote belote = TellBelote(played.Seat, played.Card);
        if (belote.Words != nullptr) {
            co_await Wait(1000);
            ShowBelote(played.Seat, belote);
        }
    }
    co_return LayPlayedCard();
}

// The same accounting without pauses or animation: the value line and any belote are shown at
// once.
Engine::Stage Engine::AccountPlayedCardAtOnce() {
    const PlayedCard played = TellPlayedCard();
    ShowCardValue(played.Seat, played.Points);
    if (played.Seat == State.BeloteSeat) ShowBelote(played.Seat, TellBelote(played.Seat, played.Card));
    return LayPlayedCard();
}

Engine::Stage Engine::LayPlayedCard() {
    const bool trickComplete = LayCardAndPassTurn(State);
    ShowTrickLine();
    if (trickComplete) return Stage::EndTrick;
    // If the trick is not complete, the turn passed on by LayCardAndPassTurn decides whether the
    // human or a computer plays next.
    return State.ComputerTurn + 1 == Human ? Stage::WaitForHuman : Stage::ChooseComputerCard;
}

void Engine::ShowCardValue(int seat, int points) {
    ShowText(CardValueLine(seat), " ", seat, QUORVANE_WORDS("Engine", " - Valeur de la carte qu' il joue = "),
             points);
}

Step<> Engine::ShowPlayedCard(int seat, int playCode, int points) {
    const int picture = State.CardPicture[playCode];
    // The human's card leaves hand row CardIndex. A computer's card appears after its sprite and a
    // pause, and slides in only when AnimationOn is 1.
    if (seat == Human) {
        ShowCard(CentreImage(Human), picture);
        ClearPicture(HandImage(State.CardIndex));
    } else {
        ShowSpriteCell(seat, State.SpriteFrame);
        co_await Pause();
        ShowCard(CentreImage(seat), picture);
        if (State.AnimationOn == 1) {
            StartComputerFlight(seat);
            co_await Pause(); // the card slides in meanwhile
        }
        LandComputerCard(seat);
    }
    ShowCardValue(seat, points);
    if (seat == Human) co_await Pause();
}

void Engine::ShowTrickLine() {
    if (eventsFollowPlay_) events_->TrickStands(State.TrickHolder, State.TrickPoints);
    // The holder's name is looked up only for a table that shows it: this line changes on every card.
    if (tableShowsTexts_)
        ShowText(TextId::ET2, QUORVANE_WORDS("Engine", "TENANT: "), NameBoxSeatName(State.TrickHolder),
                 QUORVANE_WORDS("Engine", " - MAIN: "), State.TrickPoints);
}

// BeloteState 0 means neither card has been played, 1 the queen came first and 2 the king came
// first. For example, with the queen first the state goes from 0 to 1 with BELOTE; the king then
// finds state 1 and gives RE-BELOTE, keeping state 1. Any other card returns an empty Belote with
// null Words.
Engine::Belote Engine::TellBelote(int seat, int playCode) {
    const bool queen = playCode == TrumpQueen;
    const bool king = playCode == TrumpKing;
    const bool first = State.BeloteState == 0 && (queen || king);
    const bool second = (king && State.BeloteState == 1) || (queen && State.BeloteState == 2);
    if (!first && !second) return {};
    if (eventsFollowPlay_) events_->BeloteAnnounced(seat, !first);
    PlaySoundIfOn(first ? "Bel.wav" : "Rebel.wav");
    if (!first) return {QUORVANE_WORDS("Engine", "RE-BELOTE    joueur "), State.BeloteState};
    return {QUORVANE_WORDS("Engine", "   BELOTE      joueur "), queen ? 1 : 2};
}

void Engine::ShowBelote(int seat, const Belote& belote) {
    // The state moves only when words were given, so an empty Belote changes nothing.
    if (belote.Words == nullptr) return;
    ShowText(TextId::Meilleur, belote.Words, seat);
    State.BeloteState = belote.StateAfter;
}

Step<Engine::Stage> Engine::EndTrick() {
    const EndedTrick ended = GiveTrick();
    co_await Inform(QUORVANE_WORDS("Engine", "Validez cette main"),
                    BoxSpot::Table); // the four cards stay until it is dismissed
    co_return ClearTrick(ended);
}

Engine::Stage Engine::EndTrickAtOnce() {
    return ClearTrick(GiveTrick());
}

Engine::EndedTrick Engine::GiveTrick() {
    // The holder is read once and used for the event, the hand result and the total line. The
    // trick's count and points go into handResult_ before the trick is given.
    const int holder = State.TrickHolder;
    if (eventsFollowPlay_) events_->TrickEnded(State.TrickNumber, holder, State.TrickPoints);
    ++handResult_.Tricks[holder];
    handResult_.TrickPoints[holder] += State.TrickPoints;
    const bool handOver = GiveTrickToHolder(State);
    ShowText(HandTotalLine(holder), HandTotalText(holder, State.HandPointsOf[holder]));
    return {holder, handOver};
}

Engine::Stage Engine::ClearTrick(const EndedTrick& ended) {
    // SpriteFrame cycles from 1 to 8: after 8 it becomes 0, then 1.
    if (State.SpriteFrame == 8) State.SpriteFrame = 0;
    ++State.SpriteFrame;
    ShowText(TextId::Meilleur, " ");
    SetSpeechLabels(" ");
    for (int seat = 1; seat <= SeatCount; ++seat)
        ClearPicture(CentreImage(seat));
    if (ended.HandOver) return Stage::ScoreHand;
    return ended.Holder == Human ? Stage::WaitForHuman : Stage::ChooseComputerCard;
}

bool Engine::ChoosesCardAtOnce() const {
    // Only with no seat decisions and a non-expert seat can the card be chosen without waiting,
    // through ChooseClassicCard.
    return seats_ == nullptr && !IsExpert(State.ComputerTurn + 1);
}

int Engine::StartComputerTurn() {
    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "LES ADVERSAIRES JOUENT"));
    return State.ComputerTurn + 1;
}

Engine::Stage Engine::PlayChosenRow(int row) {
    return JudgePlayedCard(State, row) ? Stage::CommitBestCard : Stage::AccountPlayedCard;
}

Engine::Stage Engine::ChooseClassicCard() {
    const int seat = StartComputerTurn();
    return PlayChosenRow(RulesOf(State).ClassicCardRow(State, seat));
}

Step<Engine::Stage> Engine::ChooseComputerCard() {
    const int seat = StartComputerTurn();
    // A person's row wins over both levels. Otherwise an expert thinks, and a classic seat uses
    // the variant's rule.
    const std::optional<int> person = co_await PersonAt<int>(seat, &SeatDecisions::CardRow);
    int row = person ? *person : 0;
    if (!person && IsExpert(seat))
        row = (co_await ThinkAs(ExpertCardRow, PlayKnowledge(State, seat, levels_))).Choice;
    else if (!person)
        row = RulesOf(State).ClassicCardRow(State, seat);
    co_return PlayChosenRow(row);
}

Step<ExpertChoice> Engine::ThinkAs(ExpertChoice (*decide)(const SeatKnowledge&, const ExpertSettings&),
                                   const SeatKnowledge& knowledge) {
    ExpertChoice choice;
    // choice is captured by reference and filled when Think runs the decision with the expert
    // settings.
    co_await Think([&] { choice = decide(knowledge, expert_); });
    co_return choice;
}

} // namespace quorvane
