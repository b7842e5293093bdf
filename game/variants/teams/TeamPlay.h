// The classic computer players of the team game: how a seat chooses its card when it plays for
// its team. Pure functions of the state, like the individual game's rules (ComputerPlay.h): they
// read the seat's own rows, the trick, the cards played this hand and by whom, and use no chance.
//
// The card is chosen by the first of these tests that picks one, always among the cards the team
// rules allow (TeamPlayableCodes).
//
// Leading a trick:
//  1. The takers draw trumps while an opponent may still hold one: lead the master trump (the
//     jack, then the nine once the jack fell, ...) when holding it; the taker holding three trumps
//     or more without the master leads his lowest trump to flush it out.
//  2. Return the partner's suit: the last plain suit the partner led this hand, with its master
//     when holding it, else its lowest card.
//  3. Cash a master of a plain suit (an ace, or the best card left of its suit), the richest
//     first, in a suit where no opponent showed he can trump.
//  4. Lead the cheapest plain card, from the longest suit on a tie.
//  5. Only trumps left: the master trump when holding it, else the lowest trump. A defender thus
//     never leads trumps to the takers while he has something else.
//
// Following when the partner holds the trick:
//  6. When he will keep it (the seat plays last, or nobody left can beat his card), give points
//     ("charger"): the richest card of the suit led below his card (any of them when he trumped);
//     unable to follow, the richest plain card that is not a master, never a trump. Nothing worth
//     a point to give: the cheapest card. On a trump lead, the lowest trump allowed.
//  7. When an opponent may still beat him: follow with a master above his card when holding one,
//     else with the cheapest card; unable to follow, discard the cheapest plain card rather than
//     trump the partner's trick.
//
// Following when an opponent holds the trick:
//  8. Take it as cheaply as possible: the last to play with the weakest card that wins; earlier,
//     with the weakest master that wins, or with the weakest trump that wins; the third to play
//     with the weakest card that wins. The second to play keeps his cards below a master for his
//     partner, who plays after him.
//  9. Unable to win it, or second to play without a master: the cheapest card of the suit led,
//     the lowest trump when only trumps are allowed, else a discard of the cheapest plain card,
//     from the longest suit on a tie.
#pragma once

#include "Cards.h"
#include "GameState.h"

namespace quorvane {

// The row of `seat` 1..4 holding the card it plays now in the team game; always a card
// TeamPlayableCodes allows. 0 when the seat holds no card.
int TeamCardRow(const GameState& state, int seat);

// True when play code `code` has nothing above it in its suit left among `unseen`, the cards the
// seat choosing neither holds nor saw played: the card is master.
constexpr bool IsMasterCard(CodeSet unseen, int code) {
    return (unseen & CodesBetween(code + 1, BlockBaseOf(code) + 8)) == 0;
}

// The master cards among `codes` (IsMasterCard).
constexpr CodeSet MasterCardsAmong(CodeSet unseen, CodeSet codes) {
    CodeSet masters = 0;
    for (CodeSet left = codes; left != 0; left &= left - 1)
        if (IsMasterCard(unseen, LowestCode(left))) masters |= CodeBit(LowestCode(left));
    return masters;
}

} // namespace quorvane
