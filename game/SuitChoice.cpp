#include "SuitChoice.h"

#include "Cards.h"
#include "TableLayout.h"

namespace quorvane {

namespace {

constexpr int GapBox = -1;
constexpr int PassBox = 0;

// Deal code of the ace of suit 1..4: 1, 9, 17, 25.
int AceOf(int suit) {
    return 8 * (suit - 1) + 1;
}

} // namespace

int SuitBoxAt(int x) {
    for (int suit = Coeur; suit <= Trefle; ++suit)
        if (x >= SuitBoxSpan[suit].Left && x <= SuitBoxSpan[suit].Right) return suit;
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
    press.Closes = choice.TrumpSuit != turnedSuit;
    return press;
}

} // namespace quorvane
