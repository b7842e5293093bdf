// Pictures the game draws itself: suit symbols, the table cloth, the suit-choice picture, the
// opponents' hands and the glyphs of the tool buttons.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

// The symbol of suit 1..4 (Coeur, Carreau, Pique, Trefle) fitted in `box`, keeping its shape.
QPainterPath SuitSymbolPath(int suit, const QRectF& box);
// Red for Coeur and Carreau, black for Pique and Trefle; in four colours (Display.h) Carreau is
// blue and Trefle green.
QColor SuitColour(int suit);
inline const QColor FourColourCarreau{0x10, 0x50, 0xd0};
inline const QColor FourColourTrefle{0x10, 0x80, 0x28};

// The default green table cloth at `size` pixels.
QImage DrawTableCloth(QSize size);

// The suit-choice picture, of SuitChoiceSize: boxes Coeur, Carreau, Pique, Trefle and the pass box over
// the X ranges the window reacts to, each with its key, and a line asking the player to click; the box of
// `refusedSuit` 1..4, turned down at the first round, greyed. Drawn with `ratio` device pixels to a
// pixel of the window (2 on a HiDPI screen).
QImage DrawSuitChoicePicture(qreal ratio = 1, int refusedSuit = 0);

// The sprite sheet of seat 2..4 (1 row x 9 cells): cell 0 holds a hand of eight cards down to
// cell 7 with one, cell 8 is empty; every hand is turned towards the centre of the table and
// lies on the plain ground colour HandGround, which the display leaves out.
// Drawn with `ratio` device pixels to a pixel of the table, sharp on a HiDPI screen or an enlarged
// table: the cells keep their size in table pixels.
QImage DrawHandSheet(int seat, const QImage& cardBack, qreal ratio = 1);
QSize HandSheetSize(int seat);
inline constexpr QRgb HandGround = 0xff008000;

// Small pictures of the tool buttons.
enum class Glyph { Help, Quit, Animation, Sound };
QIcon GlyphIcon(Glyph glyph);
