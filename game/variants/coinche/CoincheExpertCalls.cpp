// The expert's calls in the coinche: a few sensible calls weighed over the deals drawn from the
// seat's eight cards and the calls heard, the rest of the auction by the classic players' calls,
// and each contract played out to the end of the hand.
#include "variants/coinche/CoincheExpertCalls.h"

#include "expert/CardSearch.h"
#include "expert/DealDrawing.h"
#include "expert/Expert.h"

#include "contracts/SansToutAtout.h"
#include "flow/HandFlow.h"
#include "variants/GameVariant.h"
#include "variants/VariantRules.h"
#include "variants/coinche/CoincheBidding.h"

#include <algorithm>
#include <cstddef>

namespace quorvane {

namespace {

// The calls are weighed by their lead: what they bring the seat's team less what they bring the
// other team. Weighed by the team's gain alone, they leave the other team far more points: in the
// simulator the expert then coinches and surcoinches twice as often, and the other team's gain per
// hand more than doubles while the team's own stays the same. Four passes deal an average hand
// again: worth the variant's ExpertRedealGain to the seat's team and as much to the other one, a
// lead of 0.
constexpr int HeardCallsAttempts = 200; // draws of a seat's cards agreeing with its calls, at most
constexpr int ValuesAboveWorth = 10;    // the highest bid tried above the classic worth of a suit
constexpr int ValuesTried = 4;          // bids tried in one suit, at most
constexpr int CapotWorth = 150;         // the classic worth from which a "Capot" bid is tried

// The hand has the trumps a contract in `suit` needs: at least three with its jack or nine, or
// the jack with another; in sans atout and tout atout, the aces or jacks the classic player bids
// them with (BiddableSuit), or a classic worth of 90 (three aces, two with their tens...).
bool WorthBidding(CodeSet hand, int suit) {
    if (IsSansOrToutAtout(suit))
        return BiddableSuit(hand, suit) || HandWorth(hand, suit) >= LowestBid + BidStep;
    return BiddableSuit(hand, suit) || (HoldsJack(hand, suit) && TrumpsHeld(hand, suit) >= 2);
}

// The bids tried in `suit` whose classic worth is `worth`: the lowest allowed, and the highest
// values up to a little above the worth.
void AddBids(std::vector<AuctionCall>& calls, const ContractAuction& auction, int suit, int worth) {
    const int lowest = LowestBidAllowed(auction);
    if (lowest == 0 || lowest == CapotBid) return;
    const int top = std::clamp((worth + ValuesAboveWorth) / BidStep * BidStep, lowest, HighestPointsBid);
    calls.push_back(BidCall(lowest, suit));
    for (int value = std::max(lowest + BidStep, top - (ValuesTried - 2) * BidStep); value <= top;
         value += BidStep)
        calls.push_back(BidCall(value, suit));
    if (worth >= CapotWorth) calls.push_back(BidCall(CapotBid, suit));
}

// The calls weighed: pass, the coinche or surcoinche when allowed, and bids in the suits, sans atout
// and tout atout worth it (always the partner's, whose bid it would raise).
std::vector<AuctionCall> CandidateCalls(const GameState& seen, int seat) {
    const ContractAuction& auction = seen.Auction;
    std::vector<AuctionCall> calls = {PassCall};
    for (const AuctionCall& call : {DoubleCall, RedoubleCall})
        if (CallIsLegal(auction, seat, call)) calls.push_back(call);
    if (auction.Stake != ContractStake::Plain) return calls;
    const CodeSet hand = DealtHand(seen, seat);
    const bool partnerBid = auction.Taker != 0 && auction.Taker == PartnerOf(seat);
    for (int suit = Coeur; suit <= ToutAtout; ++suit) {
        if (partnerBid && suit == auction.Suit)
            AddBids(calls, auction, suit, auction.Value + HandWorth(hand, suit) - HandWorth(0, suit));
        else if (WorthBidding(hand, suit))
            AddBids(calls, auction, suit, HandWorth(hand, suit));
    }
    return calls;
}

// How much the calls heard of a seat tell of its hand: a bid or a coinche much more than a pass.
int CallsWeight(const ContractAuction& heard, int caller) {
    int weight = 0;
    for (int index = 0; index < heard.CallCount; ++index)
        if (AuctionCallerAt(heard, index) == caller)
            weight += AuctionCallAt(heard, index).Kind == CallKind::Pass ? 1 : 10;
    return weight;
}

// The other seats, those whose calls tell most of their hands first.
std::array<int, 3> OthersByCallsWeight(const ContractAuction& heard, int seat) {
    std::array<int, 3> others{};
    int count = 0;
    for (int other = 1; other <= SeatCount; ++other)
        if (other != seat) others[count++] = other;
    std::stable_sort(others.begin(), others.end(),
                     [&heard](int a, int b) { return CallsWeight(heard, a) > CallsWeight(heard, b); });
    return others;
}

// A deal for the auction: the other seats' eight cards drawn from those the seat does not hold.
// Each seat's classic calls hang on its own cards only: seat by seat, those whose calls tell most
// first, its cards are drawn again until it would have made the calls heard (a few times at most)
// from the cards the seats before it left; the last seat takes the cards left.
void DrawAuctionDeal(GameState& world, int seat, Mt19937& generator) {
    std::array<bool, 33> held{};
    for (const int row : RowsOf(seat))
        held[world.DealCards[row][seat]] = true;
    std::array<int, 24> unseen{};
    int count = 0;
    for (int dealCode = 1; dealCode <= 32; ++dealCode)
        if (!held[dealCode]) unseen[count++] = dealCode;
    const ContractAuction heard = world.Auction;
    int first = 0;
    for (const int other : OthersByCallsWeight(heard, seat)) {
        const bool last = first + RowsPerSeat == count;
        for (int attempt = 0; attempt < HeardCallsAttempts; ++attempt) {
            for (int i = first; i < first + RowsPerSeat; ++i)
                std::swap(unseen[i], unseen[i + Draw(generator, count - i)]);
            int next = first;
            for (const int row : RowsOf(other))
                world.DealCards[row][other] = unseen[next++];
            if (last || ClassicCallsAgree(world, heard, other)) break;
        }
        first += RowsPerSeat;
    }
}

// The rest of the auction by the classic calls, then the hand played out: what the contract brings
// the seat's team.
TeamOutcome PlayOutCall(GameState& world, int seat, const AuctionCall& call) {
    RecordCall(world.Auction, seat, call);
    while (!AuctionIsOver(world.Auction)) {
        const int speaker = world.Auction.Speaker;
        RecordCall(world.Auction, speaker, ClassicCoincheCall(world, speaker));
    }
    if (AllPassed(world.Auction)) return {RulesOf(world).ExpertRedealGain(), 0};
    CompleteAuctionHand(world);
    return PlayOutForTeam(world, seat);
}

// A generator for the call: the decision's own, mixed with the calls heard, so that the same hand
// weighs another auction over other deals.
Mt19937 CallGenerator(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    Mt19937 decision = DecisionGenerator(knowledge, settings);
    std::uint32_t hash = decision();
    const ContractAuction& auction = knowledge.Seen.Auction;
    for (int index = 0; index < auction.CallCount; ++index)
        hash = (hash ^ auction.Calls[index]) * 16777619u;
    return Mt19937(hash);
}

} // namespace

ExpertChoice ExpertCoincheCall(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const int seat = knowledge.Seat;
    const std::vector<AuctionCall> calls = CandidateCalls(knowledge.Seen, seat);
    const std::vector<AuctionCall> legal = LegalCalls(knowledge.Seen.Auction, seat);
    std::vector<int> indexes;
    for (const AuctionCall& call : calls)
        indexes.push_back(static_cast<int>(std::find(legal.begin(), legal.end(), call) - legal.begin()));
    Mt19937 generator = CallGenerator(knowledge, settings);
    std::vector<long long> leads(calls.size(), 0);
    const int worlds = std::max(1, settings.Worlds);
    GameState deal = knowledge.Seen;
    for (int world = 0; world < worlds; ++world) {
        DrawAuctionDeal(deal, seat, generator);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            GameState copy = deal;
            const TeamOutcome outcome = PlayOutCall(copy, seat, calls[i]);
            leads[i] += outcome.Lead;
        }
    }
    // The best lead chooses, and the advice tells the leads: the points a team gains in a hand say
    // little when the other team may gain as many (a redeal is worth as much to both).
    return BestOf(indexes, leads, worlds);
}

} // namespace quorvane
