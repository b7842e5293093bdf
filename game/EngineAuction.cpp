// The engine's deal for a contract bid in an auction: eight cards to each seat, the auction turn by
// turn, the contract shown. Four passes and the next dealer deals again. The auction's rules are in
// auction/ContractAuction.cpp; the computers' calls and the words are the match's variant's.
#include "Engine.h"

#include "Cards.h"
#include "Words.h"
#include "auction/ContractAuction.h"
#include "contracts/SansToutAtout.h"
#include "flow/HandFlow.h"

#include <optional>

namespace quorvane {

// Deals again until one auction ends in a contract, announcing each all-pass deal and clearing the
// speech labels before the next one. The contract events and the contract line come only once,
// after the loop.
Step<> Engine::AuctionUntilContract() {
    for (;;) {
        const bool contract = co_await DealAndCall();
        if (contract) break;
        events_->Redealt();
        co_await Inform(QUORVANE_WORDS("Engine", "TOUT LE MONDE PASSE.\n ON REDONNE DES CARTES!"),
                        BoxSpot::Table);
        SetSpeechLabels("");
    }
    events_->Contract(State.Taker, State.Auction.Suit);
    events_->AuctionContractMade(State.Auction);
    ShowContract();
}

void Engine::ShowContract() {
    // A taker of 0 means no contract stands, so the contract line is emptied instead of being
    // built from the auction's value and suit.
    if (State.Auction.Taker == 0) {
        ShowText(TextId::ET1, "");
        return;
    }
    const Variant& rules = RulesOf(State);
    const CallPieces words = rules.CallPiecesOf(BidCall(State.Auction.Value, State.Auction.Suit));
    ShowText(TextId::ET1, SeatName(State.Taker), QUORVANE_WORDS("Engine", " : "), words.Value, words.Joiner,
             words.Contract, rules.StakeWords(State.Auction.Stake));
}

Step<bool> Engine::DealAndCall() {
    ClearForNewDeal();
    // An auction deal turns up no card, so the turned card, its picture and its suit left by an
    // earlier deal are zeroed before any card is dealt.
    State.TurnedCard = State.TurnedUpCard = State.TurnedSuit = 0;
    random_.SeedRandom();
    DealAuctionCards(State, random_);
    events_->Dealt(State, State.Speaker);
    ShowDealtAuctionHands();
    co_await RunAuction();
    // All passes return false, so AuctionUntilContract deals again. The taker and the trump are
    // copied from the auction only when a contract exists.
    if (AllPassed(State.Auction)) co_return false;
    State.Taker = State.Auction.Taker;
    SetContractTrump(State, State.Auction.Suit);
    co_return true;
}

void Engine::ShowDealtAuctionHands() {
    for (int row = 1; row <= RowsPerSeat; ++row)
        ShowCard(HandImage(row), State.DealCards[row][Human]);
    ShowCard(ImageId::Image13, CardBack);
    ShowOpponentHands(EightCardsCell);
}

Step<> Engine::RunAuction() {
    State.TourNumber = NextTourNumber(State.TourNumber);
    State.DealOpener = State.Speaker;
    // The auction starts at the opener, and each turn's speaker is read from the auction itself.
    // The seat order is therefore whatever the auction's rules make it, not something this loop
    // decides.
    State.Auction = StartAuction(State.DealOpener);
    ShowText(TextId::ET3, QUORVANE_WORDS("Engine", "TOUR: "), State.TourNumber,
             QUORVANE_WORDS("Engine", " - OUVERTURE: "), SeatName(State.DealOpener));
    SetSpeechLabels("");
    while (!AuctionIsOver(State.Auction)) {
        const int seat = State.Auction.Speaker;
        AuctionCall call;
        if (seat == Human)
            call = co_await HumanCall();
        else
            call = co_await ComputerCall(seat);
        RecordCall(State.Auction, seat, call);
        events_->CallMade(State, seat, call);
        const CallPieces words = RulesOf(State).CallPiecesOf(call);
        ShowText(SpeechLabel(seat), words.Value, words.Joiner, words.Contract);
        co_await Pause();
    }
    CloseBiddingRound();
}

// Asks until the auction's rules refuse nothing. Each refused call is reported as an event and the
// human chooses again, so only an accepted call is returned to be recorded.
Step<AuctionCall> Engine::HumanCall() {
    for (;;) {
        const AuctionCall call = co_await ChooseCall(State.Auction);
        const CallRefusal refusal = RefusalOf(State.Auction, Human, call);
        if (refusal == CallRefusal::None) co_return call;
        events_->CallRefused(State, call, refusal);
    }
}

Step<AuctionCall> Engine::ComputerCall(int seat) {
    ShowText(TextId::ET14, QUORVANE_WORDS("Engine", "PATIENCE REFLEXION JOUEURS"));
    CallChoice choice;
    // A decision from a person at the seat, when there is one, wins over both computer levels.
    // Only an expert seat thinks through Think; a classic seat chooses at once, and choice.Call is
    // what is returned in every case.
    const std::optional<AuctionCall> person = co_await PersonAt<AuctionCall>(seat, &SeatDecisions::Call);
    if (person)
        choice.Call = *person;
    else if (IsExpert(seat))
        co_await Think([&] { choice = RulesOf(State).ChooseCall(State, seat, Level::Expert, expert_); });
    else
        choice = RulesOf(State).ChooseCall(State, seat, Level::Classique, expert_);
    // A pass is said after a wait and heard, as in the bidding rounds.
    if (choice.Call.Kind == CallKind::Pass) {
        co_await Wait(1000);
        PlaySoundIfOn("Jepas", seat - 1, ".wav");
    }
    co_return choice.Call;
}

} // namespace quorvane
