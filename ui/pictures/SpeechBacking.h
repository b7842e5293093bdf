// Words spoken at the table written on a dark, half-transparent backing, so that they read on any
// background picture.
#pragma once

class QLabel;

// The label's text, when it shows something (not only blanks), gets a backing drawn under it.
void GiveReadableBacking(QLabel* label);
