// The expert's calls in the coinche: a few sensible calls weighed over the deals drawn from the
// seat's eight cards and the calls heard, the rest of the auction by the classic players' calls,
// and each contract played out to the end of the hand.
#include "expert/CardSearch.h"
#include "expert/DealDrawing.h"
#include "expert/Expert.h"

#include "flow/HandFlow.h"
#include "variants/CoincheBidding.h"
#include "variants/GameVariant.h"
#include "variants/VariantRules.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace quorvane {

namespace {

// The calls are weighed by what they bring the seat's team less what they bring the other team:
// the failed contracts of the other team then count for the seat as much as its own made ones,
// and four passes, an average hand dealt again to both teams, are worth 0.
constexpr int RedealLead = 0;
constexpr int HeardCallsAttempts = 20; // draws of a deal agreeing with the calls heard, at most
constexpr int ValuesAboveWorth = 10;   // the highest bid tried above the classic worth of a suit
constexpr int ValuesTried = 4;         // bids tried in one suit, at most
constexpr int CapotWorth = 150;        // the classic worth from which a "Capot" bid is tried

int TrumpsHeld(CodeSet hand, int suit) {
    return std::popcount(hand & CodesBetween(AceOf(suit), AceOf(suit) + 7));
}

// The hand has the trumps a contract in `suit` needs: at least three with its jack or nine, or
// the jack with another.
bool WorthBidding(CodeSet hand, int suit) {
    const bool jack = (hand & CodeBit(AceOf(suit) + 3)) != 0;
    return BiddableSuit(hand, suit) || (jack && TrumpsHeld(hand, suit) >= 2);
}

// The bids tried in `suit` whose classic worth is `worth`: the lowest allowed, and the highest
// values up to a little above the worth.
void AddBids(std::vector<CoincheCall>& calls, const CoincheAuction& auction, int suit, int worth) {
    const int lowest = LowestBidAllowed(auction);
    if (lowest == 0 || lowest == CapotBid) return;
    const int top = std::clamp((worth + ValuesAboveWorth) / BidStep * BidStep, lowest, HighestPointsBid);
    calls.push_back(BidCall(lowest, suit));
    for (int value = std::max(lowest + BidStep, top - (ValuesTried - 2) * BidStep); value <= top;
         value += BidStep)
        calls.push_back(BidCall(value, suit));
    if (worth >= CapotWorth) calls.push_back(BidCall(CapotBid, suit));
}

// The calls weighed: pass, the coinche or surcoinche when allowed, and bids in the suits worth it
// (always the partner's, whose bid it would raise).
std::vector<CoincheCall> CandidateCalls(const GameState& seen, int seat) {
    const CoincheAuction& auction = seen.Auction;
    std::vector<CoincheCall> calls = {PassCall};
    for (const CoincheCall& call : {CoincheCallMade, SurcoincheCall})
        if (CallIsLegal(auction, seat, call)) calls.push_back(call);
    if (auction.Stake != CoincheStake::Plain) return calls;
    const CodeSet hand = DealtHand(seen, seat);
    const bool partnerBid = auction.Taker != 0 && auction.Taker == PartnerOf(seat);
    for (int suit = Coeur; suit <= Trefle; ++suit) {
        if (partnerBid && suit == auction.Suit)
            AddBids(calls, auction, suit, auction.Value + HandWorth(hand, suit) - HandWorth(0, suit));
        else if (WorthBidding(hand, suit))
            AddBids(calls, auction, suit, HandWorth(hand, suit));
    }
    return calls;
}

// A deal for the auction: the other seats' eight cards drawn from those the seat does not hold.
void DrawAuctionDeal(GameState& world, int seat, Mt19937& generator) {
    std::array<bool, 33> held{};
    for (const int row : RowsOf(seat))
        held[world.DealCards[row][seat]] = true;
    std::array<int, 24> unseen{};
    int count = 0;
    for (int dealCode = 1; dealCode <= 32; ++dealCode)
        if (!held[dealCode]) unseen[count++] = dealCode;
    for (int i = count - 1; i > 0; --i)
        std::swap(unseen[i], unseen[Draw(generator, i + 1)]);
    int next = 0;
    for (int other = 1; other <= SeatCount; ++other)
        if (other != seat)
            for (const int row : RowsOf(other))
                world.DealCards[row][other] = unseen[next++];
    SortDealtCards(world);
}

// True when the other seats, calling by the classic rules in the deal drawn, would have made the
// calls heard so far.
bool ModelAgreesWithCalls(GameState& world, int seat) {
    const CoincheAuction heard = world.Auction;
    world.Auction = StartAuction(heard.Opener);
    bool agrees = true;
    for (int index = 0; index < heard.CallCount && agrees; ++index) {
        const int caller = AuctionCallerAt(heard, index);
        const CoincheCall call = AuctionCallAt(heard, index);
        agrees = caller == seat || ClassicCoincheCall(world, caller) == call;
        RecordCall(world.Auction, caller, call);
    }
    world.Auction = heard;
    return agrees;
}

// The rest of the auction by the classic calls, then the hand played out: the lead the contract
// gives the seat's team.
int PlayOutCall(GameState& world, int seat, const CoincheCall& call) {
    RecordCall(world.Auction, seat, call);
    while (!AuctionIsOver(world.Auction)) {
        const int speaker = world.Auction.Speaker;
        RecordCall(world.Auction, speaker, ClassicCoincheCall(world, speaker));
    }
    if (AllPassed(world.Auction)) return RedealLead;
    CompleteCoincheHand(world);
    return PlayOutTeamLead(world, seat);
}

// A generator for the call: the decision's own, mixed with the calls heard, so that the same hand
// weighs another auction over other deals.
Mt19937 CallGenerator(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    Mt19937 decision = DecisionGenerator(knowledge, settings);
    std::uint32_t hash = decision();
    const CoincheAuction& auction = knowledge.Seen.Auction;
    for (int index = 0; index < auction.CallCount; ++index)
        hash = (hash ^ auction.Calls[index]) * 16777619u;
    return Mt19937(hash);
}

} // namespace

ExpertChoice ExpertCoincheCall(const SeatKnowledge& knowledge, const ExpertSettings& settings) {
    const int seat = knowledge.Seat;
    const std::vector<CoincheCall> calls = CandidateCalls(knowledge.Seen, seat);
    const std::vector<CoincheCall> legal = LegalCalls(knowledge.Seen.Auction, seat);
    std::vector<int> indexes;
    for (const CoincheCall& call : calls)
        indexes.push_back(static_cast<int>(std::find(legal.begin(), legal.end(), call) - legal.begin()));
    if (calls.size() == 1) return {indexes.front(), 0, 0, 1};
    Mt19937 generator = CallGenerator(knowledge, settings);
    std::vector<long long> totals(calls.size(), 0);
    const int worlds = std::max(1, settings.Worlds);
    GameState deal = knowledge.Seen;
    for (int world = 0; world < worlds; ++world) {
        DrawAuctionDeal(deal, seat, generator);
        for (int attempt = 1; attempt < HeardCallsAttempts && !ModelAgreesWithCalls(deal, seat); ++attempt)
            DrawAuctionDeal(deal, seat, generator);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            GameState copy = deal;
            totals[i] += PlayOutCall(copy, seat, calls[i]);
        }
    }
    return BestOf(indexes, totals, worlds);
}

} // namespace quorvane
