// What happens in a game, told as it happens, as values: everything the table shows, for the
// simulator's trace, the tests, the player's record and the table's own displays (whose turn it
// is, the trick's winner, the account of a hand). Every hook does nothing unless overridden.
#pragma once

#include "GameState.h"
#include "Scoring.h"
#include "TrickPlay.h"
#include "auction/ContractAuction.h"
#include "auction/ContractHand.h"
#include "events/ShownDeclarations.h"
#include "events/TeamHand.h"

namespace quorvane {

// The outcome of one hand, after ScoreHand: what each seat scored and where it came from.
struct HandResult {
    PerSeat Gain{};              // increase of each seat's MatchScore in this hand
    std::array<bool, 5> Capot{}; // [seat] marked " CAPOT" (won no trick)
    int Dedans = 0;              // the taker when marked " DEDANS", else 0
    PerSeat Tricks{};            // tricks 0..8 won by each seat
    PerSeat TrickPoints{};       // card points of the tricks each seat won
    int LastTrickSeat = 0;       // seat given the 10 of the last trick, 0 when a seat won no trick
    Settlement Settled;          // what the contract moved and what went into the scores
    TeamHand Teams;              // the account of a hand played in teams on the turned card
    ContractHand Contract;       // the account of a contract bid in an auction
};

// A card put on the trick, as the table shows it.
struct PlayedCard {
    int Seat = 0;     // 1..4
    int PlayCode = 0; // 1..32, play numbering
    int DealCode = 0; // 1..32, deal numbering: the picture
    int Points = 0;   // the card's points, shown on the seat's card value line
};

class GameEvents {
public:
    virtual ~GameEvents() = default;
    // False for a follower of the deals and hands alone (a counter of results): the engine then
    // does not tell it of the declarations nor of every turn, click, card, belote and trick, which
    // it would only let pass. Read when the follower is given to the engine.
    virtual bool FollowsPlay() const { return true; }
    // A match starts: every score is back to 0, the human opens the first deal.
    virtual void MatchStarted() {}
    // After each shuffle; `opener` opens this deal's bidding.
    virtual void Dealt(const GameState& /*state*/, int /*opener*/) {}
    // The card proposed as trump was turned face up: deal code 1..32.
    virtual void CardTurned(int /*dealCode*/) {}
    // A seat's answer in bidding round 1 or 2: `suit` the trump taken, 0 for a pass.
    virtual void Bid(int /*round*/, int /*seat*/, int /*suit*/) {}
    // Four passes in the second round: the cards are dealt again.
    virtual void Redealt() {}
    // A seat has taken with trump suit `trump` (a contract bid in an auction may name SansAtout or
    // ToutAtout too).
    virtual void Contract(int /*taker*/, int /*trump*/) {}
    // Seat 1..4 made a call of the auction; `state.Auction` holds it already.
    virtual void CallMade(const GameState& /*state*/, int /*seat*/, const AuctionCall& /*call*/) {}
    // The human's call in the auction was refused by the rule `reason`; he is asked again.
    virtual void CallRefused(const GameState& /*state*/, const AuctionCall& /*call*/,
                             CallRefusal /*reason*/) {}
    // The auction ended with a contract (told after Contract): its value, suit, taker and
    // stake.
    virtual void AuctionContractMade(const ContractAuction& /*auction*/) {}
    // The declarations were found and compared: each seat's line, the best declarer (0 when
    // nobody declared) and the belote's holder.
    virtual void DeclarationsCompared(const GameState& /*state*/, const ShownDeclarations& /*shown*/) {}
    // Seat 2..4 starts choosing its card; seat 1: the engine waits for the human's card.
    virtual void TurnStarted(const GameState& /*state*/, int /*seat*/) {}
    // The human's click on row 1..8 was refused by the rule `reason`; nothing else changed.
    virtual void CardRefused(const GameState& /*state*/, int /*row*/, Refusal /*reason*/) {}
    // The human's card in row 1..8 was taken: it is played at once or flies to the centre.
    virtual void CardAccepted(int /*row*/) {}
    // A card was played.
    virtual void CardPlayed(const PlayedCard& /*card*/) {}
    // The belote's holder `seat` played the first of the trump king and queen ("BELOTE"), or the
    // second (`rebelote`, "RE-BELOTE").
    virtual void BeloteAnnounced(int /*seat*/, bool /*rebelote*/) {}
    // After each card: `holder` 1..4 holds the trick, which holds `points` so far.
    virtual void TrickStands(int /*holder*/, int /*points*/) {}
    // Trick `number` 1..8 went to `winner` with `points`.
    virtual void TrickEnded(int /*number*/, int /*winner*/, int /*points*/) {}
    // The hand was scored.
    virtual void HandScored(const GameState& /*state*/, const HandResult& /*result*/) {}
    // A match was won; `scores` are the final scores the score lines show.
    virtual void MatchWon(int /*winner*/, const PerSeat& /*scores*/) {}
};

// Events that also go on to another follower, `Next` (nullptr: none): for a follower that
// watches the game beside the one the engine was given.
class ForwardedEvents : public GameEvents {
public:
    GameEvents* Next = nullptr;

    void MatchStarted() override { Forward(&GameEvents::MatchStarted); }
    void Dealt(const GameState& state, int opener) override { Forward(&GameEvents::Dealt, state, opener); }
    void CardTurned(int dealCode) override { Forward(&GameEvents::CardTurned, dealCode); }
    void Bid(int round, int seat, int suit) override { Forward(&GameEvents::Bid, round, seat, suit); }
    void Redealt() override { Forward(&GameEvents::Redealt); }
    void Contract(int taker, int trump) override { Forward(&GameEvents::Contract, taker, trump); }
    void CallMade(const GameState& state, int seat, const AuctionCall& call) override {
        Forward(&GameEvents::CallMade, state, seat, call);
    }
    void CallRefused(const GameState& state, const AuctionCall& call, CallRefusal reason) override {
        Forward(&GameEvents::CallRefused, state, call, reason);
    }
    void AuctionContractMade(const ContractAuction& auction) override {
        Forward(&GameEvents::AuctionContractMade, auction);
    }
    void DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) override {
        Forward(&GameEvents::DeclarationsCompared, state, shown);
    }
    void TurnStarted(const GameState& state, int seat) override {
        Forward(&GameEvents::TurnStarted, state, seat);
    }
    void CardRefused(const GameState& state, int row, Refusal reason) override {
        Forward(&GameEvents::CardRefused, state, row, reason);
    }
    void CardAccepted(int row) override { Forward(&GameEvents::CardAccepted, row); }
    void CardPlayed(const PlayedCard& card) override { Forward(&GameEvents::CardPlayed, card); }
    void BeloteAnnounced(int seat, bool rebelote) override {
        Forward(&GameEvents::BeloteAnnounced, seat, rebelote);
    }
    void TrickStands(int holder, int points) override { Forward(&GameEvents::TrickStands, holder, points); }
    void TrickEnded(int number, int winner, int points) override {
        Forward(&GameEvents::TrickEnded, number, winner, points);
    }
    void HandScored(const GameState& state, const HandResult& result) override {
        Forward(&GameEvents::HandScored, state, result);
    }
    void MatchWon(int winner, const PerSeat& scores) override {
        Forward(&GameEvents::MatchWon, winner, scores);
    }

private:
    template <typename Hook, typename... Args> void Forward(Hook hook, const Args&... args) {
        if (Next != nullptr) (Next->*hook)(args...);
    }
};

} // namespace quorvane
