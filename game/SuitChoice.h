// The suit-choice window of the second bidding round: which box of its picture a press falls in
// and what the press does.
#pragma once

namespace quorvane {

// What the window has chosen so far: nothing (0, 0) until a suit box or the pass box is pressed.
struct SuitChoice {
    int TrumpSuit = 0;  // suit 1..4 named, 0 = none or pass
    int TurnedCard = 0; // deal code of the ace of the suit named (1, 9, 17, 25), 0 = none or pass
};

// What a press did.
struct SuitBoxPress {
    int SymbolPicture = 0; // picture 33..36 of the suit named, to show as the trump symbol; 0 = none
    bool Closes = false;   // the window closes
};

// The box under horizontal position x (pixels from the picture's left edge):
// suit 1..4, 0 for the pass box, -1 for a gap between boxes.
int SuitBoxAt(int x);

// A press at x: a suit box names its suit, the pass box clears the choice, a gap does nothing.
// The window then closes unless the choice is the turned suit 1..4, which cannot be named.
SuitBoxPress PressSuitBox(SuitChoice& choice, int x, int turnedSuit);

} // namespace quorvane
