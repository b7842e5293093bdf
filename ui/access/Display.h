// How the table is shown, for players who see badly or tell colours apart badly: the suits in four
// colours, large cards, high contrast, and the news read aloud. Kept between games in the player's
// settings ("Affichage", TSessionSettings); all off by default, the table then shows as it always did. The
// game shows one table: its display is one for the whole program.
#pragma once

#include <QRect>

class QWidget;

struct DisplaySettings {
    bool FourColours = false;  // Coeur red, Carreau blue, Trèfle green, Pique black
    bool LargeCards = false;   // the player's hand and the trick drawn larger
    bool HighContrast = false; // every text of the table on a plain dark ground
    bool ReadAloud = false;    // the news spoken by the game itself

    bool operator==(const DisplaySettings&) const = default;
};

// The display the table shows now (the card pictures ask for it from their workers too).
DisplaySettings CurrentDisplay();
void SetCurrentDisplay(const DisplaySettings& display);

// The place of picture Image1..Image12 (the hand's rows, then the trick's seats 1..4) drawn large,
// from its design place `design`: a quarter larger, growing down from the top of the hand, up from
// the bottom of the player's own card in the trick, down from the top of his opposite's, and around
// their middles for the sides', so that the cards still fit the table and hide no index.
QRect LargeCardPlace(int image, QRect design);

// A control the large cards would cover makes room: `place` (design coordinates) is where it stands
// while the cards are large.
void MakeRoomForLargeCards(QWidget* control, QRect place);
// Where `control`, at `design` in the table's own layout, stands while the cards are large.
QRect PlaceBesideLargeCards(const QWidget* control, QRect design);
