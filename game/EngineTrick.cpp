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

Engine::Stage Engine::JudgeHumanCard() {
    return JudgePlayedCard(State, State.CardIndex) ? Stage::CommitBestCard : Stage::AccountPlayedCard;
}

Engine::Stage Engine::CommitBestCard() {
    MakeBestCard(State);
    return Stage::AccountPlayedCard;
}

Engine::Stage Engine::AccountPlayedCard() {
    const int seat = State.ComputerTurn + 1;
    const int card = State.HandTable[State.CardIndex][seat];
    const int points = State.CardPoints[State.CardIndex][seat];
    if (eventsFollowPlay_) events_->CardPlayed({seat, card, State.CardPicture[card], points});
    ShowPlayedCard(seat, card, points);
    if (seat == State.BeloteSeat) AnnounceBelote(seat, card);
    const bool trickComplete = LayCardAndPassTurn(State);
    ShowTrickLine();
    if (trickComplete) return Stage::EndTrick;
    return State.ComputerTurn + 1 == Human ? Stage::WaitForHuman : Stage::ChooseComputerCard;
}

void Engine::ShowPlayedCard(int seat, int playCode, int points) {
    const int picture = State.CardPicture[playCode];
    if (seat == Human) {
        ShowCard(CentreImage(Human), picture);
        ClearPicture(HandImage(State.CardIndex));
    } else {
        ShowSpriteCell(seat, State.SpriteFrame);
        Pause();
        ShowCard(CentreImage(seat), picture);
        if (State.AnimationOn == 1) {
            StartComputerFlight(seat);
            Pause(); // the card slides in meanwhile
        }
        LandComputerCard(seat);
    }
    ShowText(CardValueLine(seat), " ", seat, QUORVANE_WORDS("Engine", " - Valeur de la carte qu' il joue = "),
             points);
    if (seat == Human) Pause();
}

void Engine::ShowTrickLine() {
    if (eventsFollowPlay_) events_->TrickStands(State.TrickHolder, State.TrickPoints);
    // The holder's name is looked up only for a table that shows it: this line changes on every card.
    if (tableShowsTexts_)
        ShowText(TextId::ET2, QUORVANE_WORDS("Engine", "TENANT: "), NameBoxSeatName(State.TrickHolder),
                 QUORVANE_WORDS("Engine", " - MAIN: "), State.TrickPoints);
}

void Engine::AnnounceBelote(int seat, int playCode) {
    const bool queen = playCode == TrumpQueen;
    const bool king = playCode == TrumpKing;
    const auto announce = [&](const char* sound, const char* words) {
        if (eventsFollowPlay_) events_->BeloteAnnounced(seat, State.BeloteState != 0);
        PlaySoundIfOn(sound);
        Wait(1000);
        ShowText(TextId::Meilleur, words, seat);
    };
    if (State.BeloteState == 0 && (queen || king)) {
        announce("Bel.wav", QUORVANE_WORDS("Engine", "   BELOTE      joueur "));
        State.BeloteState = queen ? 1 : 2;
    } else if ((king && State.BeloteState == 1) || (queen && State.BeloteState == 2)) {
        announce("Rebel.wav", QUORVANE_WORDS("Engine", "RE-BELOTE    joueur "));
    }
}

Engine::Stage Engine::EndTrick() {
    const int holder = State.TrickHolder;
    if (eventsFollowPlay_) events_->TrickEnded(State.TrickNumber, holder, State.TrickPoints);
    ++handResult_.Tricks[holder];
    handResult_.TrickPoints[holder] += State.TrickPoints;
    const bool handOver = GiveTrickToHolder(State);
    ShowText(HandTotalLine(holder), HandTotalText(holder, State.HandPointsOf[holder]));
    Inform(QUORVANE_WORDS("Engine", "Validez cette main"),
           BoxSpot::Table); // the four cards stay until it is dismissed
    if (State.SpriteFrame == 8) State.SpriteFrame = 0;
    ++State.SpriteFrame;
    ShowText(TextId::Meilleur, " ");
    SetSpeechLabels(" ");
    for (int seat = 1; seat <= SeatCount; ++seat)
        ClearPicture(CentreImage(seat));
    if (handOver) return Stage::ScoreHand;
    return holder == Human ? Stage::WaitForHuman : Stage::ChooseComputerCard;
}

Engine::Stage Engine::ChooseComputerCard() {
    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "LES ADVERSAIRES JOUENT"));
    const int seat = State.ComputerTurn + 1;
    const std::optional<int> person = seats_ != nullptr ? seats_->CardRow(State, seat) : std::nullopt;
    const int row = person           ? *person
                    : IsExpert(seat) ? ThinkAs(ExpertCardRow, PlayKnowledge(State, seat, levels_)).Choice
                                     : RulesOf(State).ClassicCardRow(State, seat);
    return JudgePlayedCard(State, row) ? Stage::CommitBestCard : Stage::AccountPlayedCard;
}

ExpertChoice Engine::ThinkAs(ExpertChoice (*decide)(const SeatKnowledge&, const ExpertSettings&),
                             const SeatKnowledge& knowledge) {
    ExpertChoice choice;
    table_.Think([&] { choice = decide(knowledge, expert_); });
    return choice;
}

} // namespace quorvane
