// Playing without the mouse: the keys of the human's hand (a focus frame moved over the playable
// cards) and the keys of the options panel and the tool panel.
#pragma once

#include <QObject>

#include <array>
#include <functional>

class QPushButton;
class QWidget;
namespace quorvane {
class Engine;
}

// Left/Right move a frame over the cards the human may play now, and the keyboard's focus with it;
// Tab goes over every card of the hand; Enter or Space plays the framed or focused card; 1..8 play the card
// of that place of the fan, and a card that may not be played is refused with its reason, as a click on it
// is. Keys do nothing outside the human's turn.
class THandKeys : public QObject {
    Q_OBJECT
public:
    // The keys of `table`, whose engine is `engine` and whose fan shows the cards of rows 1..8 in
    // `fan` (index 0 unused); `play` plays the card of row 1..8 exactly as a click on its picture does.
    THandKeys(QWidget& table, const quorvane::Engine& engine, const std::array<QWidget*, 9>& fan,
              std::function<void(int row)> play);

    // The row 1..8 the frame stands on, 0 when it is not shown.
    int FramedRow() const;
    // Shows the frame again where it belongs, or hides it outside the human's turn.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Move(int step);
    void PlayFramed();
    void PlayPlace(int row);
    bool Playable(int row) const;
    // The keyboard's focus is on the table or one of its cards (not in a box being typed in).
    bool KeysOnHand() const;
    // The row 1..8 of the card that has the keyboard's focus, 0 when none has it.
    int FocusedRow() const;

    const quorvane::Engine& engine_;
    std::array<QWidget*, 9> fan_;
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
