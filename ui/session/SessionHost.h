// What the match session asks of the table window it serves: the boxes it shows the player, and
// the window's part in taking up a match of the last run.
#pragma once

#include "Table.h"

#include <QString>

class TSessionHost {
public:
    // A message box at `spot`, waited for; throws TableClosed when the table closes meanwhile.
    virtual void Box(const QString& text, quorvane::BoxSpot spot) = 0;
    // A question with "Oui" and "Non" at `spot`: AnswerYes, AnswerNo, or 0 when the box was closed.
    virtual int Question(const QString& text, quorvane::BoxSpot spot) = 0;
    // A match of the last run is about to be played again up to where it stopped: the table puts
    // its options panel away and shows the opponents' hands.
    virtual void MatchResuming() = 0;
    // The match's options show in the panels' boxes and on the buttons: those of a match taken up
    // as it goes on live, or the points of the next match once a match is won.
    virtual void ShowMatchOptions() = 0;

protected:
    ~TSessionHost() = default;
};
