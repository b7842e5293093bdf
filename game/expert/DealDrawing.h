// The deals the expert weighs a decision over: drawn from the cards its seat has not seen, and
// judged against everything the table showed.
#pragma once

#include "Cards.h"
#include "DealAndBidding.h"
#include "GameState.h"
#include "Random.h"
#include "expert/Levels.h"
#include "expert/SeatKnowledge.h"

#include <array>
#include <optional>
#include <vector>

namespace quorvane {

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
    // other seats are not read); in an auction, made their calls (CallsAgree).
    bool BidsAgree(const DealtCards& deal);
    // In an auction, the classic seats would have made every call of the auction with their
    // eight cards (BidsAgree asks it).
    bool CallsAgree(const DealtCards& deal);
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

// Draws the deals a decision is weighed over: deals the seat cannot tell from the true one, in
// which the classic seats bid and played as they did and every seat's declarations are those shown.
// Draws are made again until one fits, within an effort bounded for each deal and for the whole
// decision; once it is spent, the deals found so far are drawn again, so that a deal the table
// makes very unlikely cannot hold the decision up. Should none fit at all, the last deal that fits
// the bids and the declarations (else the last drawn) stands rather than the decision.
class DealSampler {
public:
    // `worlds` deals 1.. are to be drawn for one decision with `generator`, the cards of `unseen`
    // dealt to the other seats.
    DealSampler(const SeatKnowledge& knowledge, CodeSet unseen, int worlds, Mt19937& generator);

    // The hands of the next deal drawn, the deciding seat's and the known cards included.
    std::array<CodeSet, 5> Next();

private:
    const SeatKnowledge& knowledge_;
    CodeSet unseen_;
    DealJudge judge_;
    Mt19937& generator_;
    int drawsLeft_;   // draws left to the decision
    int replaysLeft_; // replays of the classic seats' cards left to the decision
    std::vector<std::array<CodeSet, 5>> found_;
    std::optional<std::array<CodeSet, 5>> fallback_;
    std::array<CodeSet, 5> last_{};
};

// A generator for one decision, seeded by the settings and by what the seat knows, so that the
// same knowledge always gives the same decision and nothing else can change it.
Mt19937 DecisionGenerator(const SeatKnowledge& knowledge, const ExpertSettings& settings);

// A number 0..n-1 from the generator (n >= 1).
int Draw(Mt19937& generator, int n);

// Writes the play codes of `hand` into the rows of `seat`, highest first, with their points; the
// seat's dealt trumps are those it holds and those it played.
void WriteHand(GameState& state, int seat, CodeSet hand);

} // namespace quorvane
