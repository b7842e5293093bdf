// The expert's bids: the deals drawn for the bidding, the rest of the bidding by the classic
// players' counts, and each bid played out to the end of the hand.
#include "expert/CardSearch.h"
#include "expert/DealDrawing.h"
#include "expert/Expert.h"

#include "DealAndBidding.h"
#include "flow/HandFlow.h"
#include "variants/VariantRules.h"

#include <algorithm>
#include <cstddef>

namespace quorvane {

namespace {

constexpr int ReserveSlots = 3;    // cards given after the bidding
constexpr int BidWorldsFactor = 4; // a bid weighs a few choices only: it draws more deals

// A full deal for the bidding: the other seats' five first cards and every reserve drawn from the
// cards the seat has not seen, the turned card in its place.
void DrawBiddingDeal(const SeatKnowledge& knowledge, GameState& world, Mt19937& generator) {
    const int seat = knowledge.Seat;
    std::array<int, 32> unseen{};
    int count = 0;
    std::array<bool, 33> seen{};
    for (int row = FirstRowOf(seat); row < FirstRowOf(seat) + FirstCardCount; ++row)
        seen[world.DealCards[row][seat]] = true;
    seen[world.TurnedUpCard] = true;
    for (int dealCode = 1; dealCode <= 32; ++dealCode)
        if (!seen[dealCode]) unseen[count++] = dealCode;
    for (int i = count - 1; i > 0; --i)
        std::swap(unseen[i], unseen[Draw(generator, i + 1)]);
    int next = 0;
    for (int other = 1; other <= SeatCount; ++other) {
        const int first = FirstRowOf(other);
        if (other != seat)
            for (int row = first; row < first + FirstCardCount; ++row)
                world.DealCards[row][other] = unseen[next++];
        for (int row = first + FirstCardCount; row < first + FirstCardCount + ReserveSlots; ++row)
            if (row != TurnedCardRow) world.CardPoints[row][other] = unseen[next++];
    }
    SortFirstCards(world);
    world.GoodCardCount = {};
    CountGoodCards(world, world.TurnedSuit);
}

// The suit the model names in the second round for `seat`: the first suit other than the turned
// one with more than two good cards (the classic players' count), 0 for a pass.
int ModelSecondRoundSuit(const GameState& state, int seat) {
    for (int suit = Coeur; suit <= Trefle; ++suit)
        if (suit != state.TurnedSuit && state.GoodCardCount[suit][seat] > 2) return suit;
    return 0;
}

// True when `seat` would name a suit in the second round by the model, judged on a deal drawn
// with the first round's counts only: a suit other than the turned one counts once there.
bool SecondRoundCountsName(const GameState& state, int seat) {
    for (int suit = Coeur; suit <= Trefle; ++suit) {
        if (suit == state.TurnedSuit) continue;
        int good = 0;
        for (int row = FirstRowOf(seat); row < FirstRowOf(seat) + FirstCardCount; ++row)
            good += IsGoodCardOf(state.DealCards[row][seat], suit) ? 1 : 0;
        if (good > 2) return true;
    }
    return false;
}

// True when the seats that already spoke in this deal would have passed by the model, in the deal
// drawn: in the first round those before `seat`; in the second round everybody in the first round
// and those before `seat` in the second.
bool ModelAgreesWithPasses(const GameState& world, int seat) {
    const bool secondRound = world.TrumpSuit == 0;
    for (int other = 1; other <= SeatCount; ++other)
        if (other != seat && secondRound && world.GoodCardCount[world.TurnedSuit][other] > 1) return false;
    for (int other = world.DealOpener; other != seat; other = NextSeat(other)) {
        if (!secondRound && world.GoodCardCount[world.TurnedSuit][other] > 1) return false;
        if (secondRound && SecondRoundCountsName(world, other)) return false;
    }
    return true;
}

// The rest of a bidding round by the model, from the seat after `from` until the round's opener
// speaks again. Round 1: the first seat to take; round 2: the first to name a suit, which becomes
// the trump. Returns the taker or 0.
int ModelRestOfRound(GameState& world, int round, int from) {
    for (int seat = NextSeat(from); seat != world.DealOpener; seat = NextSeat(seat)) {
        if (round == 1 && ComputerTakesTurnedCard(world, seat)) return seat;
        if (round == 2) {
            if (const int suit = ModelSecondRoundSuit(world, seat)) {
                world.TrumpSuit = suit;
                return seat;
            }
        }
    }
    return 0;
}

// The second round by the model from its opener; returns the taker or 0.
int ModelSecondRound(GameState& world) {
    for (int suit = Coeur; suit <= Trefle; ++suit)
        CountGoodCards(world, suit);
    world.TrumpSuit = 0;
    if (const int suit = ModelSecondRoundSuit(world, world.DealOpener)) {
        world.TrumpSuit = suit;
        return world.DealOpener;
    }
    return ModelRestOfRound(world, 2, world.DealOpener);
}

// What `seat` gains in a bidding world once the taker (0: nobody, the cards are dealt again) is
// known and TrumpSuit fixed. Cards dealt again are not a hand lost: they are another hand to play,
// worth what a seat gains on an average hand.
int PlayOutBid(GameState& world, int taker, int seat) {
    if (taker == 0) return RulesOf(world).ExpertRedealGain();
    CompleteHand(world, taker);
    return PlayOutHand(world, seat);
}

// Weighs bidding choices over the drawn deals: `outcome(world, choice)` settles the bidding in a
// copy of the deal and returns the seat's gain.
template <typename Outcome>
ExpertChoice WeighBids(const SeatKnowledge& knowledge, const ExpertSettings& settings,
                       const std::vector<int>& choices, Outcome outcome) {
    Mt19937 generator = DecisionGenerator(knowledge, settings);
    std::vector<long long> totals(choices.size(), 0);
    const int worlds = BidWorldsFactor * std::max(1, settings.Worlds);
    GameState deal = knowledge.Seen;
    for (int world = 0; world < worlds; ++world) {
        // The passes heard make some deals unlikely: they are drawn again, a few times at most.
        constexpr int Attempts = 20;
        DrawBiddingDeal(knowledge, deal, generator);
        for (int attempt = 1; attempt < Attempts && !ModelAgreesWithPasses(deal, knowledge.Seat); ++attempt)
            DrawBiddingDeal(knowledge, deal, generator);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            GameState copy = deal;
            totals[i] += outcome(copy, choices[i]);
        }
    }
    return BestOf(choices, totals, worlds);
}

} // namespace

ExpertChoice ExpertFirstRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const int seat = knowledge.Seat;
    return WeighBids(knowledge, settings, {1, 0}, [seat](GameState& world, int take) {
        if (take == 1) return PlayOutBid(world, seat, seat);
        if (const int taker = ModelRestOfRound(world, 1, seat)) return PlayOutBid(world, taker, seat);
        return PlayOutBid(world, ModelSecondRound(world), seat);
    });
}

ExpertChoice ExpertSecondRoundBid(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const int seat = knowledge.Seat;
    std::vector<int> choices = {0};
    for (int suit = Coeur; suit <= Trefle; ++suit)
        if (suit != knowledge.Seen.TurnedSuit) choices.push_back(suit);
    return WeighBids(knowledge, settings, choices, [seat](GameState& world, int suit) {
        // Round 1's counts are in the deal drawn; the second round's are added as the game adds them.
        for (int counted = Coeur; counted <= Trefle; ++counted)
            CountGoodCards(world, counted);
        if (suit != 0) {
            world.TrumpSuit = suit;
            return PlayOutBid(world, seat, seat);
        }
        world.TrumpSuit = 0;
        return PlayOutBid(world, ModelRestOfRound(world, 2, seat), seat);
    });
}

} // namespace quorvane
