// Playing without the mouse: the keys of the human's hand (a focus frame moved over the playable
// cards) and the keys of the options panel and the tool panel.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QPushButton;
class QWidget;
class TImage;
class TInputGate;
class TTableNews;
namespace quorvane {
class Engine;
}

// The keys of the human's hand. A frame shows the card the keys have chosen, wherever the keyboard's
// focus is on the hand: Left/Right move it over the cards the human may play now, Tab over every
// card of the hand. Enter or Space plays the framed card (the first press only shows the frame);
// 1..8 play the human's first, second... card counted from the left among those he still holds. A
// card that may not be played is refused with its reason, as a click on it is. A key that can do
// nothing says why on the table's status line: outside the human's turn, or a digit past his last
// card.
class THandKeys : public QObject {
    Q_OBJECT
public:
    // The keys of `table`, whose engine is `engine`; `pictures` are the table's Image1..Image16,
    // rows 1..8 the human's fan. The keys held back by `gate` during a wait are answered too;
    // `news` tells why a key does nothing; `play` plays the card of row 1..8 exactly as a click on
    // its picture does.
    THandKeys(QWidget& table, const quorvane::Engine& engine, const std::array<TImage*, 17>& pictures,
              TInputGate& gate, TTableNews& news, std::function<void(int row)> play);

    // The row 1..8 the frame stands on, 0 when it is not shown.
    int FramedRow() const;
    // Shows the frame again where it belongs, or hides it when no card is chosen.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeKey(int key);
    void Move(int step);
    void PlayFramed();
    void PlayPlace(int place);
    void PlayRow(int row);
    // Frames row 1..8 and gives it the keyboard's focus, unless a box is being typed in.
    void Choose(int row);
    void ShowFrame();
    // A card of the fan took or lost the keyboard's focus.
    void FocusMoved(QObject* card, bool in);
    bool Playable(int row) const;
    bool Holds(int row) const;
    // The row 1..8 of the human's card at place 1.. from the left of those he holds, 0 past his last.
    int RowAtPlace(int place) const;
    int CardsHeld() const;
    // Why the hand's keys do nothing now: it is not the human's turn to play.
    QString WhyNotNow() const;
    void Tell(const QString& why);
    // The keyboard's focus is on the table or one of its cards (not in a box being typed in).
    bool KeysOnHand() const;
    // The row 1..8 of the held card that has the keyboard's focus, 0 when none has it.
    int FocusedRow() const;

    QWidget& table_;
    const quorvane::Engine& engine_;
    TTableNews& news_;
    std::array<TImage*, 9> fan_{}; // rows 1..8, index 0 unused
    std::function<void(int)> play_;
    QWidget* frame_;
    bool used_ = false; // the player has played with the keys: the frame follows his turns
    int row_ = 0;       // row 1..8 last framed
};

// The keys of the options panel (Enter "D'accord", Escape "Quitter") and of the tool panel (F1
// help, Ctrl+Q quit, S sound, A animation), written in the buttons' tooltips.
struct PanelButtons {
    QWidget* OptionsPanel;
    QPushButton *Start, *Leave;                   // "D'accord", "Quitter" of the options panel
    QPushButton *Help, *Quit, *Sound, *Animation; // of the tool panel
};
void AddPanelKeys(const PanelButtons& buttons);
