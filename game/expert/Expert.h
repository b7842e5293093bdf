// The expert level of the computer players, and the hint: each decision is searched over the deals
// the deciding seat cannot rule out.
//
// The seat's knowledge is gathered once from the state (its own cards, the turned card, the bids,
// every card played and by whom, the belote, the suits a player showed he lacks). Deals consistent
// with it are drawn, each choice is played out to the end of the hand in every deal drawn, with the
// classic players' rules as the model of every seat, and the choice with the best average gain for
// the seat (its MatchScore increase, as the hand scoring counts it) is taken. The choices are the
// cards the seat may play (PlayableCodes) or the bids it may make, as for everybody.
#pragma once

#include "Cards.h"
#include "DealAndBidding.h"
#include "GameState.h"

#include <array>
#include <cstdint>
#include <string>

namespace quorvane {

// How a computer player decides.
enum class Level {
    Classique, // the fixed rules of the game
    Expert,    // the search
};

// The level of seats 1..4 (index 0 unused). Seat 1 is played by the human and never by a level.
using SeatLevels = std::array<Level, 5>;

inline constexpr SeatLevels ClassicSeats = {Level::Classique, Level::Classique, Level::Classique,
                                            Level::Classique, Level::Classique};

// Deals drawn for each card by default: well within a quarter of a second on one core.
constexpr int DefaultExpertWorlds = 200;

// The effort of the search. The same settings and the same knowledge always give the same decision.
struct ExpertSettings {
    int Worlds = DefaultExpertWorlds; // deals drawn per card, 1..; a bid draws four times as many
    std::uint32_t Seed = 1;           // mixed into the draws of every decision
};

// What a seat knows: everything a player sitting there has seen, and nothing else. A classic
// seat's bids, every seat's declaration line and the belote tell of its cards too: the deals
// drawn agree with them.
struct SeatKnowledge {
    int Seat = 0; // 1..4
    // The state with every card the seat cannot see taken out: the other seats' rows of the card
    // tables are empty, and so are their good-card counts, trump counts and declaration details.
    // While bidding, the reserve cards (the seat's own too) are unknown; only the turned card is.
    GameState Seen;
    std::array<int, 5> CardsLeft{};        // [seat 1..4] cards still in the seat's hand
    std::array<CodeSet, 5> Known{};        // [seat 1..4] play codes known to be in that hand
    std::array<CodeSet, 5> Impossible{};   // [seat 1..4] play codes that hand cannot hold
    std::array<bool, 5> PlaysByTheRules{}; // [seat 1..4] a computer seat of the classic level
    // [seat 1..4] what the seat's declaration line showed before the first card: the best
    // declarer's declarations in words ("Tierce: au Roi de Coeur"), another declaring seat's
    // "Tierce trop faible" and the like, "" for a seat that declared nothing.
    std::array<std::string, 5> DeclarationLine{};
};

// The knowledge of `seat` 1..4 during the play of a hand (the deal is completed). The levels of
// the computer seats are known to all: a classic seat's cards follow from its hand by the rules.
SeatKnowledge PlayKnowledge(const GameState& state, int seat, const SeatLevels& levels);

// The knowledge of `seat` 1..4 during the bidding (deal numbering, before the deal is completed).
SeatKnowledge BiddingKnowledge(const GameState& state, int seat);

// A whole deal as the seats received it.
struct DealtCards {
    std::array<CodeSet, 5> Hands{}; // [seat 1..4] its eight cards, play codes, those played included
    std::array<std::array<int, FirstCardCount>, 5> FirstCards{}; // [seat 1..4] the five it bid on, deal codes
};

// Tells whether a deal could be the one on the table, for the seat whose knowledge it was given:
// the deals the expert weighs its cards over are the ones it cannot rule out.
class DealJudge {
public:
    explicit DealJudge(const SeatKnowledge& knowledge);

    // The classic seats would have bid as they did with their first cards (the first cards of the
    // other seats are not read).
    bool BidsAgree(const DealtCards& deal);
    // Every other seat's declaration line and belote are those the table showed.
    bool DeclarationsAgree(const DealtCards& deal);
    // The classic seats would have played every card they played so far in the hand.
    bool PlaysAgree(const DealtCards& deal) const;

    bool Agrees(const DealtCards& deal) {
        return BidsAgree(deal) && DeclarationsAgree(deal) && PlaysAgree(deal);
    }

private:
    const SeatKnowledge& knowledge_;
    GameState scratch_; // the seen state, receiving the cards judged
};

// A decision and what it is expected to gain, for the hint.
struct ExpertChoice {
    int Choice = 0;          // the row 1..32 played, or the bid (see ExpertFirstRoundBid)
    double Gain = 0;         // average points gained in the hand with it
    double NextBestGain = 0; // with the next best choice; equal to Gain when there was no other
    int Alternatives = 0;    // number of choices weighed
};

// The row of the seat's hand it plays now (TrickNumber 1..8, the seat to play).
ExpertChoice ExpertCardRow(const SeatKnowledge& knowledge, const ExpertSettings& settings);

// First bidding round: Choice 1 takes the turned card, 0 passes.
ExpertChoice ExpertFirstRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings);

// Second bidding round: Choice the suit 1..4 named (never TurnedSuit), 0 passes ("Deux").
ExpertChoice ExpertSecondRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings);

} // namespace quorvane
