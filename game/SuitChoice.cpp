/*
 * Maps a press's horizontal position to a suit box, the pass box or a gap, and applies it to the
 * choice.
 */
#include "SuitChoice.h"

#include "Cards.h"
#include "TableLayout.h"

namespace quorvane {

namespace {

constexpr int GapBox = -1;
constexpr int PassBox = 0;

} // namespace

int SuitBoxAt(int x) {
    for (int suit = Coeur; suit <= Trefle; ++suit)
        if (x >= SuitBoxSpan[suit].Left && x <= SuitBoxSpan[suit].Right) return suit;
    // Any x from PassBoxLeft up, even past the window's edge, is the pass box.
    return x >= PassBoxLeft ? PassBox : GapBox;
}

SuitBoxPress PressSuitBox(SuitChoice& choice, int x, int turnedSuit) {
    SuitBoxPress press;
    const int box = SuitBoxAt(x);
    if (box == PassBox) {
        choice = SuitChoice{};
    } else if (box != GapBox) {
        choice.TrumpSuit = box;
        choice.TurnedCard = AceOf(box);
        press.SymbolPicture = SuitSymbolPicture(box);
    }
    // After a gap, closing depends on the earlier choice.
    press.Closes = choice.TrumpSuit != turnedSuit;
    return press;
}

} // namespace quorvane
