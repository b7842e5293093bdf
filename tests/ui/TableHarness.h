// The real table window for tests: waits take no time and every box, suit choice and picture
// dialog is answered by a script while the table waits for it.
#pragma once

#include "Unit1.h"
#include "pictures/CardPictures.h"

#include "PlaceKey.h"

#include "Random.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QFileDialog;
class QMessageBox;
class TForm3;

// Answers the modal windows of the table as soon as they show.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    // What to do with a message box, from its text: the caption of the button to press ("Oui",
    // "Non"), Close to close the box without an answer, or CloseTable to close the whole table.
    static inline const QString Close = QStringLiteral("<close>");
    static inline const QString CloseTable = QStringLiteral("<close table>");

    explicit BoxAnswerer(TForm1*& table);

    // False: boxes and windows are left open for the test to deal with.
    bool Answering = true;
    // True: answers with the keys (Enter "Oui", Escape "Non", Escape the suit window's pass, Escape
    // the winning hand's account).
    bool ByKeys = false;
    // The key that closes the winning hand's account; 0: as ByKeys says.
    int WinningHandKey = 0;

    std::function<QString(const QString& text)> Reply = [](const QString&) { return QStringLiteral("Oui"); };
    // X positions pressed in the suit window, in order; a pass when none is left.
    std::deque<int> SuitPresses;
    // The picture file chosen in the picture dialog; empty: the dialog is cancelled.
    QString PictureFile;

    // Called when the table waits for the player to read the winning hand's account, before it is
    // closed.
    std::function<void()> WinningHand = [] {};

    // Texts of the boxes seen, in order.
    QStringList Seen;
    // Each box as it was when it showed up: its title, its buttons, where it stood.
    QStringList Titles;
    std::vector<QStringList> Buttons;
    std::vector<QPoint> Corners;
    std::vector<QRect> Frames; // each box's frame on the screen
    // The options panel was visible when each box showed up.
    std::vector<bool> PanelVisible;

private:
    void Tick();
    void Answer(QMessageBox* box);
    void PressSuit(TForm3* window);
    void PickFile(QFileDialog* dialog);

    TForm1*& table_;
    QTimer timer_;
};

// Presses a key in a window as the player does: into its control that has the keyboard focus.
void PressKey(QWidget* window, Qt::Key key);

// Plays the player's turns of the hand under way by the keys, his first accepted card each time,
// after `atEachTurn` has looked at the table; returns once the hand's account shows or the table
// has closed.
void PlayHandByKeys(TForm1& table, const std::function<void()>& atEachTurn);

// Closes a window as the desktop does (the window manager's close button, Alt+F4, a logout).
void CloseFromDesktop(QWidget* window);

// A table window with waits of no time (or of `waitScale` times their time), shown and started up.
class TableHarness {
public:
    explicit TableHarness(double waitScale = 0.0);
    // With `saveFolder`, the match is journaled there (and an unfinished one offered at start).
    explicit TableHarness(const QString& saveFolder);
    // A table that keeps the player's settings as the game's own does: the display, the playable
    // cards marked, the window's size; journaled in `saveFolder` when one is given.
    struct KeepingSettings {};
    explicit TableHarness(KeepingSettings, const QString& saveFolder = {});
    ~TableHarness();

    // The card pictures, read once for all tests.
    static const TCardPictures& Cards();

    quorvane::ScriptedRandom Random;
    TForm1* Table = nullptr;
    BoxAnswerer Boxes{Table};

    // Shows the table and waits until the options panel is up.
    void Start();
    // Deals the cards in the order 1..32 at the next deal.
    void AddOrderedDeal();
    quorvane::GameState& State() { return Table->engine().State; }

private:
    TableHarness(double waitScale, const QString& saveFolder, bool keepSettings = false);

    std::unique_ptr<TForm1> owned_;
};
