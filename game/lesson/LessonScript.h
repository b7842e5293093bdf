// The lesson "Apprendre à jouer": four prepared deals (alone, in teams, alone again, a coinche)
// played on the real engine, and the steps that teach the game on them, one idea at a time. Plain
// data: the window that guides the player (ui/lesson) follows the engine's events to know when a
// step is done.
#pragma once

#include "Random.h"
#include "auction/ContractAuction.h"
#include "variants/GameVariant.h"

#include <string_view>
#include <vector>

namespace quorvane {

// What a step waits for.
enum class LessonAction {
    Read,       // the player reads, then goes on ("Continuer")
    Take,       // he answers "Oui" to the turned card
    Pass,       // he answers "Non" to the turned card
    NameSuit,   // he names the suit Value in the suit window of the second round
    Call,       // he makes the call of CallCode Value in the coinche's bidding window
    PlayCard,   // he plays the card of deal code Value
    PlayFreely, // he plays the rest of the deal as he likes; done when the hand is scored
};

// The place of the table a step points at.
enum class LessonSpot {
    None,
    Hand,         // the human's eight cards
    Card,         // the card the step asks for
    Trick,        // the centre, where the trick is played
    TurnedCard,   // the turned card, then the trump's sign
    Declarations, // the human's declarations and the best declaration
    Belote,       // the line of the belote
    HandTotals,   // the hand totals of the four seats
    Scores,       // the match scores of the four seats
    Summary,      // the account of the hand just scored
    LastTrick,    // the button that shows the last trick again
    ScoreSheet,   // the button that opens the score sheet
};

struct LessonStep {
    LessonAction Action = LessonAction::Read;
    LessonSpot Spot = LessonSpot::None;
    int Value = 0; // the deal code to play, or the suit to name
    std::string_view Text;
};

// A prepared deal: the human opens the bidding and leads the first trick (each deal is a match of
// its own, over at the end of its one hand, which ends on the hand's account: no match is won in
// the lesson).
struct LessonDeal {
    GameVariant Variant = GameVariant::Individual;
    DrawOrder Draws{};
    std::vector<LessonStep> Steps; // the first asks for the human's first-round answer
};

// A coinche call as a step's Value: 0 a pass, 1 a coinche, 2 a surcoinche, a bid its value times
// ten plus its suit.
constexpr int CallCode(const AuctionCall& call) {
    switch (call.Kind) {
    case CallKind::Pass:
        return 0;
    case CallKind::Double:
        return 1;
    case CallKind::Redouble:
        return 2;
    case CallKind::Bid:
        break;
    }
    return call.Value * 10 + call.Suit;
}

constexpr AuctionCall CallOfCode(int code) {
    if (code == 0) return PassCall;
    if (code == 1) return DoubleCall;
    if (code == 2) return RedoubleCall;
    return BidCall(code / 10, code % 10);
}

// The lesson's deals, in the order they are taught.
const std::vector<LessonDeal>& LessonDeals();

// The points a lesson deal is played to: its one hand ends the match.
inline constexpr int LessonTargetPoints = 1;

} // namespace quorvane
