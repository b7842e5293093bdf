#include "SuitChoice.h"

#include "Cards.h"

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
    if (x < 0) return GapBox;
    if (x <= 67) return Coeur;
    if (x <= 136) return Carreau;
    if (x <= 138) return GapBox;
    if (x <= 204) return Pique;
    if (x <= 271) return Trefle;
    if (x <= 274) return GapBox;
    return PassBox;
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
