// Answering the table's modal windows as the player does, with the mouse: shared by the window's
// tests and the snapshot tool, which both play the human's part while the table waits.
#pragma once

#include <QString>

#include <deque>

class QLineEdit;
class QMessageBox;
class QWidget;
class TForm1;
class TForm3;

// The modal window the table waits on, nullptr while none is shown.
QWidget* ShownModalWindow();

// Clicks the button of `box` whose caption is `caption` ("Oui", "Non"); false when it has none.
bool ClickBoxButton(QMessageBox* box, const QString& caption);

// Clicks the suit window's picture at x (its own pixels): a suit box, the pass box or a gap.
void ClickSuitWindow(TForm3* window, int x);

// The next x of the presses planned in the suit window, taken off the list; a pass when none is
// left.
int TakeSuitPress(std::deque<int>& presses);

// Closes the winning hand's account `table` waits on with a click, as the player does; false when
// the table waits on none.
bool CloseWinningHand(TForm1& table);

// Selects the whole text of an edit box with the mouse and the keyboard, and types `text` over it,
// as the player fills the name and points boxes.
void TypeInto(QLineEdit* edit, const QString& text);
