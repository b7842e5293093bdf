#include "view/SeatView.h"

#include "Cards.h"
#include "DealAndBidding.h"
#include "Declarations.h"
#include "TrickPlay.h"
#include "Words.h"
#include "variants/VariantRegistry.h"
#include "variants/VariantRules.h"

namespace quorvane {

namespace {

// The suit 1..4 of the plain block of play code `card` 1..24 under trump `trumpSuit`: the suits
// after the trump take the blocks 17..24, 9..16 and 1..8 in turn.
int SuitOfPlainCode(int card, int trumpSuit) {
    int suit = trumpSuit;
    for (int base = 16; base >= BlockBaseOf(card); base -= 8)
        suit = NextSuit(suit);
    return suit;
}

// True while some seat still holds a card to play.
bool CardsLeftToPlay(const GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (const int row : RowsOf(seat))
            if (state.HandTable[row][seat] != 0) return true;
    return false;
}

DealStage StageOf(const GameState& state, int seat) {
    if (state.Taker == 0)
        return state.DealCards[FirstRowOf(seat)][seat] == 0 ? DealStage::NotDealt : DealStage::Bidding;
    return CardsLeftToPlay(state) ? DealStage::Playing : DealStage::HandOver;
}

// The cards the seat holds: while bidding, those dealt to it so far (five before the deal is
// completed, eight in an auction); while playing, those it has not played yet.
std::vector<int> HandOf(const GameState& state, int seat, DealStage stage) {
    std::vector<int> hand;
    if (stage == DealStage::Bidding) {
        const int dealt = RulesOf(state).BidsByAuction() ? RowsPerSeat : FirstCardCount;
        for (int row = FirstRowOf(seat); row < FirstRowOf(seat) + dealt; ++row)
            if (state.DealCards[row][seat] != 0) hand.push_back(state.DealCards[row][seat]);
    } else if (stage == DealStage::Playing) {
        for (const int row : RowsOf(seat))
            if (state.HandTable[row][seat] != 0)
                hand.push_back(state.CardPicture[state.HandTable[row][seat]]);
    }
    return hand;
}

// The cards of trick `number` 1..8 played so far, by the seat that played them.
std::array<int, 5> TrickCards(const GameState& state, int number) {
    std::array<int, 5> cards{};
    if (number < 1 || number > 8) return cards;
    const int first = 4 * (number - 1) + 1;
    for (int card = first; card < first + SeatCount; ++card) {
        const int code = state.PlayOrder[card];
        if (code != 0) cards[state.PlayedBy[code]] = state.CardPicture[code];
    }
    return cards;
}

// The best declarer as the declaration lines show him: the first seat whose declarations count.
int ShownBest(const GameState& state) {
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (DeclarationSum(state, seat) > 0) return seat;
    return 0;
}

std::vector<SeenCall> CallsOf(const ContractAuction& auction) {
    std::vector<SeenCall> calls;
    for (int index = 0; index < auction.CallCount; ++index)
        calls.push_back({AuctionCallerAt(auction, index), AuctionCallAt(auction, index)});
    return calls;
}

void AddChoices(SeatView& view, const GameState& state) {
    switch (view.Turn.What) {
    case Decision::PlayCard: {
        const CodeSet legal = LegalCodesOf(state, view.Seat);
        for (const int row : RowsOf(view.Seat)) {
            const int code = state.HandTable[row][view.Seat];
            if (code != 0 && (legal & CodeBit(code)) != 0) view.LegalCards.push_back(state.CardPicture[code]);
        }
        break;
    }
    case Decision::NameSuit:
        for (int suit = Coeur; suit <= Trefle; ++suit)
            if (suit != state.TurnedSuit) view.LegalSuits.push_back(suit);
        break;
    case Decision::Call:
        view.LegalCalls = LegalCalls(state.Auction, view.Seat);
        break;
    case Decision::TakeTurnedCard:
    case Decision::None:
        break;
    }
}

} // namespace

CodeSet LegalCodesOf(const GameState& state, int seat) {
    const Variant& rules = RulesOf(state);
    return seat == Human ? rules.HumanPlayableCodes(state) : rules.PlayableCodes(state, seat);
}

int RowHolding(const GameState& state, int seat, int face) {
    if (seat < 1 || seat > SeatCount || face < 1 || face > 32) return 0;
    for (const int row : RowsOf(seat)) {
        const int code = state.HandTable[row][seat];
        if (code != 0 && state.CardPicture[code] == face) return row;
    }
    return 0;
}

SaidWords CardRefusalWords(const GameState& state, int seat, int face) {
    const int row = RowHolding(state, seat, face);
    if (row == 0) return {QUORVANE_WORDS("Engine", "Vous n'avez pas cette carte."), {}};
    if ((LegalCodesOf(state, seat) & CodeBit(state.HandTable[row][seat])) != 0) return {};
    SaidWords said;
    said.Rule = seat == Human ? RulesOf(state).HumanRefusal(state, row) : Refusal::None;
    said.Text = CardRefusalTemplate(said.Rule, state.Variant);
    if (said.Text.find("%1") != std::string::npos) {
        said.LedSuit = LedSuitOf(state);
        said.Args = {std::string(LedSuitWords(said.LedSuit))};
    }
    return said;
}

int LedSuitOf(const GameState& state) {
    const int card = state.LedCard;
    if (card < 1 || card > 32 || state.TrumpSuit < Coeur || state.TrumpSuit > Trefle) return 0;
    // A card of the trump's block is asked to be followed only in sans atout and tout atout, which
    // lay a suit out there as if it were trump.
    return card > 24 ? state.TrumpSuit : SuitOfPlainCode(card, state.TrumpSuit);
}

std::string_view CardRefusalTemplate(Refusal rule, GameVariant variant) {
    switch (rule) {
    case Refusal::FollowSuit:
        return QUORVANE_WORDS("Engine", "Il faut fournir : %1 est demandé.");
    case Refusal::FollowTrump:
        return QUORVANE_WORDS("Engine", "Atout demandé : il faut jouer atout.");
    case Refusal::GoAbove:
        return QUORVANE_WORDS("Engine", "Il faut monter : vous avez un atout plus fort que ceux du pli.");
    case Refusal::GoAboveLed:
        return QUORVANE_WORDS("Engine", "Il faut jouer un atout plus fort que l'atout demandé.");
    case Refusal::Trump:
        // With a partner, a seat trumps only when his partner does not hold the trick.
        return VariantOf(variant).PlaysInTeams()
                   ? QUORVANE_WORDS("Engine",
                                    "Il faut couper : pas de %1, et votre partenaire ne tient pas le pli.")
                   : QUORVANE_WORDS("Engine", "Pas de %1 : il faut couper avec un atout.");
    case Refusal::UnderTrump:
        return QUORVANE_WORDS("Engine", "Il faut pisser : vous ne pouvez pas monter sur l'atout adverse, "
                                        "mais vous devez jouer atout.");
    case Refusal::None:
        break;
    }
    return QUORVANE_WORDS("Engine", "Cette carte ne peut pas être jouée : il faut fournir, couper ou monter "
                                    "comme la règle le demande.");
}

std::string_view LedSuitWords(int suit) {
    if (suit < Coeur || suit > Trefle) return QUORVANE_WORDS("Engine", "la couleur demandée");
    return SuitName(suit);
}

SeatView ViewOf(const GameState& state, int seat, const Waiting& waiting, const SaidWords& refused) {
    SeatView view;
    view.Seat = seat;
    view.Stage = StageOf(state, seat);
    view.Hand = HandOf(state, seat, view.Stage);
    view.Turned = view.Stage == DealStage::NotDealt ? 0 : state.TurnedUpCard;
    const bool contract = view.Stage == DealStage::Playing || view.Stage == DealStage::HandOver;
    if (contract) {
        view.Taker = state.Taker;
        view.Trump = state.SansOrToutAtout != 0 ? state.SansOrToutAtout : state.TrumpSuit;
    }
    view.Opener = view.Stage == DealStage::NotDealt ? 0 : state.DealOpener;
    if (RulesOf(state).BidsByAuction() && view.Stage != DealStage::NotDealt) {
        view.Calls = CallsOf(state.Auction);
        view.ContractValue = contract ? state.Auction.Value : 0;
        view.Stake = contract ? state.Auction.Stake : ContractStake::Plain;
    }
    // Between the contract and the first trick the trick's counters still tell the last hand.
    const bool tricksStarted = state.TrickNumber >= 1 && state.TrickNumber <= 8;
    if (view.Stage == DealStage::Playing && tricksStarted) {
        view.TrickNumber = state.TrickNumber;
        view.Trick = TrickCards(state, state.TrickNumber);
        view.LastTrick = TrickCards(state, state.TrickNumber - 1);
    }
    if (view.Stage == DealStage::HandOver) view.LastTrick = TrickCards(state, 8);
    if (contract) {
        view.DeclarationsShown = true;
        view.Declarations = ShownDeclarationsOf(state, ShownBest(state));
    }
    view.MatchScore = state.MatchScore;
    view.HandPoints = state.HandPointsOf;
    view.Turn = waiting;
    if (waiting.Seat == seat) {
        AddChoices(view, state);
        view.Refused = refused;
    }
    return view;
}

} // namespace quorvane
