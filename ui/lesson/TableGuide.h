// A guide that leads the player through a table of its own (the lesson "Apprendre à jouer"). The
// table starts with it instead of the options panel, lets it judge the player's card before the
// engine does and answer the engine's questions itself, and it follows the engine's events before
// the table's news do.
#pragma once

#include "GameEvents.h"
#include "Table.h"

#include <functional>

class TTableGuide : public quorvane::ForwardedEvents {
public:
    // The table opened: the guide starts its game.
    virtual void TableOpened() = 0;
    // The player clicked his card of row 1..8: false when the guide keeps the click from the engine.
    virtual bool TakesCard(int row) = 0;
    // The answer to the engine's question: the guide's own, or the player's, which `askPlayer` asks
    // with the box (again, when the guide wants another answer).
    virtual int Answer(quorvane::Question question, const std::function<int()>& askPlayer) = 0;
    // The suit named in the second round: the guide's own, or the one the player names in the suit
    // window that `askPlayer` opens.
    virtual int ChooseSuit(const std::function<int()>& askPlayer) = 0;
    // The player's call in an auction: the guide's own, or the one the player makes in
    // the bidding window that `askPlayer` opens.
    virtual quorvane::AuctionCall ChooseCall(const std::function<quorvane::AuctionCall()>& askPlayer) = 0;
    // True while the guide plays the player's moves again itself: the table's waits take no time.
    virtual bool Hurrying() const = 0;
    // A box or window of the table opened (`open`), or the last one closed: until then, the table
    // takes no input but the box's.
    virtual void BoxShown(bool open) = 0;
};
