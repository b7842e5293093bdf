#include "Unit1.h"

#include "CardPictures.h"
#include "Drawing.h"
#include "HelpWindow.h"
#include "InputGate.h"
#include "KeyboardPlay.h"
#include "LevelsDialog.h"
#include "SpeechBacking.h"
#include "Statistics.h"
#include "Unit2.h"
#include "Unit3.h"

#include "Cards.h"
#include "TableLayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QThreadPool>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <thread>
#include <utility>

using quorvane::BoxSpot;

namespace {

constexpr int MinPoints = quorvane::MinTargetPoints;
constexpr int MaxPoints = quorvane::MaxTargetPoints;
constexpr int PointsStep = 100;
constexpr int PauseMilliseconds = 400;
constexpr int AnimationTick = 16; // milliseconds between two steps of a flying card
constexpr int TypingPause = 1500; // milliseconds without typing after which typed points are judged

const QColor Lime(0x00, 0xff, 0x00);
const QColor LightCyan(0x80, 0xff, 0xff);
const QColor Aqua(0x00, 0xff, 0xff);
const QColor Slate(0x26, 0x42, 0x50);
const QColor SlateLight(0x52, 0x68, 0x76);
const QColor Silver(0xc0, 0xc0, 0xc0);
const QColor Orange(0xff, 0x80, 0x00);
const QColor DarkGrey(0x4a, 0x4a, 0x4a); // a grey that reads on the light panel

QString ComicFont() {
    return QStringLiteral("Comic Neue");
}
QString DesktopSans() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QPoint DesignPoint(quorvane::TablePoint point) {
    return {point.Left, point.Top};
}
QSize DesignSize(quorvane::TableSize size) {
    return {size.Width, size.Height};
}

void Paint(QWidget* control, const QColor& text, const QColor& ground) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (ground.isValid()) {
        palette.setColor(QPalette::Window, ground);
        palette.setColor(QPalette::Base, ground);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

bool AllDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The picture files the table can show, for the picture dialog.
QString PictureFilter() {
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char* format : {"bmp", "ico", "jpg", "jpeg", "gif", "png", "wmf", "emf"})
        if (readable.contains(format)) patterns << QStringLiteral("*.") + QLatin1String(format);
    return QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

// The table cloth from the disk cache; drawn, and kept there, when it is not in it. Its grain
// takes a while to draw and is the same at every start of the same program. The table waits for
// the cloth, not for its writing: that is left to another worker.
QImage CachedTableCloth() {
    const TPictureCache cache(TPictureCache::GameFolder(), QCoreApplication::applicationFilePath());
    const QString name = QStringLiteral("cloth");
    QImage cloth = cache.Read(name);
    if (cloth.isNull()) {
        cloth = DrawTableCloth(TableDesignSize);
        QThreadPool::globalInstance()->start([cache, name, cloth] { cache.Write(name, cloth); });
    }
    return cloth;
}

QString HandSheetName(int seat) {
    return QStringLiteral("hands%1").arg(seat);
}

// The hand sheet of seat 2..4 from the disk cache; drawn, and kept there, when it is not in it.
QImage CachedHandSheet(const TCardPictures& cards, int seat) {
    QImage sheet = cards.DiskCache().Read(HandSheetName(seat));
    if (sheet.isNull()) {
        // The hands are drawn from a larger back, so that they stay sharp once turned and shrunk.
        sheet = DrawHandSheet(seat, cards.Picture(quorvane::CardBack, TCardPictures::DesignSize * 2));
        cards.DiskCache().Write(HandSheetName(seat), sheet);
    }
    return sheet;
}

} // namespace

qreal TableScaleFor(QSize available) {
    return std::min({1.0, available.width() / qreal(TableDesignSize.width()),
                     available.height() / qreal(TableDesignSize.height())});
}

QString ApplicationTitle() {
    return QStringLiteral("Quorvane");
}

QString StateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QStringLiteral("quorvane"));
}

TForm1::TForm1(quorvane::RandomSource& random, const TCardPictures& cards, TableSettings settings)
    : cards_(cards), settings_(settings), journal_(*this, random), engine_(journal_, journal_),
      inputGate_(new TInputGate(this)) {
    engine_.SetLevels(LoadSeatLevels(), quorvane::ExpertSettings{});
    // The cloth is read (or drawn) beside the building of the controls.
    QFuture<QImage> cloth = QtConcurrent::run(CachedTableCloth);
    journal_.Watch(engine_);
    if (!settings_.SaveFolder.isEmpty()) {
        journalFile_ = std::make_unique<quorvane::JournalFile>(
            QDir(settings_.SaveFolder).filePath(QStringLiteral("partie-en-cours.journal")).toStdString());
        journal_.SetSink(journalFile_.get());
    }
    tally_.MatchOver = [this](const quorvane::PlayerRecord& match) { AddMatchToRecord(match); };
    LoadRecord();
    BuildTable();
    BuildSeatPanels();
    BuildInfoPanel();
    BuildToolPanel();
    BuildOptionsPanel();
    BuildBanks();
    MapTextControls();
    news_ = new TTableNews(this, engine_.State, Image, cards_,
                           [this](QWidget* display, QRect design, int fontPixels) {
                               Place(display, design);
                               if (fontPixels > 0) SetFontPixels(display, DesktopSans(), fontPixels, false);
                           });
    // The record counts the match from the events the table's displays follow.
    tally_.Next = news_;
    engine_.SetEvents(&tally_);
    ConnectHandlers();
    ImageTapis->SetPicture(cloth.result(), TImage::Fit::Stretch);
    BuildWindowControls();
    FitToScreen();
}

TForm1::~TForm1() {
    Timer1->stop();
    picturesCached_.waitForFinished();
}

// ---------------------------------------------------------------------------------------------
// Building the table

QLabel* TForm1::NewLabel(QWidget* parent, const QString& name, const QString& text, QRect design) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    Place(label, design);
    SetFontPixels(label, DesktopSans(), 11, false);
    return label;
}

QPushButton* TForm1::NewButton(QWidget* parent, const QString& name, const QString& text, QRect design) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    Place(button, design);
    SetFontPixels(button, DesktopSans(), 11, false);
    return button;
}

QFrame* TForm1::NewPanel(QWidget* parent, const QString& name, QRect design) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    Place(panel, design);
    return panel;
}

QLineEdit* TForm1::NewPointsEdit(QWidget* parent, const QString& name, QRect design) {
    auto* edit = new QLineEdit(QString::number(quorvane::StartTargetPoints), parent);
    edit->setObjectName(name);
    edit->setToolTip(QStringLiteral("Clic sur les flêches pour + ou -"));
    Place(edit, design);
    SetFontPixels(edit, DesktopSans(), 11, false);
    acceptedPoints_[edit] = edit->text();
    return edit;
}

void TForm1::BuildTable() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("    BELOTE"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The window paints every pixel itself (the cloth and the black bars, see paintEvent): no
    // ground of the palette is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    ImageTapis = new TImage(this, &cards_);
    ImageTapis->setObjectName(QStringLiteral("ImageTapis"));
    Place(ImageTapis, QRect(QPoint(0, 0), TableDesignSize));

    // Image1..Image8 the human's hand, Image9..Image12 the centre, Image13 the trump, Image14..Image16
    // the hands of seats 2..4.
    QRect designs[17];
    for (int row = 1; row <= 8; ++row)
        designs[row] = QRect(DesignPoint(quorvane::HandFan[row]), DesignSize(quorvane::CardSize));
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        designs[8 + seat] = QRect(DesignPoint(quorvane::CentrePlace[seat]), DesignSize(quorvane::CardSize));
    designs[13] = QRect(DesignPoint(quorvane::TrumpPlace), DesignSize(quorvane::CardSize));
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
        designs[12 + seat] = QRect(DesignPoint(quorvane::OpponentHandPlace[seat]),
                                   DesignSize(quorvane::OpponentHandSize[seat]));
    for (int index = 1; index <= 16; ++index) {
        TImage* image = Image[index] = new TImage(this, &cards_);
        image->setObjectName(QStringLiteral("Image%1").arg(index));
        Place(image, designs[index]);
    }
    for (int row = 1; row <= 8; ++row)
        Image[row]->setCursor(Qt::DragMoveCursor);
    Image[9]->setCursor(Qt::ForbiddenCursor);
    Image[13]->setToolTip(QStringLiteral("ATOUT"));
    for (int index = 14; index <= 16; ++index)
        Image[index]->SetTransparent(true);

    struct Speech {
        QLabel** Control;
        const char* Name;
        QRect Design;
        QColor Colour;
    };
    const Speech speeches[] = {{&Label4, "Label4", {584, 566, 102, 27}, Lime},
                               {&Label5, "Label5", {456, 400, 102, 27}, LightCyan},
                               {&Label6, "Label6", {584, 248, 102, 27}, LightCyan},
                               {&Label7, "Label7", {706, 400, 102, 27}, LightCyan},
                               {&Meilleur, "Meilleur", {243, 206, 151, 69}, Aqua}};
    for (const Speech& speech : speeches) {
        QLabel* label = *speech.Control =
            NewLabel(this, QLatin1String(speech.Name), QString(), speech.Design);
        SetFontPixels(label, ComicFont(), 19, true);
        Paint(label, speech.Colour, QColor());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        GiveReadableBacking(label);
    }
    Meilleur->setWordWrap(true);

    PanelConseil = new TAdvicePanel(this);
    Place(PanelConseil, QRect(950, 790, 310, 86));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(static_cast<int>(std::lround(AnimationTick * settings_.WaitScale)));
}

void TForm1::BuildSeatPanels() {
    struct SeatPanel {
        QFrame** Control;
        const char* Name;
        QPoint Place;
        int Lines[4]; // ET numbers: score, declarations, card value, hand total
    };
    const SeatPanel panels[] = {{&Panel5, "Panel5", {522, 786}, {10, 4, 15, 19}},
                                {&Panel3, "Panel3", {1, 460}, {11, 5, 16, 20}},
                                {&Panel2, "Panel2", {522, 1}, {12, 6, 17, 21}},
                                {&Panel4, "Panel4", {1034, 460}, {13, 7, 18, 22}}};
    const int tops[4] = {0, 17, 52, 69};
    const int heights[4] = {17, 35, 17, 17};
    for (const SeatPanel& seat : panels) {
        QFrame* panel = *seat.Control =
            NewPanel(this, QLatin1String(seat.Name), QRect(seat.Place, QSize(227, 86)));
        for (int line = 0; line < 4; ++line) {
            const int number = seat.Lines[line];
            ET[number] = NewLabel(panel, QStringLiteral("ET%1").arg(number), QString(),
                                  QRect(0, tops[line], 227, heights[line]));
        }
        ET[seat.Lines[0]]->setAlignment(Qt::AlignCenter);
        Paint(ET[seat.Lines[0]], Lime, Qt::black);
        ET[seat.Lines[1]]->setWordWrap(true);
        ET[seat.Lines[1]]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ET[seat.Lines[1]]->setText(QStringLiteral(" ANNONCES"));
        Paint(ET[seat.Lines[1]], Qt::white, Slate);
        Paint(ET[seat.Lines[2]], Qt::white, SlateLight);
        Paint(ET[seat.Lines[3]], Qt::black, Silver);
    }
}

void TForm1::BuildInfoPanel() {
    Panel6 = NewPanel(this, QStringLiteral("Panel6"), QRect(2, 768, 226, 109));
    Paint(Panel6, Qt::black, Slate);
    const int lines[6] = {14, 8, 9, 3, 2, 1}; // top to bottom
    for (int index = 0; index < 6; ++index) {
        const int number = lines[index];
        QLabel* text = ET[number] = NewLabel(Panel6, QStringLiteral("ET%1").arg(number), QString(),
                                             QRect(0, 1 + 18 * index, 225, 17));
        text->setAlignment(Qt::AlignCenter);
        Paint(text, index % 2 == 0 ? Silver : Aqua, index % 2 == 0 ? Slate : SlateLight);
    }
}

void TForm1::BuildToolPanel() {
    Panel7 = NewPanel(this, QStringLiteral("Panel7"), QRect(1033, 1, 230, 110));
    StaticText4 = NewLabel(Panel7, QStringLiteral("StaticText4"), QString(), QRect(2, 2, 226, 63));
    StaticText4->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Button4 =
        NewButton(Panel7, QStringLiteral("Button4"), QStringLiteral("Remise à zéro"), QRect(4, 4, 88, 29));
    Button2 = NewButton(Panel7, QStringLiteral("Button2"), QStringLiteral("  Aide"), QRect(91, 4, 65, 29));
    Button2->setToolTip(QStringLiteral("Un minimum d'aide"));
    Button1 = NewButton(Panel7, QStringLiteral("Button1"), QStringLiteral("Quitter"), QRect(155, 4, 71, 29));
    Button1->setToolTip(QStringLiteral("Tirer sa révérence"));
    BitBtn3 = NewButton(Panel7, QStringLiteral("BitBtn3"), QStringLiteral("Mettre Animation"),
                        QRect(4, 33, 127, 28));
    BitBtn2 =
        NewButton(Panel7, QStringLiteral("BitBtn2"), QStringLiteral("Oter le Son"), QRect(130, 33, 96, 28));
    BitBtn2->setToolTip(QStringLiteral("Mettre ou retirer le son"));
    for (QPushButton* button : {Button2, Button1, BitBtn2})
        button->setCursor(Qt::PointingHandCursor);
    Button2->setIcon(GlyphIcon(Glyph::Help));
    Button1->setIcon(GlyphIcon(Glyph::Quit));
    BitBtn3->setIcon(GlyphIcon(Glyph::Animation));
    BitBtn2->setIcon(GlyphIcon(Glyph::Sound));
    // "Remise à zéro" keeps its button's whole width for its words, to stay readable.
    for (QPushButton* button : {Button2, Button1, BitBtn3, BitBtn2})
        button->setIconSize(QSize(12, 12));

    StaticText1 = NewLabel(Panel7, QStringLiteral("StaticText1"),
                           QStringLiteral("  Points pour cette partie ="), QRect(3, 67, 225, 20));
    Edit1 = NewPointsEdit(Panel7, QStringLiteral("Edit1"), QRect(168, 68, 39, 18));
    Edit1->setFrame(false);
    Paint(Edit1, Lime, Slate);
    HB = new TUpDown(Panel7, Edit1, MinPoints, MaxPoints, PointsStep, quorvane::StartTargetPoints);
    HB->setObjectName(QStringLiteral("HB"));
    HB->setToolTip(QStringLiteral("Augmente ou diminue les points"));
    Place(HB, QRect(207, 68, 16, 18));
    BoutonStats = NewButton(this, QStringLiteral("BoutonStats"), QStringLiteral("Statistiques"),
                            QRect(1141, 206, 120, 26));
    BoutonStats->setToolTip(QStringLiteral("Vos parties gagnées, vos contrats, vos capots"));
    StaticText2 =
        NewLabel(Panel7, QStringLiteral("StaticText2"),
                 QStringLiteral("  Cliquer sur les flêches pour + ou -   Î"), QRect(3, 89, 224, 18));
}

void TForm1::BuildOptionsPanel() {
    Panel1 = NewPanel(this, QStringLiteral("Panel1"), QRect(465, 306, 328, 221));
    Panel1->hide();

    const QString optional = QStringLiteral("FACULTATIF! mais si vous le désirez:");
    Label10 = NewLabel(Panel1, QStringLiteral("Label10"), optional, QRect(16, 5, 302, 20));
    Label2 = NewLabel(Panel1, QStringLiteral("Label2"), optional, QRect(14, 3, 302, 20));
    for (QLabel* label : {Label10, Label2})
        SetFontPixels(label, DesktopSans(), 16, true);
    Paint(Label10, Qt::black, QColor());
    Paint(Label2, Qt::white, QColor());

    Label11 = NewLabel(Panel1, QStringLiteral("Label11"),
                       QStringLiteral("Vous pouvez changer: Son, Fond, Animation."), QRect(42, 29, 280, 16));
    SetFontPixels(Label11, DesktopSans(), 11, true);
    Paint(Label11, DarkGrey, QColor());

    Edit10 = new QLineEdit(QStringLiteral("M° BRUN"), Panel1);
    Edit10->setObjectName(QStringLiteral("Edit10"));
    Place(Edit10, QRect(16, 48, 113, 22));
    SetFontPixels(Edit10, DesktopSans(), 16, true);
    Paint(Edit10, Qt::blue, QColor());
    Label3 = NewLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("Entrez votre nom 8 lettres max"),
                      QRect(136, 54, 186, 16));
    Paint(Label3, Qt::blue, QColor());

    CheckBox1 = new QCheckBox(QStringLiteral("Cochez cette case si vous désirez avoir le Son"), Panel1);
    CheckBox2 = new QCheckBox(QStringLiteral("Cochez cette case si vous désirez l' Animation"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Place(CheckBox1, QRect(16, 78, 303, 17));
    Place(CheckBox2, QRect(16, 104, 303, 17));
    for (QCheckBox* box : {CheckBox1, CheckBox2}) {
        box->setChecked(true);
        SetFontPixels(box, DesktopSans(), 11, false);
    }

    Label12 = NewLabel(Panel1, QStringLiteral("Label12"),
                       QStringLiteral("Entrez un nombre de Points pour la partie"), QRect(16, 130, 240, 16));
    Paint(Label12, Orange, QColor());
    Edit11 = NewPointsEdit(Panel1, QStringLiteral("Edit11"), QRect(258, 125, 47, 24));
    UpDown1 = new TUpDown(Panel1, Edit11, MinPoints, MaxPoints, PointsStep, quorvane::StartTargetPoints);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setToolTip(QStringLiteral("Augmente ou diminue les points"));
    Place(UpDown1, QRect(305, 125, 16, 24));

    Button3 =
        NewButton(Panel1, QStringLiteral("Button3"),
                  QStringLiteral("Charger 1 image de fond 1280x800 de préférence"), QRect(16, 153, 305, 25));
    Button3->setToolTip(QStringLiteral("Choisir un motif ou le transparent"));
    BoutonA =
        NewButton(Panel1, QStringLiteral("BoutonA"), QStringLiteral("D'accord"), QRect(16, 184, 153, 25));
    BoutonQ =
        NewButton(Panel1, QStringLiteral("BoutonQ"), QStringLiteral("Quitter"), QRect(168, 184, 153, 25));
}

void TForm1::BuildBanks() {
    TBankImg** banks[] = {&ILG, &ILH, &ILD};
    const char* names[] = {"ILG", "ILH", "ILD"};
    for (int seat = 2; seat <= 4; ++seat) {
        TBankImg* bank = *banks[seat - 2] = new TBankImg(this);
        bank->setObjectName(QLatin1String(names[seat - 2]));
        bank->SetRows(1);
        bank->SetCols(9);
        bank->SetSheetSource([this, seat] { return HandSheet(seat, 1); });
    }
}

void TForm1::PrepareCardPictures() {
    if (picturesCached_.isValid()) return;
    const qreal ratio = devicePixelRatioF();
    const QSize cardPixels = (QSizeF(Image[1]->size()) * ratio).toSize();
    const TCardPictures& cards = cards_;
    picturesCached_ = QtConcurrent::run([&cards, cardPixels, ratio] {
        for (int picture = 0; picture < TCardPictures::Count; ++picture)
            cards.Cache(picture, cardPixels, ratio);
        for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
            if (!cards.DiskCache().Holds(HandSheetName(seat))) CachedHandSheet(cards, seat);
        cards.ReleaseDeck();
    });
}

QImage TForm1::HandSheet(int seat, qreal ratio) {
    picturesCached_.waitForFinished();
    if (ratio == 1) return CachedHandSheet(cards_, seat);
    // A HiDPI screen or an enlarged table: drawn at its device pixels from a back as sharp.
    return DrawHandSheet(seat, cards_.Picture(quorvane::CardBack, TCardPictures::DesignSize * 2 * ratio),
                         ratio);
}

void TForm1::ConnectHandlers() {
    connect(PanelConseil, &TAdvicePanel::AdviceAsked, this, &TForm1::BoutonConseilClick);
    connect(PanelConseil, &TAdvicePanel::LevelsAsked, this, &TForm1::BoutonNiveauxClick);
    connect(new QShortcut(QKeySequence(Qt::Key_C), this), &QShortcut::activated, this,
            &TForm1::BoutonConseilClick);
    connect(BoutonA, &QPushButton::clicked, this, &TForm1::BoutonAClick);
    connect(BoutonQ, &QPushButton::clicked, this, &TForm1::BoutonQClick);
    connect(Edit11, &QLineEdit::textChanged, this, &TForm1::Edit11Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    for (QLineEdit* edit : {Edit11, Edit1}) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { PointsEditingFinished(edit); });
        // Points are judged too once the player stops typing, not only when he leaves the box; a
        // box then waits for the game's own wait to end.
        auto* typing = new QTimer(edit);
        typing->setSingleShot(true);
        typing->setInterval(TypingPause);
        connect(edit, &QLineEdit::textEdited, typing, qOverload<>(&QTimer::start));
        connect(typing, &QTimer::timeout, this, [this, edit, typing] {
            if (inputGate_->IsHeld())
                typing->start();
            else
                PointsEditingFinished(edit);
        });
    }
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
    for (int row = 1; row <= 8; ++row)
        connect(Image[row], &TImage::Clicked, this, [this, row] { ImageClick(row); });
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    handKeys_ = new THandKeys(*this, [this](int row) { ImageClick(row); });
    AddPanelKeys(*this);
}

// ---------------------------------------------------------------------------------------------
// Scale

void TForm1::Place(QWidget* control, QRect design) {
    placements_[control].Design = design;
    ApplyGeometry(control, design);
}

void TForm1::ApplyGeometry(QWidget* control, QRect design) {
    const auto scaled = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    // Controls on the table itself stand in the letterboxed table; the others in their panel.
    const QPoint origin = control->parentWidget() == this ? origin_ : QPoint();
    control->setGeometry(
        QRect(QPoint(scaled(design.left()), scaled(design.top())),
              QPoint(scaled(design.left() + design.width()) - 1, scaled(design.top() + design.height()) - 1))
            .translated(origin));
}

void TForm1::SetFontPixels(QWidget* control, const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale_))));
    control->setFont(font);
    placements_[control].FontPixels = pixels;
}

QRect TForm1::DesignGeometry(const QWidget* control) const {
    return placements_.value(control).Design;
}

void TForm1::FitOptionsPanelFonts() {
    for (auto placement = placements_.cbegin(); placement != placements_.cend(); ++placement)
        if (Panel1->isAncestorOf(placement.key())) FitFont(const_cast<QWidget*>(placement.key()));
}

void TForm1::ApplyScale() {
    for (auto placement = placements_.begin(); placement != placements_.end(); ++placement) {
        auto* control = const_cast<QWidget*>(placement.key());
        ApplyGeometry(control, placement->Design);
    }
    for (TImage* image : findChildren<TImage*>())
        image->SetScale(scale_);
}

void TForm1::FitFont(QWidget* control) {
    // The desktop's fonts may be wider than the table was drawn for: a caption that would not fit
    // its control is written smaller rather than cut.
    const int designPixels = placements_.value(control).FontPixels;
    if (designPixels == 0) return;
    QString text;
    bool wrapped = false;
    int room = control->width();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
        wrapped = label->wordWrap();
        room -= 2 * label->frameWidth() + 2;
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        text = button->text();
        room -= qobject_cast<QCheckBox*>(control) ? 22 : 12;
        if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    }
    QFont font = control->font();
    int pixels = std::max(1, static_cast<int>(std::lround(designPixels * scale_)));
    font.setPixelSize(pixels);
    // A word-wrapped text (a best declaration of three lines) must fit the height of its line too.
    const auto tooLarge = [&] {
        const QFontMetrics metrics(font);
        if (!wrapped) return metrics.horizontalAdvance(text) > room;
        return metrics.boundingRect(QRect(0, 0, room, 10 * control->height()), Qt::TextWordWrap, text)
                   .height() > control->height();
    };
    while (!text.isEmpty() && pixels > 7 && tooLarge())
        font.setPixelSize(--pixels);
    // Setting a control's font lays it out again: only a font that changes is set.
    if (font != control->font()) control->setFont(font);
}

// ---------------------------------------------------------------------------------------------
// Handlers

bool TForm1::event(QEvent* event) {
    // The table shows first; its start-up, the card pictures and the sounds come right after.
    if (event->type() == QEvent::Paint && !firstPaintDone_) {
        firstPaintDone_ = true;
        QTimer::singleShot(0, this, [this] {
            PrepareCardPictures();
            RunEngine([this] { FormActivate(); });
        });
    }
    return QWidget::event(event);
}

void TForm1::FormActivate() {
    if (startedUp_) return;
    startedUp_ = true;
    quorvane::GameState& state = engine_.State;
    quorvane::SetStartValues(state);
    state.StartFolder = DataFolder().toStdString();
    if (WaveOutputCount() > 0) {
        sounds_.Play(QStringLiteral("sonoui.wav"));
        state.SoundOn = 1;
    } else {
        Box(QStringLiteral("Désolé!...Vous n'avez pas de carte sonore.!"), BoxSpot::Table);
    }
    if (recordDamaged_)
        Box(QStringLiteral(
                "Le fichier des statistiques était abîmé : il a été mis de côté et les statistiques "
                "repartent de zéro."),
            BoxSpot::Table);
    if (OfferUnfinishedMatch()) return;
    FitOptionsPanelFonts();
    Panel1->show();
    Panel1->raise();
    Edit10->setFocus(); // the keys start with the player's name; Enter then starts the match
}

bool TForm1::OfferUnfinishedMatch() {
    if (!journalFile_) return false;
    std::error_code error;
    if (!std::filesystem::exists(journalFile_->Path(), error)) return false;
    if (Question(QStringLiteral("Reprendre la partie en cours ?"), BoxSpot::Centre) == quorvane::AnswerYes)
        return RestoreUnfinishedMatch();
    quorvane::SetFileAside(journalFile_->Path());
    return false;
}

bool TForm1::RestoreUnfinishedMatch() {
    const quorvane::JournalReading reading = quorvane::ReadJournalFile(journalFile_->Path());
    if (reading.Records.empty()) {
        quorvane::SetFileAside(journalFile_->Path());
        const std::string message = quorvane::DamageMessage(reading.Damage, 0);
        if (!message.empty()) Box(QString::fromStdString(message), BoxSpot::Table);
        return false;
    }
    for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
        ShowSpriteCell(seat, 3);
    Panel1->hide();
    journal_.Restore(
        engine_, reading.Records,
        [this, &reading](const quorvane::JournalTable::Replay& replay) { ContinueJournal(reading, replay); });
    return true;
}

void TForm1::ContinueJournal(const quorvane::JournalReading& reading,
                             const quorvane::JournalTable::Replay& replay) {
    ShowMatchOptions();
    // The restored match's opponents play on as they played: the Niveaux window shows their levels,
    // and the next match starts with them.
    if (engine_.Levels() != LoadSeatLevels()) SaveSeatLevels(engine_.Levels());
    const bool whole = reading.Damage == quorvane::JournalDamage::None && !replay.Refused &&
                       replay.Replayed == reading.Records.size();
    if (whole) {
        journalFile_->Continue();
        WarnIfJournalFailed();
        return;
    }
    // What did not replay stays in the file set aside; the match goes on from what did.
    quorvane::SetFileAside(journalFile_->Path());
    journalFile_->BeginWith({reading.Records.begin(), reading.Records.begin() + replay.Replayed});
    const quorvane::JournalDamage damage = replay.Refused ? quorvane::JournalDamage::Refused : reading.Damage;
    Box(QString::fromStdString(quorvane::DamageMessage(damage, replay.Replayed)), BoxSpot::Table);
    WarnIfJournalFailed();
}

QString TForm1::RecordPath() const {
    return QDir(settings_.SaveFolder).filePath(QStringLiteral("statistiques.txt"));
}

void TForm1::LoadRecord() {
    if (settings_.SaveFolder.isEmpty()) return;
    QFile file(RecordPath());
    if (!file.exists()) return;
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (const auto record = quorvane::ReadRecord(std::string_view(text.constData(), text.size()))) {
        record_ = *record;
        return;
    }
    quorvane::SetFileAside(RecordPath().toStdString());
    recordDamaged_ = true;
}

void TForm1::AddMatchToRecord(const quorvane::PlayerRecord& match) {
    // A match won before the game was interrupted was counted then: playing it again counts nothing.
    if (journal_.Replaying() || settings_.SaveFolder.isEmpty()) return;
    quorvane::AddMatches(record_, match);
    SaveRecord();
}

void TForm1::SaveRecord() {
    if (settings_.SaveFolder.isEmpty()) return;
    QDir().mkpath(settings_.SaveFolder);
    QSaveFile file(RecordPath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::fromStdString(quorvane::RecordText(record_)));
        if (file.commit()) return;
    }
    Box(QStringLiteral("Les statistiques n'ont pas pu être enregistrées dans %1.")
            .arg(QDir::toNativeSeparators(RecordPath())),
        BoxSpot::Table);
}

void TForm1::BoutonStatsClick() {
    RunEngine([this] {
        const QString name = Edit10->text().isEmpty() ? QStringLiteral("Vous") : Edit10->text();
        QStringList names{name};
        for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
            names << QString::fromStdString(quorvane::ComputerName(seat));
        TStatistics window(this, names);
        window.Show(record_);
        connect(&window, &TStatistics::ResetAsked, this, [this, &window] {
            RunEngine([this, &window] {
                if (Question(QStringLiteral("Remettre les statistiques à zéro ?"), BoxSpot::Centre) !=
                    quorvane::AnswerYes)
                    return;
                record_ = {};
                SaveRecord();
                window.Show(record_);
            });
        });
        RunModal(window);
    });
}

void TForm1::ShowMatchOptions() {
    const quorvane::GameState& state = engine_.State;
    Edit10->setText(QString::fromStdString(state.PlayerName));
    CheckBox1->setChecked(state.SoundOn == 1);
    CheckBox2->setChecked(state.AnimationOn == 1);
    ShowSoundCaption();
    ShowAnimationCaption();
    for (QLineEdit* edit : {Edit1, Edit11}) {
        const QSignalBlocker quiet(edit);
        edit->setText(QString::number(state.TargetPoints));
        acceptedPoints_[edit] = edit->text();
    }
}

void TForm1::ShowSoundCaption() {
    SetCaption(BitBtn2, engine_.State.SoundOn == 1 ? QStringLiteral("  Oter le Son")
                                                   : QStringLiteral("Mettre le Son"));
}

void TForm1::ShowAnimationCaption() {
    SetCaption(BitBtn3, engine_.State.AnimationOn == 1 ? QStringLiteral("Oter l' Animation")
                                                       : QStringLiteral("Mettre Animation"));
}

void TForm1::JournalOptions() {
    journal_.RecordOptions(quorvane::OptionsOf(engine_.State));
}

void TForm1::WarnIfJournalFailed() {
    if (!journalFile_ || !journalFile_->Failed() || journalFailureShown_) return;
    journalFailureShown_ = true;
    Box(QStringLiteral(
            "La partie ne pourra pas être reprise après une interruption : son journal ne peut pas "
            "être écrit dans %1.")
            .arg(QDir::toNativeSeparators(settings_.SaveFolder)),
        BoxSpot::Table);
}

void TForm1::BoutonAClick() {
    RunEngine([this] {
        quorvane::GameState& state = engine_.State;
        for (int seat = 2; seat <= quorvane::SeatCount; ++seat)
            ShowSpriteCell(seat, 3);
        state.PlayerName = Edit10->text().toStdString();
        state.SoundOn = CheckBox1->isChecked() ? 1 : 0;
        state.AnimationOn = CheckBox2->isChecked() ? 1 : 0;
        ShowAnimationCaption();
        Box(state.AnimationOn == 1 ? QStringLiteral("Animation activée.")
                                   : QStringLiteral("Animation innactive."),
            BoxSpot::Table);
        Panel1->hide();
        setFocus(); // the keys now play the hand
        journal_.RecordStart(quorvane::OptionsOf(state), engine_.Levels());
        WarnIfJournalFailed();
        engine_.AdvanceGame();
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
    if (refusingPoints_) return;
    RunEngine([this] {
        if (TakePoints(Edit11, false)) Edit1->setText(Edit11->text());
    });
}

void TForm1::Edit1Change() {
    if (refusingPoints_) return;
    RunEngine([this] { TakePoints(Edit1, false); });
}

void TForm1::PointsEditingFinished(QLineEdit* edit) {
    if (refusingPoints_ || edit->text() == acceptedPoints_.value(edit)) return;
    RunEngine([this, edit] { TakePoints(edit, true); });
}

bool TForm1::TakePoints(QLineEdit* edit, bool typingDone) {
    const QString text = edit->text().trimmed();
    bool number = false;
    const int points = text.toInt(&number);
    if (number && points >= MinPoints && points <= MaxPoints) {
        engine_.State.TargetPoints = points;
        acceptedPoints_[edit] = edit->text();
        JournalOptions();
        return true;
    }
    // Digits may still become a number of points while the player types; anything else cannot.
    if (typingDone || !AllDigits(text)) RefusePoints(edit);
    return false;
}

void TForm1::RefusePoints(QLineEdit* edit) {
    refusingPoints_ = true;
    {
        const QSignalBlocker quiet(edit);
        edit->setText(acceptedPoints_.value(edit));
    }
    try {
        Box(QStringLiteral("Le nombre de points doit être un nombre entier entre 200 et 10000."),
            BoxSpot::Table);
    } catch (...) {
        refusingPoints_ = false;
        throw;
    }
    refusingPoints_ = false;
}

void TForm1::Button3Click() {
    RunEngine([this] {
        QFileDialog dialog(this, QStringLiteral("Charger une image de fond"));
        dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The game's own chooser, in French like the rest of the table, on any desktop.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters({PictureFilter(), QStringLiteral("Tous les fichiers (*)")});
        if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        LoadBackground(dialog.selectedFiles().constFirst());
    });
}

void TForm1::LoadBackground(const QString& fileName) {
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Box(QStringLiteral("Impossible de lire cette image : ") + QDir::toNativeSeparators(fileName),
            BoxSpot::Table);
        return;
    }
    ownCloth_ = false;
    ImageTapis->SetPicture(picture, TImage::Fit::Stretch);
}

void TForm1::Button2Click() {
    RunEngine([this] {
        const QString help =
            QDir(QString::fromStdString(engine_.State.StartFolder)).filePath(QStringLiteral("Quorvane.html"));
        if (!help_) help_ = new THelpWindow(this);
        if (!help_->ShowPage(help))
            Box(QStringLiteral("Impossible de lancer InternetExplorer."), BoxSpot::Table);
    });
}

void TForm1::Button1Click() {
    RunEngine([this] {
        engine_.State.DialogAnswer =
            Question(QStringLiteral("Etes-vous sur de vouloir quitter?"), BoxSpot::Table);
        if (engine_.State.DialogAnswer == quorvane::AnswerYes) close();
    });
}

void TForm1::Button4Click() {
    RunEngine([this] {
        // The match is given up: the new copy starts afresh, the match's journal kept aside. The
        // journal stays open, so that the match goes on being journaled if no copy starts.
        const std::filesystem::path aside =
            journalFile_ ? quorvane::SetFileAside(journalFile_->Path()) : std::filesystem::path();
        if (settings_.StartNewCopy ? settings_.StartNewCopy()
                                   : QProcess::startDetached(QCoreApplication::applicationFilePath(), {})) {
            close();
            return;
        }
        std::error_code ignored;
        if (!aside.empty()) std::filesystem::rename(aside, journalFile_->Path(), ignored);
        Box(QStringLiteral("Impossible de relancer le jeu."), BoxSpot::Table);
    });
}

void TForm1::BitBtn2Click() {
    RunEngine([this] {
        quorvane::GameState& state = engine_.State;
        state.SoundOn = state.SoundOn == 1 ? 0 : 1;
        JournalOptions();
        ShowSoundCaption();
        Box(state.SoundOn == 1 ? QStringLiteral("Le son est actif.") : QStringLiteral("Le son est innactif."),
            BoxSpot::Table);
    });
}

void TForm1::BitBtn3Click() {
    RunEngine([this] {
        quorvane::GameState& state = engine_.State;
        state.AnimationOn = state.AnimationOn == 1 ? 0 : 1;
        JournalOptions();
        ShowAnimationCaption();
        Box(state.AnimationOn == 1 ? QStringLiteral("Animation activée.")
                                   : QStringLiteral("Animation innactive."),
            BoxSpot::Table);
    });
}

void TForm1::ImageTapisMouseDown() {
    if (QWindow* window = windowHandle()) window->startSystemMove();
}

void TForm1::ImageClick(int row) {
    RunEngine([this, row] {
        if (journal_.ClickCard(engine_, row)) PanelConseil->ShowAdvice(QString());
    });
}

void TForm1::BoutonConseilClick() {
    RunEngine([this] {
        if (!engine_.WaitsForHuman()) {
            PanelConseil->ShowAdvice(NoAdviceLine());
            return;
        }
        quorvane::ExpertChoice choice;
        Think([&] { choice = engine_.HumanCardAdvice(); });
        PanelConseil->ShowAdvice(AdviceLine(engine_.State, choice));
    });
}

void TForm1::ConnectBidAdvice(TBidAdvice* advice) {
    connect(advice, &TBidAdvice::AdviceAsked, this, [this, advice] {
        RunEngine([this, advice] {
            // One search at a time: the window keeps its other buttons meanwhile.
            advice->BoutonConseil->setEnabled(false);
            quorvane::ExpertChoice choice;
            Think([&] { choice = engine_.HumanBidAdvice(); });
            advice->ShowAdvice(BidAdviceLine(engine_.State.BiddingPhase, choice));
            advice->BoutonConseil->setEnabled(true);
        });
    });
}

void TForm1::BoutonNiveauxClick() {
    RunEngine([this] {
        TLevelsDialog dialog(this, engine_.Levels());
        if (RunModal(dialog) != QDialog::Accepted) return;
        const quorvane::SeatLevels levels = dialog.Levels();
        SaveSeatLevels(levels);
        if (levels == engine_.Levels()) return;
        engine_.SetLevels(levels, engine_.ExpertEffort());
        journal_.RecordLevels(levels);
    });
}

void TForm1::Timer1Timer() {
    RunEngine([this] { engine_.Timer1Timer(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // From now on every wait of the engine ends at once with TableClosed, and nothing new starts.
    closing_ = true;
    Timer1->stop();
    if (help_) help_->close();
    for (const QPointer<QDialog>& dialog : openDialogs_)
        if (dialog) dialog->done(QDialog::Rejected);
    emit Closing();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Waits and boxes

template <class Step> void TForm1::RunEngine(Step&& step) {
    if (closing_) return;
    try {
        step();
        journal_.Sync();
        handKeys_->Refresh();
    } catch (const quorvane::TableClosed&) {
        // The table closed during a wait: the game stops where it was.
    } catch (const std::exception& error) {
        if (closing_) return;
        TBox box(this, ApplicationTitle(), QStringLiteral("Erreur : ") + QString::fromLocal8Bit(error.what()),
                 false);
        box.setIcon(QMessageBox::Critical);
        box.exec();
        close();
    }
}

void TForm1::ThrowIfClosing() const {
    if (closing_) throw quorvane::TableClosed();
}

int TForm1::RunModal(QDialog& dialog) {
    ThrowIfClosing();
    // The box is a window of its own over the table, not a modal one: the table keeps its input
    // away itself, so that a close of the table from the desktop still arrives and ends the wait.
    dialog.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    openDialogs_.push_back(&dialog);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    RunWait(loop);
    std::erase(openDialogs_, QPointer<QDialog>(&dialog));
    ThrowIfClosing();
    // The keys come back to the table, as they would after a modal box.
    activateWindow();
    return dialog.result();
}

void TForm1::RunWait(QEventLoop& loop) {
    const TInputGate::Hold quiet(*inputGate_);
    connect(this, &TForm1::Closing, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

QDialog* TForm1::OpenDialog() const {
    return openDialogs_.empty() ? nullptr : openDialogs_.back().data();
}

QDialog* OpenTableDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* table = qobject_cast<TForm1*>(window); table && table->OpenDialog())
            return table->OpenDialog();
    return nullptr;
}

QPoint TForm1::BoxCorner(BoxSpot spot) const {
    const QPoint design =
        DesignPoint(spot == BoxSpot::Bidding ? quorvane::BiddingBoxCorner : quorvane::TableBoxCorner);
    return geometry().topLeft() + origin_ + (QPointF(design) * scale_).toPoint();
}

void TForm1::Box(const QString& text, BoxSpot spot) {
    TBox box(this, ApplicationTitle(), text, false);
    if (spot != BoxSpot::Centre) box.SetCorner(BoxCorner(spot));
    RunModal(box);
}

int TForm1::Question(const QString& text, BoxSpot spot, bool bidAdvice) {
    // A centred question is a confirmation (another match, the window's own); the others stand on
    // the table.
    const bool confirmation = spot == BoxSpot::Centre;
    TBox box(this, confirmation ? QStringLiteral("Confirmer") : ApplicationTitle(), text, true);
    if (confirmation)
        box.SetQuestionIcon();
    else
        box.SetCorner(BoxCorner(spot));
    if (bidAdvice) {
        auto* advice = new TBidAdvice(&box, QStringLiteral("L'enchère que ferait un expert (touche C)"));
        box.AddRow(advice);
        connect(new QShortcut(QKeySequence(Qt::Key_C), &box), &QShortcut::activated, advice->BoutonConseil,
                &QPushButton::click);
        ConnectBidAdvice(advice);
    }
    RunModal(box);
    return box.Answer();
}

// ---------------------------------------------------------------------------------------------
// The table as the engine sees it

void TForm1::MapTextControls() {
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
    label->setText(QString::fromStdString(text.str()));
    if (label->wordWrap()) FitFont(label);
}

std::string_view TForm1::NameBoxText() {
    nameBoxText_ = Edit10->text().toStdString();
    return nameBoxText_;
}

void TForm1::ShowCard(quorvane::ImageId image, int picture) {
    PictureControl(image)->ShowCard(picture);
}

void TForm1::ClearPicture(quorvane::ImageId image) {
    TImage* picture = PictureControl(image);
    picture->Clear();
    news_->PictureCleared(picture);
}

void TForm1::ShowSpriteCell(int seat, int cell) {
    TBankImg* banks[] = {ILG, ILH, ILD};
    spriteCells_[seat] = cell;
    Image[12 + seat]->SetPicture(banks[seat - 2]->GetCell(cell));
}

void TForm1::MovePicture(quorvane::ImageId image, int left, int top) {
    TImage* picture = PictureControl(image);
    Place(picture, QRect(QPoint(left, top), placements_.value(picture).Design.size()));
}

void TForm1::SetAnimationTimer(bool on) {
    if (on && !closing_)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm1::Pause() {
    Wait(PauseMilliseconds);
}

void TForm1::Wait(int milliseconds) {
    ThrowIfClosing();
    TForm2 pause(this, static_cast<int>(std::lround(milliseconds * settings_.WaitScale)));
    QEventLoop loop;
    connect(&pause, &TForm2::Finished, &loop, &QEventLoop::quit);
    RunWait(loop);
    ThrowIfClosing();
}

void TForm1::Think(const std::function<void()>& search) {
    ThrowIfClosing();
    // The search runs beside the table, which waits for it as for a pause.
    QEventLoop loop;
    std::thread worker([&search, &loop] {
        search();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    RunWait(loop);
    worker.join();
    ThrowIfClosing();
}

void TForm1::Inform(const quorvane::TableText& text, BoxSpot spot) {
    Box(QString::fromStdString(text.str()), spot);
}

int TForm1::Ask(quorvane::Question question, const quorvane::TableText& text) {
    return Question(QString::fromStdString(text.str()), SpotOf(question),
                    question == quorvane::Question::TakeTurnedCard);
}

int TForm1::ChooseSuit(int turnedSuit) {
    TForm3 form(this, turnedSuit);
    connect(&form, &TForm3::SymbolChosen, this, [this](int picture) { Image[13]->ShowCard(picture); });
    ConnectBidAdvice(form.Advice);
    RunModal(form);
    return form.TrumpSuit();
}

void TForm1::PlaySound(const std::string& fileName) {
    sounds_.Play(QString::fromStdString(fileName));
}

void TForm1::EndProgram() {
    // The engine is still on its way out: the window closes once it has returned.
    QTimer::singleShot(0, this, [this] { close(); });
}
