// The card table: the game's main window. It shows everything the engine shows, asks what it asks,
// waits as it waits, hosts the options panel and the tool panel, and hands the player's clicks
// to the match session, which holds the engine. Its part files: TableBuild.cpp builds the
// controls, TableView.cpp fits the table to its window, TableWaits.cpp runs its waits and boxes,
// TableStartOver.cpp starts the game again ("Remise à zéro").
#pragma once

#include "BankImg.h"
#include "Controls.h"
#include "Sounds.h"
#include "access/Display.h"
#include "dialogs/AdvicePanel.h"
#include "dialogs/BidAdvice.h"
#include "lesson/TableGuide.h"
#include "news/TableNews.h"
#include "pictures/TableSheets.h"
#include "session/MatchSession.h"
#include "session/SessionHost.h"

#include "Engine.h"
#include "Random.h"
#include "Table.h"
#include "TableLayout.h"

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class TCardPictures;
class TInputGate;
class THelpWindow;
class THandKeys;
class TCallWindow;

// How the table runs its waits.
struct TableSettings {
    // Factor on the pause, the waits and the tick of the animation timer: 1 in the game; tests
    // set 0 so that a deal is played without waiting.
    double WaitScale = 1.0;
    // Starts the new copy of the game for "Remise à zéro", true when it started; empty: the game's
    // own program file. Tests put a stand-in here, so that no second game is left running.
    std::function<bool()> StartNewCopy = {};
    // The window opens at the size it had when the game was last closed, and remembers its size;
    // the table shows the display the player chose last ("Affichage"), and remembers his choice.
    // Tests and snapshots set false: their table is always of the size its screen gives, and shows
    // the default display.
    bool RememberSize = true;
    // The folder of the journal of the match being played (taken up again at the next start) and
    // of the player's record; empty: neither is kept (the game's is the player's state folder,
    // StateFolder()).
    QString SaveFolder = {};
    // The guide of a lesson's table (which keeps no journal and no record): it starts the game
    // instead of the options panel and follows it. None for the game's own table.
    TTableGuide* Guide = nullptr;
};

// The size the table is designed for; it is shown scaled to its window, letterboxed.
inline constexpr QSize TableDesignSize{quorvane::TableDesign.Width, quorvane::TableDesign.Height};
// The scale of the table on a screen area: 1, or less when the area is smaller than the table.
qreal TableScaleFor(QSize available);
// The title of the game's message boxes.
QString ApplicationTitle();

// The box or window a table of the program waits on, or nullptr.
QDialog* OpenTableDialog();

class TForm1 : public QWidget, public quorvane::Table, public TSessionHost {
    Q_OBJECT
public:
    TForm1(quorvane::RandomSource& random, const TCardPictures& cards, TableSettings settings = {});
    ~TForm1() override;

    quorvane::Engine& engine();
    // The displays that tell the player what happens: turns, tricks, hands, the match.
    TTableNews& News();
    const TTableNews& News() const;
    // The scale of the table in its window (1 at design size).
    qreal Scale() const { return scale_; }
    // The keys of the human's hand.
    THandKeys& HandKeys() { return *handKeys_; }
    // The box or window the table waits on (a message box, the suit choice, the picture chooser),
    // or nullptr.
    QDialog* OpenDialog() const;
    // Design rectangle (table coordinates of TableDesignSize) of a control placed on the table.
    QRect DesignGeometry(const QWidget* control) const;
    // Shows the table in `display` (TableDisplay.cpp).
    void ShowDisplay(const DisplaySettings& display);
    // Places a control of the table at its design place, its text of `fontPixels` (0: its own font).
    void PlaceOnTable(QWidget* control, QRect design, int fontPixels) {
        PlaceDisplay(control, design, fontPixels);
    }
    // Runs a step of the game as the table's own handlers do: a step cut short because the table is
    // closing simply ends.
    void RunStep(const std::function<void()>& step);
    // Plays the card of row 1..8 as the player's click on it does.
    void ClickHandCard(int row) { ImageClick(row); }

    // The table as the engine sees it.
    void SetText(quorvane::TextId control, const quorvane::TableText& text) override;
    std::string_view NameBoxText() override;
    void ShowCard(quorvane::ImageId image, int picture) override;
    void ClearPicture(quorvane::ImageId image) override;
    void ShowSpriteCell(int seat, int cell) override;
    void MovePicture(quorvane::ImageId image, int left, int top) override;
    void SetAnimationTimer(bool on) override;
    quorvane::WaitEnds Pause() override;
    quorvane::WaitEnds Wait(int milliseconds) override;
    quorvane::WaitEnds Inform(const quorvane::TableText& text, quorvane::BoxSpot spot) override;
    // The winning hand's account stays on the table until the player closes it.
    quorvane::WaitEnds ReadWinningHand() override;
    // True while the table waits for the player to close the winning hand's account.
    bool ReadsWinningHand() const { return readingWinningHand_; }
    std::optional<int> Ask(quorvane::Question question, const quorvane::TableText& text) override;
    std::optional<int> ChooseSuit(int turnedSuit) override;
    // The call in an auction, chosen in the variant's bidding window over the table (TCallWindow).
    std::optional<quorvane::AuctionCall> ChooseCall(const quorvane::ContractAuction& auction) override;
    void PlaySound(const std::string& fileName) override;
    void EndProgram() override;
    // The search runs on a thread of its own while the table waits as in a pause: it repaints, its
    // cards fly, and it may be closed (the search is let finish first).
    quorvane::WaitEnds Think(const std::function<void()>& search) override;

    // Controls, by their names on the table.
    TImage* ImageTapis;
    std::array<TImage*, 17> Image{}; // Image1..Image16 (index 0 unused)
    std::array<QLabel*, 23> ET{};    // ET1..ET22 (index 0 unused)
    QLabel *Label4, *Label5, *Label6, *Label7, *Meilleur;
    QFrame *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6, *Panel7;
    QLabel *Label2, *Label3, *Label10, *Label11, *Label12;
    QLineEdit *Edit1, *Edit10, *Edit11;
    TUpDown *UpDown1, *HB;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *BitBtn2, *BitBtn3, *BoutonA, *BoutonQ;
    QPushButton* BoutonStats; // opens the "Statistiques" window
    QLabel *StaticText1, *StaticText2, *StaticText4;
    TBankImg *ILG, *ILH, *ILD;
    QTimer* Timer1;
    TAdvicePanel* PanelConseil; // "Conseil", "Pourquoi ?", "Jouer en réseau", "Niveaux", "Apprendre à jouer",
                                // "Variante"

signals:
    // The table is closing: every wait ends.
    void Closing();

protected:
    bool event(QEvent* event) override;             // opened or came back to the table: starts it up once
    void closeEvent(QCloseEvent* event) override;   // closed the table: every wait ends, nothing new starts
    void resizeEvent(QResizeEvent* event) override; // resized the window: the table scales to it
    void paintEvent(QPaintEvent* event) override;   // the window shown: bars around the table

private:
    // Building the table.
    void BuildTable();
    void BuildSeatPanels();
    void BuildInfoPanel();
    void BuildToolPanel();
    void BuildOptionsPanel();
    void BuildBanks();
    void ConnectHandlers();
    QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, QRect design);
    QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, QRect design);
    QFrame* NewPanel(QWidget* parent, const QString& name, QRect design);
    QLineEdit* NewPointsEdit(QWidget* parent, const QString& name, QRect design);

    // Placing controls at the table's scale.
    void Place(QWidget* control, QRect design);
    void ApplyGeometry(QWidget* control, QRect design);
    void SetFontPixels(QWidget* control, const QString& family, int pixels, bool bold);
    // Places a display of the table's news, its text of `fontPixels` (0: its own font).
    void PlaceDisplay(QWidget* display, QRect design, int fontPixels);
    // The window's size and the table's scale in it (TableView.cpp).
    void BuildWindowControls();
    void FitToScreen();
    void FitOptionsPanelFonts();
    void FitTableToWindow();
    void ResizeTable(qreal factor);
    void ToggleFullScreen();
    // Device pixels to a table pixel for the pictures the table draws itself, a whole number.
    qreal PictureRatio() const;
    // Draws the sprite sheets and the default cloth again when the device pixels they need change.
    void RenderPictures();
    void RenderCloth();
    bool ClothNeedsPixels() const; // the game's cloth has fewer pixels than the screen shows
    void ApplyScale();
    void FitFont(QWidget* control);
    void SetCaption(QPushButton* button, const QString& caption);

    // Handlers of the table: what the player did.
    void FormActivate();                         // opened the game: the options panel is shown
    void BoutonAClick();                         // confirmed the options with "D'accord": the match starts
    void BoutonQClick();                         // chose "Quitter" on the options panel
    void Edit11Change();                         // typed in the options panel's points box
    void Edit1Change();                          // typed in the tool panel's points box
    void PointsEditingFinished(QLineEdit* edit); // left a points box or pressed Enter in it
    void Button3Click();                         // asked to load a background picture
    void Button2Click();                         // asked for the help page ("Aide")
    void Button1Click();                         // asked to leave the game ("Quitter")
    void Button4Click();                         // asked to start over ("Remise à zéro")
    void BitBtn2Click();                         // switched the sound on or off
    void BitBtn3Click();                         // switched the flying cards on or off
    void ImageTapisMouseDown();                  // pressed on the cloth to drag the window
    void ImageClick(int row);                    // clicked the card of the fan's row 1..8
    void BoutonStatsClick();                     // asked for the "Statistiques" window
    void Timer1Timer();                          // nothing: the animation timer ticked a flying card on
    void BoutonConseilClick();                   // asked for advice ("Conseil" or the key C)
    void BoutonPourquoiClick();                  // asked why ("Pourquoi ?" or the key P)
    void BoutonNiveauxClick();                   // asked to choose the opponents' levels ("Niveaux")
    void BoutonVarianteClick();                  // asked to choose the variant ("Variante")
    void BoutonReseauClick();                    // asked to play with friends ("Jouer en réseau")
    void BoutonAffichageClick();                 // asked for the "Affichage" window (F2)
    // "Remise à zéro" (TableStartOver.cpp): true when there is no match to lose, or the player
    // chose to give it up; then the new copy of the game, true when it started.
    bool PlayerGivesUpTheMatch();
    bool StartNewCopy() const;
    // The display's keys and the display kept from the last game (TableDisplay.cpp).
    void BuildDisplay();
    // "Montrer les cartes jouables" as the player left it (on for a new player), kept when he clicks it.
    void ShowPlayableAsChosen();
    // The names a screen reader gives the controls no text of theirs names (TableNames.cpp).
    void NameControls();
    void ShowContrast(bool high);
    // 1..12 for Image1..Image12 (the hand and the trick, drawn large when asked), else 0.
    int CardImageIndex(const QWidget* control) const;
    // The "Conseil" and "Pourquoi ?" of a bidding window show there the expert's bid for the human.
    void ConnectBidAdvice(TBidAdvice* advice);
    // The "Conseil" of an auction's bidding window shows the expert's call and chooses it there;
    // its "Pourquoi ?" shows the expert's best calls.
    void ConnectCallAdvice(TCallWindow& window);
    // Answers the advice window's question `asked` by `show`, its `button` off during the search.
    void AnswerAdvice(TBidAdvice* advice, void (TBidAdvice::*asked)(), QPushButton* button,
                      const std::function<void()>& show);

    // The match of the last run taken up: the options panel goes, the opponents' hands show.
    void MatchResuming() override;
    // The opponents' hands as a match shows them at its start (sprite cell 3).
    void ShowOpponentsHands();
    // The options of the match in the panel's boxes and on the tool buttons.
    void ShowMatchOptions() override;
    void ShowSoundCaption();
    void ShowAnimationCaption();
    void TellAnimation();

    // Points typed in Edit1 or Edit11: taken when they are a number of points, refused with a
    // message when they cannot become one.
    bool TakePoints(QLineEdit* edit, bool typingDone);
    void RefusePoints(QLineEdit* edit);
    void LoadBackground(const QString& fileName);

    // Runs a step of the game; a step cut short because the table is closing simply ends.
    template <class Step> void RunEngine(Step&& step);
    // Shows a modal dialog and waits for it; throws TableClosed when the table closes meanwhile.
    int RunModal(QDialog& dialog);
    // Runs the nested loop of a wait, the table's input kept away, until it ends or the table closes.
    void RunWait(QEventLoop& loop);
    void ThrowIfClosing() const;
    void Box(const QString& text, quorvane::BoxSpot spot) override;
    int Question(const QString& text, quorvane::BoxSpot spot) override;
    // A box with "Oui" and "Non" at `spot`; `bidAdvice` adds the row of the expert's bid.
    int QuestionBox(const QString& text, quorvane::BoxSpot spot, bool bidAdvice);
    QPoint BoxCorner(quorvane::BoxSpot spot) const;
    // A box standing at `spot` on the table, kept whole inside the table.
    void PlaceOnTable(TBox& box, quorvane::BoxSpot spot) const;
    // Where a window of `size` stands over the table: centred across it, just above the player's
    // cards, never above the table's top.
    QPoint AboveTheHand(QSize size) const;

    // The engine's ids mapped to the table's controls: the picture ids number the Image controls,
    // the text ids index texts_, filled once the controls are built.
    void MapTextControls();
    QLabel* TextControl(quorvane::TextId control) const;
    TImage* PictureControl(quorvane::ImageId image) const;

    const TCardPictures& cards_;
    TableSettings settings_;
    // The match: engine, journal, record, levels, and the followers of the engine's events.
    std::unique_ptr<TMatchSession> session_;
    TSounds sounds_;
    TInputGate* inputGate_;
    THandSheets handSheets_;
    THelpWindow* help_ = nullptr; // made at the first call for help
    THandKeys* handKeys_ = nullptr;

    struct Placement {
        QRect Design;
        int FontPixels = 0;
    };
    QHash<const QWidget*, Placement> placements_;
    qreal scale_ = 1.0;
    QSize fittedSize_; // the window's size the table was last fitted to
    QPoint origin_;    // the table's top-left corner in the window (letterboxing)
    QWidget* sizeGrip_ = nullptr;
    QTimer* clothTimer_ = nullptr;                       // draws the cloth once the window's size settles
    qreal banksRatio_ = 1;                               // the ratio the sprite sheets are drawn at
    std::array<int, 5> spriteCells_{-1, -1, -1, -1, -1}; // the cell 0..8 shown for seat 2..4
    bool ownCloth_ = true; // the cloth is the game's own (no background picture loaded)

    std::array<QLabel*, quorvane::TextIdCount> texts_{}; // [text id 1..27]
    QHash<const QLineEdit*, QString> acceptedPoints_;    // the last points text taken from each box
    std::vector<QPointer<QDialog>> openDialogs_;
    std::string nameBoxText_; // the name box's text as the engine last read it
    bool firstPaintDone_ = false;
    bool startedUp_ = false;
    bool closing_ = false;
    bool readingWinningHand_ = false;
    bool refusingPoints_ = false;
};
