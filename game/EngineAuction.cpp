// The engine's coinche deal: eight cards to each seat, the auction turn by turn, the contract
// shown. Four passes and the next dealer deals again. The rules it runs are in
// variants/coinche/CoincheAuction.cpp and variants/coinche/CoincheBidding.cpp.
#include "Engine.h"

#include "Cards.h"
#include "Words.h"
#include "flow/HandFlow.h"
#include "variants/coinche/CoincheAuction.h"
#include "variants/coinche/CoincheCalls.h"
#include "variants/coinche/CoincheContracts.h"

namespace quorvane {

void Engine::AuctionUntilContract() {
    while (!DealAndCall()) {
        events_->Redealt();
        Inform(QUORVANE_WORDS("Engine", "TOUT LE MONDE PASSE.\n ON REDONNE DES CARTES!"), BoxSpot::Table);
        SetSpeechLabels("");
    }
    events_->Contract(State.Taker, State.Auction.Suit);
    events_->CoincheContractMade(State.Auction);
    ShowContract();
}

void Engine::ShowContract() {
    if (State.Auction.Taker == 0) {
        ShowText(TextId::ET1, "");
        return;
    }
    const CallPieces words = PiecesOf(BidCall(State.Auction.Value, State.Auction.Suit));
    ShowText(TextId::ET1, SeatName(State.Taker), QUORVANE_WORDS("Engine", " : "), words.Value, words.Joiner,
             words.Contract, StakeWords(State.Auction.Stake));
}

bool Engine::DealAndCall() {
    ClearForNewDeal();
    State.TurnedCard = State.TurnedUpCard = State.TurnedSuit = 0;
    random_.SeedRandom();
    DealCoincheCards(State, random_);
    events_->Dealt(State, State.Speaker);
    ShowDealtCoincheHands();
    RunAuction();
    if (AllPassed(State.Auction)) return false;
    State.Taker = State.Auction.Taker;
    SetContractTrump(State, State.Auction.Suit);
    return true;
}

void Engine::ShowDealtCoincheHands() {
    for (int row = 1; row <= RowsPerSeat; ++row)
        ShowCard(HandImage(row), State.DealCards[row][Human]);
    ShowCard(ImageId::Image13, CardBack);
    ShowOpponentHands(EightCardsCell);
}

void Engine::RunAuction() {
    State.TourNumber = NextTourNumber(State.TourNumber);
    State.DealOpener = State.Speaker;
    State.Auction = StartAuction(State.DealOpener);
    ShowText(TextId::ET3, QUORVANE_WORDS("Engine", "TOUR: "), State.TourNumber,
             QUORVANE_WORDS("Engine", " - OUVERTURE: "), SeatName(State.DealOpener));
    SetSpeechLabels("");
    while (!AuctionIsOver(State.Auction)) {
        const int seat = State.Auction.Speaker;
        const CoincheCall call = seat == Human ? HumanCall() : ComputerCall(seat);
        RecordCall(State.Auction, seat, call);
        events_->CallMade(State, seat, call);
        const CallPieces words = PiecesOf(call);
        ShowText(SpeechLabel(seat), words.Value, words.Joiner, words.Contract);
        Pause();
    }
    CloseBiddingRound();
}

CoincheCall Engine::HumanCall() {
    for (;;) {
        const CoincheCall call = table_.ChooseCall(State.Auction);
        const CallRefusal refusal = RefusalOf(State.Auction, Human, call);
        if (refusal == CallRefusal::None) return call;
        events_->CallRefused(State, call, refusal);
    }
}

CoincheCall Engine::ComputerCall(int seat) {
    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "PATIENCE REFLEXION JOUEURS"));
    CallChoice choice;
    if (IsExpert(seat))
        table_.Think([&] { choice = ChooseCoincheCall(State, seat, Level::Expert, expert_); });
    else
        choice = ChooseCoincheCall(State, seat, Level::Classique, expert_);
    // A pass is said after a wait and heard, as in the bidding rounds.
    if (choice.Call.Kind == CallKind::Pass) {
        Wait(1000);
        PlaySoundIfOn("Jepas", seat - 1, ".wav");
    }
    return choice.Call;
}

} // namespace quorvane
