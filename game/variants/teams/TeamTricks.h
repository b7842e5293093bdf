// The cards a seat may play in the team game. Partners face each other (GameVariant.h).
//
// Follow the suit led if you can. On a trump lead, play a trump above the best trump on the trick
// if you can, otherwise any trump. Unable to follow a plain suit: when your partner holds the
// trick, any card; otherwise you must trump, above an opponent's trump if you can, and with a
// lower trump if you cannot ("pisser"). Without trumps, any card.
#pragma once

#include "Cards.h"
#include "GameState.h"
#include "TrickPlay.h"

namespace quorvane {

// The play codes seat 1..4 may play now on the trick as it stands (TrickPosition, PlayOrder,
// TrickHolder).
CodeSet TeamPlayableCodes(const GameState& state, int seat);

// The rule that refuses play code `card` of seat 1..4 now; Refusal::None when it may be played.
// On a trump lead: FollowTrump for a plain card while holding a trump, GoAbove for a trump while
// holding one above the trick's best. On a plain lead: FollowSuit while holding the suit led;
// void in it, with the trick not the partner's: Trump for a plain card when nobody trumped,
// GoAbove for anything but a higher trump when he can overtrump, UnderTrump for a plain card when
// he cannot.
Refusal TeamRefusal(const GameState& state, int seat, int card);

// The rule that refuses the card in row 1..8 of the human's hand; Refusal::None for an empty row.
Refusal TeamHumanRefusal(const GameState& state, int row);

} // namespace quorvane
