// The cards on the wire: a short word for each face, its rank then its suit. Ranks A (as),
// R (roi), D (dame), V (valet), 10, 9, 8, 7; suits C (coeur), K (carreau), P (pique), T (trèfle):
// "VT" is the jack of trèfle, "10K" the ten of carreau.
#pragma once

#include <QString>

namespace quorvane::net {

// The word of deal code 1..32 (Cards.h); empty for any other number.
QString CardToken(int face);

// The deal code of a card's word, 0 when the word names no card.
int FaceOfToken(const QString& token);

} // namespace quorvane::net
