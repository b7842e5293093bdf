#include "auction/ContractAuction.h"

#include "Cards.h"
#include "variants/GameVariant.h"

namespace quorvane {

namespace {

// A call and its seat in 16 bits: the seat in bits 0..2, the kind in 3..4, the suit in 5..7 and
// the value in tens from bit 8.
std::uint16_t PackCall(int seat, const AuctionCall& call) {
    return static_cast<std::uint16_t>(seat | static_cast<int>(call.Kind) << 3 | call.Suit << 5 |
                                      call.Value / BidStep << 8);
}

CallRefusal BidRefusal(const ContractAuction& auction, const AuctionCall& call) {
    if (auction.Stake != ContractStake::Plain) return CallRefusal::BidAfterDouble;
    if (!IsBidValue(call.Value) || !IsContractSuit(call.Suit)) return CallRefusal::BadBid;
    return call.Value > auction.Value ? CallRefusal::None : CallRefusal::BidTooLow;
}

CallRefusal DoubleRefusal(const ContractAuction& auction, int seat) {
    if (auction.Taker == 0) return CallRefusal::NoBidToDouble;
    if (auction.Stake != ContractStake::Plain) return CallRefusal::AlreadyDoubled;
    return TeamOf(seat) == TeamOf(auction.Taker) ? CallRefusal::DoubleOwnTeam : CallRefusal::None;
}

CallRefusal RedoubleRefusal(const ContractAuction& auction, int seat) {
    if (auction.Stake == ContractStake::Plain) return CallRefusal::NotDoubled;
    return TeamOf(seat) == TeamOf(auction.Taker) ? CallRefusal::None : CallRefusal::RedoubleByDefenders;
}

// The refusal of the call by its own rule, whoever is to speak.
CallRefusal RuleRefusal(const ContractAuction& auction, int seat, const AuctionCall& call) {
    switch (call.Kind) {
    case CallKind::Pass:
        return CallRefusal::None;
    case CallKind::Bid:
        return BidRefusal(auction, call);
    case CallKind::Double:
        return DoubleRefusal(auction, seat);
    case CallKind::Redouble:
        return RedoubleRefusal(auction, seat);
    }
    return CallRefusal::None;
}

// Three passes after a bid, both passes of the bidding team after a double, four passes and no
// bid. A redouble ends the auction at once.
bool PassesEndAuction(const ContractAuction& auction) {
    if (auction.Stake == ContractStake::Doubled) return auction.Passes == 2;
    return auction.Passes == (auction.Taker == 0 ? SeatCount : SeatCount - 1);
}

// After a double only the bidding team speaks: the next of its players after `seat`.
int NextSpeaker(const ContractAuction& auction, int seat) {
    const int next = NextSeat(seat);
    if (auction.Stake == ContractStake::Plain || TeamOf(next) == TeamOf(auction.Taker)) return next;
    return NextSeat(next);
}

} // namespace

ContractAuction StartAuction(int opener) {
    ContractAuction auction;
    auction.Opener = opener;
    auction.Speaker = opener;
    return auction;
}

CallRefusal RefusalOf(const ContractAuction& auction, int seat, const AuctionCall& call) {
    if (auction.Over) return CallRefusal::AuctionOver;
    const CallRefusal refusal = RuleRefusal(auction, seat, call);
    if (refusal != CallRefusal::None) return refusal;
    return seat == auction.Speaker ? CallRefusal::None : CallRefusal::NotYourTurn;
}

std::vector<AuctionCall> LegalCalls(const ContractAuction& auction, int seat) {
    std::vector<AuctionCall> calls;
    if (auction.Over || seat != auction.Speaker) return calls;
    calls.push_back(PassCall);
    if (auction.Stake == ContractStake::Plain)
        for (int value = LowestBidAllowed(auction); value != 0; value = NextBidValue(value))
            for (int suit = Coeur; suit <= ToutAtout; ++suit)
                calls.push_back(BidCall(value, suit));
    for (const AuctionCall& call : {DoubleCall, RedoubleCall})
        if (CallIsLegal(auction, seat, call)) calls.push_back(call);
    return calls;
}

void RecordCall(ContractAuction& auction, int seat, const AuctionCall& call) {
    auction.Calls[auction.CallCount++] = PackCall(seat, call);
    ++auction.Passes;
    switch (call.Kind) {
    case CallKind::Pass:
        break;
    case CallKind::Bid:
        auction.Taker = seat;
        auction.Value = call.Value;
        auction.Suit = call.Suit;
        auction.Passes = 0;
        break;
    case CallKind::Double:
        auction.Stake = ContractStake::Doubled;
        auction.Doubler = seat;
        auction.Passes = 0;
        break;
    case CallKind::Redouble:
        auction.Stake = ContractStake::Redoubled;
        auction.Over = true;
        break;
    }
    auction.Over = auction.Over || PassesEndAuction(auction);
    auction.Speaker = auction.Over ? 0 : NextSpeaker(auction, seat);
}

AuctionCall AuctionCallAt(const ContractAuction& auction, int index) {
    const int packed = auction.Calls[index];
    return {static_cast<CallKind>(packed >> 3 & 3), (packed >> 8) * BidStep, packed >> 5 & 7};
}

int AuctionCallerAt(const ContractAuction& auction, int index) {
    return auction.Calls[index] & 7;
}

int LowestBidAllowed(const ContractAuction& auction) {
    return NextBidValue(auction.Value);
}

} // namespace quorvane
