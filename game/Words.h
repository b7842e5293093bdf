// The engine speaks French. Each of its texts a player reads is written QUORVANE_WORDS("Engine",
// "...") where it stands: the mark changes nothing in the engine, and tells the translation tools
// (lupdate, translations/translations.cmake) which texts to list for the translators. A table that
// speaks another language translates each marked text it is sent, piece by piece (TableText), and
// writes the other pieces (names, numbers) as they are.
#pragma once

#define QUORVANE_WORDS(context, text) text
