// The pause window: an empty modal window off the screen that closes itself after a while, so
// the table repaints and its timers run while the player's clicks are kept away.
#pragma once

#include <QDialog>
#include <QTimer>

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(QWidget* parent, int milliseconds);

    QTimer Timer1; // one tick closes the window

private:
    void Timer1Timer();
};
