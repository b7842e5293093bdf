// Where things stand on the card table, in the table's design pixels (1264 x 879, from its
// top-left corner): the engine's card flights, the window that builds the table and the tools that
// picture it all read these places, so that a card moved by the engine lands where the window
// drew its place.
#pragma once

namespace quorvane {

struct TablePoint {
    int Left;
    int Top;
};

struct TableSize {
    int Width;
    int Height;
};

// Horizontal pixels Left..Right, both included.
struct TableSpan {
    int Left;
    int Right;
};

// The whole table.
inline constexpr TableSize TableDesign{1264, 879};

// A card picture: the human's cards, the cards played in the centre, the trump.
inline constexpr TableSize CardSize{102, 154};

// The human's fan of cards, rows 1..8, as laid out at every new deal.
inline constexpr TablePoint HandFan[9] = {{0, 0},     {363, 637}, {427, 629}, {491, 621}, {555, 613},
                                          {619, 613}, {683, 621}, {747, 629}, {807, 637}};

// The places of the cards played by seats 1..4 in the centre.
inline constexpr TablePoint CentrePlace[5] = {{0, 0}, {584, 453}, {456, 356}, {584, 250}, {706, 356}};

// The turned card, then the trump's symbol.
inline constexpr TablePoint TrumpPlace{63, 580};

// The hands of the computer seats 2..4: the picture of each hand and its size.
inline constexpr TablePoint OpponentHandPlace[5] = {{0, 0}, {0, 0}, {231, 350}, {536, 90}, {863, 342}};
inline constexpr TableSize OpponentHandSize[5] = {{0, 0}, {0, 0}, {171, 200}, {201, 157}, {171, 209}};

// The human's flying card: it starts from its row's place at this height, moves by its row's
// step on every tick, lands once its top is above the landing line, and then goes back to its
// row's home (a little above the fan) so that the empty place is not displaced.
inline constexpr int FlightStartTop = 420;
inline constexpr int FlightLandingTop = 320;
inline constexpr TablePoint FlightStep[9] = {{0, 0},    {20, -14},  {15, -13},  {10, -13}, {1, -12},
                                             {-1, -12}, {-10, -13}, {-15, -13}, {-20, -14}};
inline constexpr TablePoint FlightHome[9] = {{0, 0},     {363, 600}, {427, 592}, {491, 584}, {555, 576},
                                             {619, 576}, {683, 584}, {747, 592}, {807, 600}};

// A computer seat 2..4's card slides from here to its centre place, by this many pixels a tick.
inline constexpr TablePoint SlideStart[5] = {{0, 0}, {584, 453}, {356, 356}, {584, 120}, {806, 356}};
inline constexpr int SlideStep = 5;

// The top-left corners of the message boxes that stand on the table: most boxes, and the first
// bidding round's question. Both stand in the top right of the cloth, between MARIUS's hand and
// the tool panel, clear of the trick, of PANISSE's hand and of the player's own hand and score.
inline constexpr TablePoint TableBoxCorner{830, 125};
inline constexpr TablePoint BiddingBoxCorner{830, 125};

// The suit-choice window of the second bidding round, in its own pixels: its size, the boxes of
// suits 1..4 along its width, and the pass box from PassBoxLeft to its right edge. A press between
// two boxes does nothing.
inline constexpr TableSize SuitChoiceSize{350, 98};
inline constexpr TableSpan SuitBoxSpan[5] = {{0, 0}, {0, 67}, {68, 136}, {139, 204}, {205, 271}};
inline constexpr int PassBoxLeft = 275;

} // namespace quorvane
