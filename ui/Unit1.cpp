/*
 * Runs the card table's main window: the constructor builds the panels and controls, hands the
 * news displays to the match session and wires every button, key and timer to a handler. Each
 * handler that touches the game goes through RunEngine, which runs one engine step and then syncs
 * the session and refreshes the hand keys. It also turns a TableClosed thrown by any wait into a
 * quiet stop, and any other error into a box followed by a close. The options panel and the
 * variant dialog both feed the target points, and typed points are checked against acceptedPoints_
 * so that a refusal can put back the last good value. closeEvent sets closing_, ends every open
 * box and emits Closing; from then on every wait throws and RunEngine starts nothing new. The last
 * part maps the engine's text and picture ids onto the table's labels and images.
 */
#include "Unit1.h"

#include "access/TableVoices.h"
#include "dialogs/CallWindow.h"
#include "dialogs/DisplayDialog.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/LevelsDialog.h"
#include "dialogs/Statistics.h"
#include "dialogs/VariantDialog.h"
#include "input/InputGate.h"
#include "input/KeyboardPlay.h"
#include "net/NetLobby.h"
#include "pictures/CardPictures.h"
#include "session/GameLanguage.h"

#include "Cards.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <utility>

using quorvane::BoxSpot;

namespace {

// An empty text counts as all digits, because all_of on an empty range is true, so a box emptied
// while typing is left alone until editing finishes.
bool AllDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The picture files the table can show, for the picture dialog.
QString PictureFilter() {
    // The fixed list is matched against the formats the image reader can actually decode, so the
    // filter only offers readable files; for example, when no reader handles "wmf", "*.wmf" is
    // left out of the pattern list.
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char* format : {"bmp", "ico", "jpg", "jpeg", "gif", "png", "wmf", "emf"})
        if (readable.contains(format)) patterns << QStringLiteral("*.") + QLatin1String(format);
    return QObject::tr("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

// The words that refuse points no match can be played to.
QString PointsRefusal() {
    return QObject::tr("Le nombre de points doit être un nombre entier entre 200 et 10000.");
}

} // namespace

QString ApplicationTitle() {
    return QStringLiteral("Quorvane");
}

TForm1::TForm1(quorvane::RandomSource& random, const TCardPictures& cards, TableSettings settings)
    : cards_(cards), settings_(settings),
      session_(std::make_unique<TMatchSession>(*this, *this, random, settings_.SaveFolder)),
      inputGate_(new TInputGate(this)), handSheets_(cards) {
    // The cloth is read (or drawn) beside the building of the controls.
    QFuture<QImage> cloth = QtConcurrent::run(CachedTableCloth);
    InstallTableAccessibility();
    BuildTable();
    BuildSeatPanels();
    BuildInfoPanel();
    BuildToolPanel();
    BuildOptionsPanel();
    BuildBanks();
    // Comes after the panels are built, since it reads the ET labels and the named labels that
    // those builders create.
    MapTextControls();
    // The session places its news displays through PlaceDisplay, so they are laid out by the same
    // design-to-screen rule as the table's own controls.
    session_->ShowNewsOn(this, Image, cards_, [this](QWidget* display, QRect design, int fontPixels) {
        PlaceDisplay(display, design, fontPixels);
    });
    if (settings_.Guide) session_->FollowFirst(*settings_.Guide);
    // Comes after ShowNewsOn because the hand keys built here take News() and the Image array.
    ConnectHandlers();
    BuildDisplay();
    NameControls();
    // result() blocks until the background read is done, so the cloth is always set before the
    // window is fitted to the screen.
    ImageTapis->SetPicture(cloth.result(), TImage::Fit::Stretch);
    BuildWindowControls();
    FitToScreen();
}

TForm1::~TForm1() {
    // Stopped first, so that no timeout can run an engine step while the window is being torn
    // down.
    Timer1->stop();
    delete handKeys_; // it reads the engine, which goes with the session before the table's children
}

quorvane::Engine& TForm1::engine() {
    return session_->engine();
}

TTableNews& TForm1::News() {
    return session_->News();
}

const TTableNews& TForm1::News() const {
    return session_->News();
}

void TForm1::ConnectHandlers() {
    connect(PanelConseil, &TAdvicePanel::AdviceAsked, this, &TForm1::BoutonConseilClick);
    connect(PanelConseil, &TAdvicePanel::ReasonsAsked, this, &TForm1::BoutonPourquoiClick);
    connect(PanelConseil, &TAdvicePanel::LevelsAsked, this, &TForm1::BoutonNiveauxClick);
    connect(PanelConseil, &TAdvicePanel::VariantAsked, this, &TForm1::BoutonVarianteClick);
    connect(PanelConseil, &TAdvicePanel::NetworkAsked, this, &TForm1::BoutonReseauClick);
    // C and ? both ask for the card advice, and P and R ask for the reasons, matching the keys the
    // bidding boxes use for the same buttons.
    connect(new QShortcut(QKeySequence(Qt::Key_C), this), &QShortcut::activated, this,
            &TForm1::BoutonConseilClick);
    connect(new QShortcut(QKeySequence(Qt::Key_P), this), &QShortcut::activated, this,
            &TForm1::BoutonPourquoiClick);
    connect(BoutonA, &QPushButton::clicked, this, &TForm1::BoutonAClick);
    connect(BoutonQ, &QPushButton::clicked, this, &TForm1::BoutonQClick);
    connect(Edit11, &QLineEdit::textChanged, this, &TForm1::Edit11Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    // Typed points are judged once the player leaves the box or confirms them (Entrée): "3" on the
    // way to "300" is no refusal, however slowly he types.
    for (QLineEdit* edit : {Edit11, Edit1})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { PointsEditingFinished(edit); });
    // Conseil and Pourquoi have the keys of the bidding windows too: ? and R (in the lesson R
    // deals again, as its panel says).
    connect(new QShortcut(QKeySequence(QStringLiteral("?")), this), &QShortcut::activated, this,
            &TForm1::BoutonConseilClick);
    if (!settings_.Guide)
        connect(new QShortcut(QKeySequence(Qt::Key_R), this), &QShortcut::activated, this,
                &TForm1::BoutonPourquoiClick);
    // textEdited fires only on typing, not on setText, so the upper-casing below does not call
    // this handler again. The cursor is put back because setText moves it to the end.
    connect(Edit10, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The name is written in capitals, whatever is typed.
        const int cursor = Edit10->cursorPosition();
        Edit10->setText(text.toUpper());
        Edit10->setCursorPosition(cursor);
    });
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BoutonStats, &QPushButton::clicked, this, &TForm1::BoutonStatsClick);
    connect(ImageTapis, &TImage::Pressed, this, &TForm1::ImageTapisMouseDown);
    // Only rows 1 to 8 take clicks here; the other images in the array are not wired to
    // ImageClick.
    for (int row = 1; row <= 8; ++row)
        connect(Image[row], &TImage::Clicked, this, [this, row] { ImageClick(row); });
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // The hand keys are created with new and are not a child widget; the destructor deletes them
    // explicitly.
    handKeys_ =
        new THandKeys(*this, engine(), Image, *inputGate_, News(), [this](int row) { ImageClick(row); });
    AddPanelKeys({Panel1, BoutonA, BoutonQ, Button2, Button1, BitBtn2, BitBtn3});
}

// ---------------------------------------------------------------------------------------------
// Handlers

bool TForm1::event(QEvent* event) {
    // The table shows first; its start-up, the card pictures and the sounds come right after.
    if (event->type() == QEvent::Paint && !firstPaintDone_) {
        // The flag is set before the deferred start-up is queued, so later paints never queue it a
        // second time.
        firstPaintDone_ = true;
        // singleShot(0) runs after this paint has been handled, so the table is drawn before the
        // card sheets and the engine start-up take their time.
        QTimer::singleShot(0, this, [this] {
            // The sheets are prepared at device-pixel size; for example, a 71 by 96 card image on
            // a screen with a ratio of 2 gets 142 by 192 pictures.
            handSheets_.Prepare((QSizeF(Image[1]->size()) * devicePixelRatioF()).toSize(),
                                devicePixelRatioF());
            RunEngine([this] { FormActivate(); });
        });
    }
    return QWidget::event(event);
}

void TForm1::FormActivate() {
    // The event handler can only reach this once, but the guard makes sure that a second call
    // never resets the state values.
    if (startedUp_) return;
    startedUp_ = true;
    quorvane::GameState& state = engine().State;
    quorvane::SetStartValues(state);
    state.StartFolder = DataFolder().toStdString();
    // With a guide, the lesson takes over the start: there is no start sound, no resume and no
    // options panel.
    if (settings_.Guide) {
        settings_.Guide->TableOpened();
        return;
    }
    // Sound is switched on only when a wave output exists; otherwise SoundOn keeps the value
    // SetStartValues gave it, and a box says so.
    if (WaveOutputCount() > 0) {
        sounds_.Play(QStringLiteral("sonoui.wav"));
        state.SoundOn = 1;
    } else {
        Box(QObject::tr("Désolé!...Vous n'avez pas de carte sonore.!"), BoxSpot::Table);
    }
    // When the last match is taken up, the options panel stays hidden and the resumed game goes on
    // from where it was.
    if (session_->TakeUpLastRun()) return;
    if (const std::optional<int> points = session_->FirstMatchPoints())
        Edit11->setText(QString::number(*points));
    FitOptionsPanelFonts();
    Panel1->show();
    Panel1->raise();
    Edit10->setFocus(); // the keys start with the player's name; Enter then starts the match
}

void TForm1::MatchResuming() {
    ShowOpponentsHands();
    Panel1->hide();
}

void TForm1::ShowOpponentsHands() {
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
        ShowSpriteCell(seat, 3);
}

void TForm1::BoutonStatsClick() {
    RunEngine([this] {
        // An empty name box shows the player as "Vous" in the statistics.
        const QString name = Edit10->text().isEmpty() ? QObject::tr("Vous") : Edit10->text();
        QStringList names{name};
        for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
            names << QString::fromStdString(quorvane::ComputerName(seat));
        TStatistics window(this, names, session_->PlayedVariant());
        // show reads the record for whichever variant the window currently shows. It captures the
        // window by reference, which stays valid because the window lives until RunModal returns.
        const auto show = [this, &window] { window.Show(session_->Record(window.ShownVariant())); };
        show();
        connect(&window, &TStatistics::VariantChanged, this, show);
        // The reset runs as a step of its own under RunEngine, with a centred confirmation box;
        // any answer other than AnswerYes leaves the record untouched.
        connect(&window, &TStatistics::ResetAsked, this, [this, &window, show] {
            RunEngine([this, &window, show] {
                if (Question(QObject::tr("Remettre les statistiques à zéro ?"), BoxSpot::Centre) !=
                    quorvane::AnswerYes)
                    return;
                session_->ResetRecord(window.ShownVariant());
                show();
            });
        });
        RunModal(window);
    });
}

void TForm1::ShowMatchOptions() {
    const quorvane::GameState& state = engine().State;
    Edit10->setText(QString::fromStdString(state.PlayerName));
    CheckBox1->setChecked(state.SoundOn == 1);
    CheckBox2->setChecked(state.AnimationOn == 1);
    ShowSoundCaption();
    ShowAnimationCaption();
    for (QLineEdit* edit : {Edit1, Edit11}) {
        // The blocker keeps setText from reaching Edit1Change or Edit11Change, so showing the
        // saved points does not write them back or call OptionsChanged.
        const QSignalBlocker quiet(edit);
        edit->setText(QString::number(state.TargetPoints));
        // Records the shown text as the accepted value, which RefusePoints puts back and
        // PointsEditingFinished compares against.
        acceptedPoints_[edit] = edit->text();
    }
    // A match taken up at the player's card: its status line says so again, as the turn sign does
    // (the texts played again from the journal end on the others' play).
    if (engine().WaitsForHuman()) ET[14]->setText(QObject::tr("À VOUS DE JOUER"));
}

void TForm1::ShowSoundCaption() {
    SetCaption(BitBtn2,
               engine().State.SoundOn == 1 ? QObject::tr("  Oter le Son") : QObject::tr("Mettre le Son"));
}

void TForm1::ShowAnimationCaption() {
    SetCaption(BitBtn3, engine().State.AnimationOn == 1 ? QObject::tr("Oter l' Animation")
                                                        : QObject::tr("Mettre Animation"));
}

// The animation switched on or off: its button says what a click does next, the status line
// what it is now (nothing to answer, so no box stops the game).
void TForm1::TellAnimation() {
    ShowAnimationCaption();
    const QString words = engine().State.AnimationOn == 1 ? QObject::tr("Animation activée.")
                                                          : QObject::tr("Animation innactive.");
    ET[14]->setText(words);
    News().Voices->Announcer->Say(words);
}

void TForm1::BoutonAClick() {
    RunEngine([this] {
        quorvane::GameState& state = engine().State;
        ShowOpponentsHands();
        // The options panel is read into the state only here, when the match starts. The
        // checkboxes decide SoundOn and AnimationOn whatever they held before.
        state.PlayerName = Edit10->text().toStdString();
        state.SoundOn = CheckBox1->isChecked() ? 1 : 0;
        state.AnimationOn = CheckBox2->isChecked() ? 1 : 0;
        TellAnimation();
        Panel1->hide();
        setFocus(); // the keys now play the hand
        session_->StartMatch();
    });
}

void TForm1::BoutonQClick() {
    close();
}

void TForm1::SetCaption(QPushButton* button, const QString& caption) {
    button->setText(caption);
    FitFont(button);
}

void TForm1::Edit11Change() {
    // While a refusal is shown, the text is being put back and the box takes focus; this guard
    // keeps those events from starting a second check.
    if (refusingPoints_) return;
    RunEngine([this] {
        // Copying a valid value into Edit1 fires Edit1Change, which takes the same points a second
        // time through its own handler.
        if (TakePoints(Edit11, false)) Edit1->setText(Edit11->text());
    });
}

void TForm1::Edit1Change() {
    if (refusingPoints_) return;
    RunEngine([this] { TakePoints(Edit1, false); });
}

void TForm1::PointsEditingFinished(QLineEdit* edit) {
    // Leaving a box whose text is still the accepted value shows nothing, so tabbing through the
    // panel raises no refusal.
    if (refusingPoints_ || edit->text() == acceptedPoints_.value(edit)) return;
    RunEngine([this, edit] { TakePoints(edit, true); });
}

// Traced cases: "3" while typing is a number below the minimum but all digits, so it returns false
// without a refusal. "3a" fails toInt and is refused at once. "3" when editing finishes is
// refused. " 500 " is trimmed and, if it lies within the range, accepted.
bool TForm1::TakePoints(QLineEdit* edit, bool typingDone) {
    const QString text = edit->text().trimmed();
    bool number = false;
    const int points = text.toInt(&number);
    if (number && points >= quorvane::MinTargetPoints && points <= quorvane::MaxTargetPoints) {
        engine().State.TargetPoints = points;
        // The untrimmed text is stored, so it matches what the box shows when
        // PointsEditingFinished compares them.
        acceptedPoints_[edit] = edit->text();
        session_->OptionsChanged();
        return true;
    }
    // Digits may still become a number of points while the player types; anything else cannot.
    if (typingDone || !AllDigits(text)) RefusePoints(edit);
    return false;
}

void TForm1::RefusePoints(QLineEdit* edit) {
    // The flag stays set for the whole box, and the blocker restores the last accepted text
    // without running the change handlers again.
    refusingPoints_ = true;
    {
        const QSignalBlocker quiet(edit);
        edit->setText(acceptedPoints_.value(edit));
    }
    // When the table closes during the box, Box throws TableClosed; the flag is cleared before
    // rethrowing so that it is not left set.
    try {
        Box(PointsRefusal(), BoxSpot::Table);
    } catch (...) {
        refusingPoints_ = false;
        throw;
    }
    refusingPoints_ = false;
}

void TForm1::Button3Click() {
    RunEngine([this] {
        QFileDialog dialog(this, QObject::tr("Charger une image de fond"));
        dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The game's own chooser, in French like the rest of the table, on any desktop.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters({PictureFilter(), QObject::tr("Tous les fichiers (*)")});
        // A rejected dialog, or an accepted one with no file selected, leaves the cloth as it is.
        if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        LoadBackground(dialog.selectedFiles().constFirst());
    });
}

void TForm1::LoadBackground(const QString& fileName) {
    QImageReader reader(fileName);
    // With auto-transform on, the reader applies the orientation stored in the image file, so
    // turned photos show upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    // On a read failure the old cloth stays and ownCloth_ is not touched.
    if (picture.isNull()) {
        Box(QObject::tr("Impossible de lire cette image : ") + QDir::toNativeSeparators(fileName),
            BoxSpot::Table);
        return;
    }
    ownCloth_ = false;
    ImageTapis->SetPicture(picture, TImage::Fit::Stretch);
}

void TForm1::Button2Click() {
    RunEngine([this] {
        const QString help =
            QDir(QString::fromStdString(engine().State.StartFolder)).filePath(HelpPageFile());
        // The help window is created on first use and then reused for every later request.
        if (!help_) help_ = new THelpWindow(this);
        if (!help_->ShowPage(help))
            Box(QObject::tr("Impossible de lancer InternetExplorer."), BoxSpot::Table);
    });
}

void TForm1::Button1Click() {
    RunEngine([this] {
        // The answer is kept in the engine state as DialogAnswer, and the window closes only on
        // AnswerYes.
        engine().State.DialogAnswer =
            Question(QObject::tr("Etes-vous sur de vouloir quitter?"), BoxSpot::Table);
        if (engine().State.DialogAnswer == quorvane::AnswerYes) close();
    });
}

void TForm1::BitBtn2Click() {
    RunEngine([this] {
        quorvane::GameState& state = engine().State;
        // Any value other than 1 is treated as off, so the toggle always ends on 0 or 1.
        state.SoundOn = state.SoundOn == 1 ? 0 : 1;
        session_->OptionsChanged();
        ShowSoundCaption();
        Box(state.SoundOn == 1 ? QObject::tr("Le son est actif.") : QObject::tr("Le son est innactif."),
            BoxSpot::Table);
    });
}

void TForm1::BitBtn3Click() {
    RunEngine([this] {
        quorvane::GameState& state = engine().State;
        state.AnimationOn = state.AnimationOn == 1 ? 0 : 1;
        session_->OptionsChanged();
        TellAnimation();
    });
}

void TForm1::ImageTapisMouseDown() {
    // Pressing on the cloth starts a move of the window by the window system. windowHandle() can
    // be null before the window exists natively, and then the press does nothing.
    if (QWindow* window = windowHandle()) window->startSystemMove();
}

void TForm1::ImageClick(int row) {
    // In a lesson the guide filters clicks before the engine sees them, so a refused card never
    // starts a step.
    if (settings_.Guide && !settings_.Guide->TakesCard(row)) return;
    RunEngine([this, row] {
        // A click the session accepts clears the advice panel, since the advice it showed was for
        // the previous position.
        if (session_->ClickCard(row)) PanelConseil->ShowAdvice(QString());
    });
}

void TForm1::BoutonConseilClick() {
    RunEngine([this] { PanelConseil->ShowAdvice(session_->CardAdvice()); });
}

void TForm1::BoutonPourquoiClick() {
    RunEngine([this] { PanelConseil->ShowAdvice(session_->CardReasons()); });
}

void TForm1::ConnectBidAdvice(TBidAdvice* advice) {
    AnswerAdvice(advice, &TBidAdvice::AdviceAsked, advice->BoutonConseil,
                 [this, advice] { advice->ShowAdvice(session_->BidAdvice()); });
    AnswerAdvice(advice, &TBidAdvice::ReasonsAsked, advice->BoutonPourquoi,
                 [this, advice] { advice->ShowAdvice(session_->BidReasons()); });
}

void TForm1::ConnectCallAdvice(TCallWindow& window) {
    AnswerAdvice(window.Advice, &TBidAdvice::AdviceAsked, window.Advice->BoutonConseil,
                 [this, &window] { window.ShowAdvice(session_->CallAdvice()); });
    AnswerAdvice(window.Advice, &TBidAdvice::ReasonsAsked, window.Advice->BoutonPourquoi,
                 [this, &window] { window.Advice->ShowAdvice(session_->CallReasons()); });
}

void TForm1::AnswerAdvice(TBidAdvice* advice, void (TBidAdvice::*asked)(), QPushButton* button,
                          const std::function<void()>& show) {
    // show is copied into this connection; the inner lambda refers to that copy, which is fine
    // because RunEngine runs the step before returning.
    connect(advice, asked, this, [this, button, show] {
        RunEngine([button, &show] {
            // One search at a time: the window keeps its other buttons meanwhile.
            button->setEnabled(false);
            show();
            button->setEnabled(true);
        });
    });
}

void TForm1::BoutonNiveauxClick() {
    RunEngine([this] {
        TLevelsDialog dialog(this, engine().Levels());
        // The chosen levels reach the session only when the dialog is accepted.
        if (RunModal(dialog) == QDialog::Accepted) session_->ChooseLevels(dialog.Levels());
    });
}

void TForm1::BoutonReseauClick() {
    // The lobby is opened outside RunEngine, so it also opens while the table is closing.
    TNetLobby::OpenOver(this, cards_);
}

void TForm1::BoutonVarianteClick() {
    RunEngine([this] {
        const bool underWay = session_->MatchUnderWay();
        TVariantDialog dialog(this, engine().NextVariant(), session_->NextTargetPoints(), underWay);
        // A refusal inside the variant dialog runs as its own engine step, with the same words as
        // the options panel but centred.
        connect(&dialog, &TVariantDialog::PointsRefused, this,
                [this] { RunEngine([this] { Box(PointsRefusal(), BoxSpot::Centre); }); });
        if (RunModal(dialog) != QDialog::Accepted) return;
        // When the dialog gives no points, the current target points are kept.
        const int points = dialog.ChosenPoints().value_or(engine().State.TargetPoints);
        session_->ChooseVariant(dialog.Variant(), points);
        // Before the first match the points go into the options panel, as if typed there.
        if (!underWay) Edit11->setText(QString::number(points));
    });
}

void TForm1::BoutonAffichageClick() {
    RunEngine([this] {
        TDisplayDialog dialog(this, CurrentDisplay(), session_->Settings().Language());
        if (RunModal(dialog) != QDialog::Accepted) return;
        // Without RememberSize, the display is changed for this run only and the settings are left
        // as they were.
        if (settings_.RememberSize) {
            session_->Settings().SetDisplay(dialog.Display());
            session_->Settings().SetLanguage(dialog.Language());
        }
        ShowDisplay(dialog.Display());
    });
}

void TForm1::Timer1Timer() {
    // Each tick is a full engine step, so once closing_ is set, RunEngine drops the ticks that are
    // still queued.
    RunEngine([this] { engine().Timer1Timer(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // From now on every wait of the engine ends at once with TableClosed, and nothing new starts.
    closing_ = true;
    Timer1->stop();
    if (help_) help_->close();
    // QPointer turns null when a dialog has already been destroyed, so only live dialogs are
    // ended.
    for (const QPointer<QDialog>& dialog : openDialogs_)
        if (dialog) dialog->done(QDialog::Rejected);
    emit Closing();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Steps of the game

void TForm1::RunStep(const std::function<void()>& step) {
    RunEngine(step);
}

template <class Step> void TForm1::RunEngine(Step&& step) {
    // Once the table is closing, no step is started.
    if (closing_) return;
    try {
        step();
        // Sync and Refresh are skipped whenever the step throws, so the table and the keys show
        // the last completed step.
        session_->Sync();
        handKeys_->Refresh();
    } catch (const quorvane::TableClosed&) {
        // The table closed during a wait: the game stops where it was.
    } catch (const std::exception& error) {
        // An error raised while closing is dropped, since the window is going away anyway.
        if (closing_) return;
        TBox box(this, ApplicationTitle(), QObject::tr("Erreur : ") + QString::fromLocal8Bit(error.what()),
                 false);
        box.setIcon(QMessageBox::Critical);
        // exec makes this box truly modal, unlike RunModal; the window is then closed.
        box.exec();
        close();
    }
}

// ---------------------------------------------------------------------------------------------
// The table as the engine sees it

void TForm1::MapTextControls() {
    // ET[1] to ET[22] go to the same indices in texts_. The other labels go at their TextId's
    // integer value, which TextControl uses to read them back.
    for (int number = 1; number <= 22; ++number)
        texts_[number] = ET[number];
    const std::pair<quorvane::TextId, QLabel*> others[] = {{quorvane::TextId::Label4, Label4},
                                                           {quorvane::TextId::Label5, Label5},
                                                           {quorvane::TextId::Label6, Label6},
                                                           {quorvane::TextId::Label7, Label7},
                                                           {quorvane::TextId::Meilleur, Meilleur}};
    for (const auto& [id, label] : others)
        texts_[static_cast<int>(id)] = label;
}

QLabel* TForm1::TextControl(quorvane::TextId control) const {
    return texts_[static_cast<int>(control)];
}

TImage* TForm1::PictureControl(quorvane::ImageId image) const {
    return Image[static_cast<int>(image)];
}

void TForm1::SetText(quorvane::TextId control, const quorvane::TableText& text) {
    QLabel* label = TextControl(control);
    label->setText(language::EngineText(text));
    FitFont(label);
}

std::string_view TForm1::NameBoxText() {
    // The text is kept in a member, so the returned view stays valid until the next call.
    nameBoxText_ = Edit10->text().toStdString();
    return nameBoxText_;
}

void TForm1::ShowCard(quorvane::ImageId image, int picture) {
    PictureControl(image)->ShowCard(picture);
}

void TForm1::ClearPicture(quorvane::ImageId image) {
    TImage* picture = PictureControl(image);
    picture->Clear();
    News().PictureCleared(picture);
}

void TForm1::ShowSpriteCell(int seat, int cell) {
    // Only seats 2 to 4 have a bank. For example, seat 3 takes its cell from banks[1], ILH, and
    // shows it in Image[15]; spriteCells_ remembers the cell for the seat.
    TBankImg* banks[] = {ILG, ILH, ILD};
    spriteCells_[seat] = cell;
    Image[12 + seat]->SetPicture(banks[seat - 2]->GetCell(cell));
}

void TForm1::MovePicture(quorvane::ImageId image, int left, int top) {
    TImage* picture = PictureControl(image);
    // The picture keeps the size it has in its design placement; only its top-left corner moves.
    Place(picture, QRect(QPoint(left, top), placements_.value(picture).Design.size()));
}

void TForm1::SetAnimationTimer(bool on) {
    // Once the table is closing, the timer is only ever stopped, so the animation cannot restart a
    // step.
    if (on && !closing_)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm1::PlaySound(const std::string& fileName) {
    sounds_.Play(QString::fromStdString(fileName));
}

void TForm1::EndProgram() {
    // The engine is still on its way out: the window closes once it has returned.
    QTimer::singleShot(0, this, [this] { close(); });
}
