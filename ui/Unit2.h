// The pause: the game waits a while, the table repaints and its timers run, the player's clicks
// are kept away. It is no window: nothing shows on the screen, nothing takes the keyboard focus.
#pragma once

#include <QObject>
#include <QTimer>

class TForm2 : public QObject {
    Q_OBJECT
public:
    TForm2(QObject* parent, int milliseconds);

    QTimer Timer1; // one tick ends the pause

signals:
    void Finished();

private:
    void Timer1Timer();
};
