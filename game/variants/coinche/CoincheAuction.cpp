#include "variants/coinche/CoincheAuction.h"

#include "Cards.h"
#include "Words.h"
#include "variants/GameVariant.h"

namespace quorvane {

namespace {

// A call and its seat in 16 bits: the seat in bits 0..2, the kind in 3..4, the suit in 5..7 and
// the value in tens from bit 8.
std::uint16_t PackCall(int seat, const CoincheCall& call) {
    return static_cast<std::uint16_t>(seat | static_cast<int>(call.Kind) << 3 | call.Suit << 5 |
                                      call.Value / BidStep << 8);
}

CallRefusal BidRefusal(const CoincheAuction& auction, const CoincheCall& call) {
    if (auction.Stake != CoincheStake::Plain) return CallRefusal::BidAfterCoinche;
    if (!IsBidValue(call.Value) || !IsContractSuit(call.Suit)) return CallRefusal::BadBid;
    return call.Value > auction.Value ? CallRefusal::None : CallRefusal::BidTooLow;
}

CallRefusal CoincheRefusal(const CoincheAuction& auction, int seat) {
    if (auction.Taker == 0) return CallRefusal::NoBidToCoinche;
    if (auction.Stake != CoincheStake::Plain) return CallRefusal::AlreadyCoinched;
    return TeamOf(seat) == TeamOf(auction.Taker) ? CallRefusal::CoincheOwnTeam : CallRefusal::None;
}

CallRefusal SurcoincheRefusal(const CoincheAuction& auction, int seat) {
    if (auction.Stake == CoincheStake::Plain) return CallRefusal::NotCoinched;
    return TeamOf(seat) == TeamOf(auction.Taker) ? CallRefusal::None : CallRefusal::SurcoincheDefenders;
}

// The refusal of the call by its own rule, whoever is to speak.
CallRefusal RuleRefusal(const CoincheAuction& auction, int seat, const CoincheCall& call) {
    switch (call.Kind) {
    case CallKind::Pass:
        return CallRefusal::None;
    case CallKind::Bid:
        return BidRefusal(auction, call);
    case CallKind::Coinche:
        return CoincheRefusal(auction, seat);
    case CallKind::Surcoinche:
        return SurcoincheRefusal(auction, seat);
    }
    return CallRefusal::None;
}

// Three passes after a bid, both passes of the bidding team after a coinche, four passes and no
// bid. A surcoinche ends the auction at once.
bool PassesEndAuction(const CoincheAuction& auction) {
    if (auction.Stake == CoincheStake::Coinched) return auction.Passes == 2;
    return auction.Passes == (auction.Taker == 0 ? SeatCount : SeatCount - 1);
}

// After a coinche only the bidding team speaks: the next of its players after `seat`.
int NextSpeaker(const CoincheAuction& auction, int seat) {
    const int next = NextSeat(seat);
    if (auction.Stake == CoincheStake::Plain || TeamOf(next) == TeamOf(auction.Taker)) return next;
    return NextSeat(next);
}

} // namespace

CoincheAuction StartAuction(int opener) {
    CoincheAuction auction;
    auction.Opener = opener;
    auction.Speaker = opener;
    return auction;
}

CallRefusal RefusalOf(const CoincheAuction& auction, int seat, const CoincheCall& call) {
    if (auction.Over) return CallRefusal::AuctionOver;
    const CallRefusal refusal = RuleRefusal(auction, seat, call);
    if (refusal != CallRefusal::None) return refusal;
    return seat == auction.Speaker ? CallRefusal::None : CallRefusal::NotYourTurn;
}

std::vector<CoincheCall> LegalCalls(const CoincheAuction& auction, int seat) {
    std::vector<CoincheCall> calls;
    if (auction.Over || seat != auction.Speaker) return calls;
    calls.push_back(PassCall);
    if (auction.Stake == CoincheStake::Plain)
        for (int value = LowestBidAllowed(auction); value != 0; value = NextBidValue(value))
            for (int suit = Coeur; suit <= ToutAtout; ++suit)
                calls.push_back(BidCall(value, suit));
    for (const CoincheCall& call : {CoincheCallMade, SurcoincheCall})
        if (CallIsLegal(auction, seat, call)) calls.push_back(call);
    return calls;
}

void RecordCall(CoincheAuction& auction, int seat, const CoincheCall& call) {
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
    case CallKind::Coinche:
        auction.Stake = CoincheStake::Coinched;
        auction.Coincher = seat;
        auction.Passes = 0;
        break;
    case CallKind::Surcoinche:
        auction.Stake = CoincheStake::Surcoinched;
        auction.Over = true;
        break;
    }
    auction.Over = auction.Over || PassesEndAuction(auction);
    auction.Speaker = auction.Over ? 0 : NextSpeaker(auction, seat);
}

CoincheCall AuctionCallAt(const CoincheAuction& auction, int index) {
    const int packed = auction.Calls[index];
    return {static_cast<CallKind>(packed >> 3 & 3), (packed >> 8) * BidStep, packed >> 5 & 7};
}

int AuctionCallerAt(const CoincheAuction& auction, int index) {
    return auction.Calls[index] & 7;
}

int LowestBidAllowed(const CoincheAuction& auction) {
    return NextBidValue(auction.Value);
}

CallPieces PiecesOf(const CoincheCall& call) {
    switch (call.Kind) {
    case CallKind::Pass:
        return {QUORVANE_WORDS("Engine", "Passe"), {}, {}};
    case CallKind::Coinche:
        return {QUORVANE_WORDS("Engine", "Coinche"), {}, {}};
    case CallKind::Surcoinche:
        return {QUORVANE_WORDS("Engine", "Surcoinche"), {}, {}};
    case CallKind::Bid:
        break;
    }
    std::string value =
        call.Value == CapotBid ? QUORVANE_WORDS("Engine", "Capot") : std::to_string(call.Value);
    if (call.Suit == SansAtout) return {std::move(value), " ", QUORVANE_WORDS("Engine", "Sans atout")};
    if (call.Suit == ToutAtout) return {std::move(value), " ", QUORVANE_WORDS("Engine", "Tout atout")};
    return {std::move(value), QUORVANE_WORDS("Engine", " à "), SuitWord(call.Suit)};
}

std::string CallWords(const CoincheCall& call) {
    const CallPieces pieces = PiecesOf(call);
    return pieces.Value + std::string(pieces.Joiner) + std::string(pieces.Contract);
}

std::string_view StakeWords(CoincheStake stake) {
    if (stake == CoincheStake::Coinched) return QUORVANE_WORDS("Engine", ", coinché");
    if (stake == CoincheStake::Surcoinched) return QUORVANE_WORDS("Engine", ", surcoinché");
    return {};
}

std::string ContractWords(const CoincheAuction& auction, std::string_view takerName) {
    if (auction.Taker == 0) return {};
    std::string words(takerName);
    words += QUORVANE_WORDS("Engine", " : ") + CallWords(BidCall(auction.Value, auction.Suit));
    words += StakeWords(auction.Stake);
    return words;
}

std::string_view RefusalWords(CallRefusal refusal) {
    switch (refusal) {
    case CallRefusal::None:
        return {};
    case CallRefusal::AuctionOver:
        return QUORVANE_WORDS("Engine", "Les enchères sont finies.");
    case CallRefusal::NotYourTurn:
        return QUORVANE_WORDS("Engine", "Ce n'est pas à vous de parler.");
    case CallRefusal::BadBid:
        return QUORVANE_WORDS(
            "Engine",
            "Une annonce va de 80 à 160 de 10 en 10, ou Capot, avec une couleur d'atout, sans atout ou "
            "tout atout.");
    case CallRefusal::BidTooLow:
        return QUORVANE_WORDS("Engine", "Il faut annoncer plus haut que la dernière annonce.");
    case CallRefusal::BidAfterCoinche:
        return QUORVANE_WORDS("Engine", "Après une coinche, on ne peut que surcoincher ou passer.");
    case CallRefusal::NoBidToCoinche:
        return QUORVANE_WORDS("Engine", "On ne coinche qu'une annonce : personne n'a encore annoncé.");
    case CallRefusal::CoincheOwnTeam:
        return QUORVANE_WORDS("Engine", "On ne coinche pas l'annonce de son équipe.");
    case CallRefusal::AlreadyCoinched:
        return QUORVANE_WORDS("Engine", "L'annonce est déjà coinchée.");
    case CallRefusal::NotCoinched:
        return QUORVANE_WORDS("Engine", "On ne surcoinche qu'une annonce coinchée.");
    case CallRefusal::SurcoincheDefenders:
        return QUORVANE_WORDS("Engine", "Seule l'équipe qui a annoncé peut surcoincher.");
    }
    return {};
}

} // namespace quorvane
