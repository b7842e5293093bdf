// What one seat may see of the game, computed once from the state: its own hand, the turned card,
// the cards on the table, the auction, the declarations and the belote as the rules show them, the
// scores, whose turn it is and what this seat may answer when it is its own. Another seat's card
// appears only once the rules show it (played, turned). For a table over the network, which sends
// each seat its view and nothing else.
//
// Cards are told by their deal code 1..32 (the card's face, Cards.h), never by their play code,
// which changes with the trump.
#pragma once

#include "Cards.h"
#include "GameState.h"
#include "TrickPlay.h"
#include "auction/ContractAuction.h"
#include "events/ShownDeclarations.h"
#include "variants/GameVariant.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// What the table waits for.
enum class Decision : unsigned char {
    None,           // nothing: the computers play, or the match is over
    TakeTurnedCard, // the first bidding round: take the turned card or pass
    NameSuit,       // the second round: name a suit or pass ("Deux")
    Call,           // the auction for the contract: a call
    PlayCard,       // a card of the hand
};

// The decision the table waits for and the seat 1..4 it waits for (0 with Decision::None).
struct Waiting {
    Decision What = Decision::None;
    int Seat = 0;
    bool operator==(const Waiting&) const = default;
};

// Where the deal stands, as every seat sees it.
enum class DealStage : unsigned char {
    NotDealt, // before the first deal
    Bidding,  // cards dealt, no contract yet
    Playing,  // the tricks
    HandOver, // the eighth trick taken, the next deal not yet dealt
};

// A call of the auction and the seat that made it.
struct SeenCall {
    int Seat = 0;
    AuctionCall Call;
    bool operator==(const SeenCall&) const = default;
};

// Words the table tells a seat, in French: their template, with "%1", "%2"... where its arguments
// go, and the arguments, said as they are. The template is one of the engine's marked words
// (QUORVANE_WORDS) or one of the server's, so that a table speaking another language translates it
// and fills in the same arguments. A card refused by a rule of play also tells the rule and the
// suit led it names, for a table to say the refusal in its own words.
struct SaidWords {
    std::string Text;
    std::vector<std::string> Args;
    Refusal Rule = Refusal::None;
    int LedSuit = 0; // 1..4, 0 when no suit is led
    bool Empty() const { return Text.empty(); }
    bool operator==(const SaidWords&) const = default;
};

struct SeatView {
    int Seat = 0;
    DealStage Stage = DealStage::NotDealt;
    std::vector<int> Hand;       // the seat's own cards still held, by deal code, in the hand's order
    int Turned = 0;              // the turned card, 0 in a variant that turns none
    int Trump = 0;               // the contract's suit 1..4, SansAtout or ToutAtout; 0 before the contract
    int Taker = 0;               // 0 before the contract
    int Opener = 0;              // the seat that opened this deal's bidding and leads its first trick
    std::vector<SeenCall> Calls; // the auction so far, in a variant that bids by auction
    int ContractValue = 0;       // the auction's contract: its value and stake
    ContractStake Stake = ContractStake::Plain;
    int TrickNumber = 0;            // 1..8 while playing
    std::array<int, 5> Trick{};     // [seat 1..4] the card it put on the trick, 0 for none
    std::array<int, 5> LastTrick{}; // [seat 1..4] the cards of the trick taken last
    // Once the declarations are compared: each seat's line, the best declarer and the belote.
    bool DeclarationsShown = false;
    ShownDeclarations Declarations;
    PerSeat MatchScore{};
    PerSeat HandPoints{};
    Waiting Turn;
    // When the table waits for this seat: what it may answer.
    std::vector<int> LegalCards;         // PlayCard: deal codes
    std::vector<int> LegalSuits;         // NameSuit: the suits it may name (0, "Deux", always may)
    std::vector<AuctionCall> LegalCalls; // Call
    SaidWords Refused;                   // why its last answer was refused, empty when it was not
};

// The view of seat 1..4 while the table waits for `waiting`; `refused` is why its own last answer
// was refused (only kept when the table waits for this seat).
SeatView ViewOf(const GameState& state, int seat, const Waiting& waiting, const SaidWords& refused = {});

// The play codes seat 1..4 may play now: the human's by his own check (the cards his click is
// accepted on), the others' by theirs.
CodeSet LegalCodesOf(const GameState& state, int seat);

// The row of seat 1..4's hand holding deal code `face`, 0 when it does not hold it.
int RowHolding(const GameState& state, int seat, int face);

// Why the card of deal code `face` may not be played by seat 1..4 now, in words for the player;
// empty when it may. Seat 1 is told the rule that refuses it, the others that a rule does.
SaidWords CardRefusalWords(const GameState& state, int seat, int face);

// The suit 1..4 of the card that led the trick, as a refusal names it; 0 when none is known.
int LedSuitOf(const GameState& state);
// The French words of a card refused by `rule` in `variant` (Refusal::None: by a rule not told),
// with "%1" where the suit led goes when it names it: one of the engine's marked words.
std::string_view CardRefusalTemplate(Refusal rule, GameVariant variant);
// The suit led as a refusal names it: the suit's name, or "la couleur demandée" for 0.
std::string_view LedSuitWords(int suit);

} // namespace quorvane
