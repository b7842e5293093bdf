// The deals of the scripted game the snapshots photograph, which the window tests play too.
#pragma once

#include "Random.h"

// Deal codes in the order the shuffle draws them: draws 1-5 are seat 1's first cards, 6-8 its
// three others, then seats 2, 3 and 4 the same way; draw 32 is the turned card.
// Hand 1: nobody wants the turned Trefle 7; the human names Coeur in the suit window with only
// its jack and nine, against CESAR's ace, king and queen (a belote) and carré of kings: the
// human ends " DEDANS".
constexpr quorvane::DrawOrder HumanNamesCoeur = {4,  6,  9, 24, 16, 5,  31, 23, 1,  10, 18,
                                                 26, 14, 2, 3,  19, 7,  12, 17, 27, 15, 21,
                                                 28, 11, 8, 22, 20, 29, 13, 25, 30, 32};
// Hand 2: CESAR opens; the human takes the turned Carreau 7 with its jack, nine and ten, and must
// follow Pique and Trefle under his trumps.
constexpr quorvane::DrawOrder HumanTakesCarreau = {12, 14, 17, 21, 32, 24, 13, 8,  1,  2, 5,
                                                   18, 11, 25, 26, 19, 3,  4,  29, 20, 9, 27,
                                                   28, 22, 6,  10, 7,  23, 30, 31, 15, 16};
// Hand 3: the human takes the turned Pique 7 and holds every trump: the three others are " CAPOT"
// and the human wins the match.
constexpr quorvane::DrawOrder HumanHoldsEveryTrump = {20, 22, 17, 21, 18, 19, 23, 8,  1,  9,  25,
                                                      2,  10, 26, 3,  11, 4,  12, 28, 5,  13, 29,
                                                      6,  14, 27, 30, 7,  15, 31, 16, 32, 24};
