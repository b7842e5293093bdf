/*
 * Handles each simulator event in the same order: the SimCounter base counts it first where that
 * base counts such an event, then a JSON line is written if there is a trace, then the watcher is
 * told. Because the count comes first, a line can report a running total that already includes its
 * own event. The trace is newline-delimited JSON: every event becomes one object, written through
 * Write. TurnStarted writes nothing and only passes the event on. Ended is the one method without
 * a watcher call.
 */
#include "SimTrace.h"

#include "Declarations.h"
#include "SimJson.h"
#include "variants/VariantRules.h"

#include <ostream>
#include <vector>

namespace quorvane {

namespace {

// The entries of teams 1..2 as a JSON array.
Json TeamArray(const TeamHand::PerTeam& values) {
    // PerTeam is indexed by team number, so slot 0 is skipped and team 1 lands at position 0 of
    // the array.
    return Json::array({values[1], values[2]});
}

// The account of a hand played in teams on the turned card, for the trace.
Json TeamHandJson(const TeamHand& hand) {
    // Used by HandScored only for variants that play in teams and do not bid by auction.
    return {{"cards", TeamArray(hand.CardPoints)},
            {"declarations", TeamArray(hand.Declarations)},
            {"belote", TeamArray(hand.Belote)},
            {"total", TeamArray(hand.Total)},
            {"gain", TeamArray(hand.Gain)},
            {"takers", hand.TakerTeam},
            {"capot", hand.CapotTeam},
            {"dedans", hand.Dedans},
            {"litige", hand.Litige},
            {"held", hand.Held},
            {"collected", hand.Collected},
            {"collected_by", hand.CollectedBy}};
}

// The account of a contract bid in an auction, for the trace.
Json ContractHandJson(const ContractHand& hand) {
    // The stake goes out as its multiplier from StakeMultiplier, not as the enum, so the trace
    // reads as a number.
    return {{"taker", hand.Taker},
            {"value", hand.Value},
            {"suit", hand.Suit},
            {"stake", StakeMultiplier(hand.Stake)},
            {"cards", TeamArray(hand.CardPoints)},
            {"belote", TeamArray(hand.Belote)},
            {"capot", hand.CapotTeam},
            {"made", hand.Made},
            {"gain", TeamArray(hand.Gain)}};
}

} // namespace

void SimRecorder::Dealt(const GameState& state, int opener) {
    // Counting first makes summary_.Deals include this deal, so the first deal is written with
    // "no": 1.
    SimCounter::Dealt(state, opener);
    if (trace_ != nullptr)
        Write({{"ev", "deal"}, {"no", summary_.Deals}, {"opener", opener}, {"turned", state.TurnedCard}});
    if (watcher_) watcher_->Dealt(state, opener);
}

void SimRecorder::Bid(int round, int seat, int suit) {
    if (trace_ != nullptr)
        Write({{"ev", "bid"}, {"round", round}, {"seat", seat}, {"take", suit != 0}, {"suit", suit}});
    if (watcher_) watcher_->Bid(round, seat, suit);
}

void SimRecorder::CallMade(const GameState& state, int seat, const AuctionCall& call) {
    if (trace_ != nullptr)
        Write({{"ev", "call"},
               {"seat", seat},
               {"call", RulesOf(state).CallWords(call)},
               {"value", call.Value},
               {"suit", call.Suit}});
    if (watcher_) watcher_->CallMade(state, seat, call);
}

void SimRecorder::AuctionContractMade(const ContractAuction& auction) {
    SimCounter::AuctionContractMade(auction);
    if (trace_ != nullptr)
        Write({{"ev", "auction_contract"},
               {"taker", auction.Taker},
               {"value", auction.Value},
               {"suit", auction.Suit},
               {"stake", StakeMultiplier(auction.Stake)}});
    if (watcher_) watcher_->AuctionContractMade(auction);
}

void SimRecorder::Redealt() {
    SimCounter::Redealt();
    if (trace_ != nullptr) Write({{"ev", "redeal"}});
    if (watcher_) watcher_->Redealt();
}

void SimRecorder::Contract(int taker, int trump) {
    SimCounter::Contract(taker, trump);
    if (trace_ != nullptr) Write({{"ev", "contract"}, {"taker", taker}, {"trump", trump}});
    if (watcher_) watcher_->Contract(taker, trump);
}

void SimRecorder::DeclarationsCompared(const GameState& state, const ShownDeclarations& shown) {
    if (trace_ != nullptr) {
        // Value-initialised, so slot 0 stays zero while seats 1..SeatCount get their declaration
        // sums.
        PerSeat points{};
        for (int seat = 1; seat <= SeatCount; ++seat)
            points[seat] = DeclarationSum(state, seat);
        Write({{"ev", "declarations"},
               {"points", SeatArray(points)},
               {"texts", SeatArray(state.DeclarationDescription)},
               {"best", shown.Best},
               {"belote", state.BeloteSeat}});
    }
    if (watcher_) watcher_->DeclarationsCompared(state, shown);
}

void SimRecorder::TurnStarted(const GameState& state, int seat) {
    if (watcher_) watcher_->TurnStarted(state, seat);
}

void SimRecorder::HumanPlays(const GameState& state, const RowList& accepted, int row) {
    if (trace_ != nullptr)
        Write({{"ev", "legal"}, {"rows", std::vector<int>(accepted.begin(), accepted.end())}});
    if (watcher_) watcher_->HumanPlays(state, accepted, row);
}

void SimRecorder::CardPlayed(const PlayedCard& card) {
    if (trace_ != nullptr)
        Write({{"ev", "card"}, {"seat", card.Seat}, {"code", card.PlayCode}, {"face", card.DealCode}});
    if (watcher_) watcher_->CardPlayed(card);
}

void SimRecorder::TrickEnded(int number, int winner, int points) {
    if (trace_ != nullptr) Write({{"ev", "trick"}, {"no", number}, {"winner", winner}, {"points", points}});
    if (watcher_) watcher_->TrickEnded(number, winner, points);
}

void SimRecorder::HandScored(const GameState& state, const HandResult& result) {
    SimCounter::HandScored(state, result);
    if (trace_ != nullptr) {
        // The seats that made capot, in seat order; an empty array when none did.
        std::vector<int> capot;
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (result.Capot[seat]) capot.push_back(seat);
        Json line = {{"ev", "hand"},
                     {"gain", SeatArray(result.Gain)},
                     {"score", SeatArray(state.MatchScore)},
                     {"left", SeatArray(state.HandPointsOf)},
                     {"disputed", state.DisputedPoints},
                     {"capot", capot},
                     {"dedans", result.Dedans}};
        const Variant& rules = RulesOf(state);
        // Auction variants get "contract", other team variants get "teams", and any other variant
        // gets neither key; a variant that does both writes only "contract".
        if (rules.BidsByAuction())
            line["contract"] = ContractHandJson(result.Contract);
        else if (rules.PlaysInTeams())
            line["teams"] = TeamHandJson(result.Teams);
        Write(line);
    }
    if (watcher_) watcher_->HandScored(state, result);
}

void SimRecorder::MatchWon(int winner, const PerSeat& scores) {
    SimCounter::MatchWon(winner, scores);
    if (trace_ != nullptr) Write({{"ev", "match"}, {"winner", winner}, {"score", SeatArray(scores)}});
    if (watcher_) watcher_->MatchWon(winner, scores);
}

// Writes the totals the counter reached. It adds no count and tells no watcher.
void SimRecorder::Ended() {
    if (trace_ != nullptr) Write({{"ev", "end"}, {"deals", summary_.Deals}, {"hands", summary_.Hands}});
}

// Callers check trace_ first, because it is dereferenced here. dump(-1) gives one compact line,
// and error_handler_t::replace puts a replacement character for invalid UTF-8 instead of throwing.
// The newline separates the lines.
void SimRecorder::Write(const Json& line) {
    *trace_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace quorvane
