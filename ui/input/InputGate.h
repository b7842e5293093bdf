// Keeps the player's input away from a window while the game waits (a pause, a box, the suit
// choice), without blocking the window itself: a close from the window manager still reaches it.
#pragma once

#include <QObject>

class QWidget;

// The property that marks a key of the table (a QShortcut) that only reads the table aloud.
inline constexpr const char* ReadsOnly = "quorvaneReadsOnly";

class TInputGate : public QObject {
    Q_OBJECT
public:
    explicit TInputGate(QWidget* window);

    // While a gate is held (holds may nest), the mouse and keys do nothing on the window.
    class Hold {
    public:
        explicit Hold(TInputGate& gate) : gate_(gate) { ++gate_.holds_; }
        ~Hold() { --gate_.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        TInputGate& gate_;
    };

    bool IsHeld() const { return holds_ > 0; }

signals:
    // A key pressed on the window was kept from it while the gate was held.
    void KeyWithheld(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsFirstReceiver(const QObject* watched) const;

    QWidget* window_;
    int holds_ = 0;
};
