// Building the table: its pictures, the seats' panels, the information panel, the tool panel, the
// options panel and the sprite banks, each control at its design place.
#include "Unit1.h"

#include "pictures/Drawing.h"
#include "pictures/SpeechBacking.h"

#include "TableLayout.h"

#include <QFontDatabase>
#include <QTimer>

#include <cmath>

namespace {

constexpr int PointsStep = 100;
constexpr int AnimationTick = 16; // milliseconds between two steps of a flying card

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

} // namespace

void TForm1::PlaceDisplay(QWidget* display, QRect design, int fontPixels) {
    Place(display, design);
    if (fontPixels > 0) SetFontPixels(display, DesktopSans(), fontPixels, false);
}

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
    edit->setToolTip(QObject::tr("Clic sur les flêches pour + ou -"));
    Place(edit, design);
    SetFontPixels(edit, DesktopSans(), 11, false);
    acceptedPoints_[edit] = edit->text();
    return edit;
}

void TForm1::BuildTable() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QObject::tr("    BELOTE"));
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
    Image[13]->setToolTip(QObject::tr("ATOUT"));
    for (int index = 14; index <= 16; ++index)
        Image[index]->SetTransparent(true);

    struct Speech {
        QLabel** Control;
        const char* Name;
        QRect Design;
        QColor Colour;
    };
    // What a seat says may be a call of the coinche ("Capot Sans atout"), longer than "Je prends":
    // its label reaches further right than the words of the first belote needed. Its backing covers
    // the words only, so a short saying shows as it always did.
    constexpr int SpeechWidth = 150;
    const Speech speeches[] = {{&Label4, "Label4", {584, 566, SpeechWidth, 27}, Lime},
                               {&Label5, "Label5", {456, 400, SpeechWidth, 27}, LightCyan},
                               {&Label6, "Label6", {584, 248, SpeechWidth, 27}, LightCyan},
                               {&Label7, "Label7", {706, 400, SpeechWidth, 27}, LightCyan},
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
    // Its buttons at the bottom, "Jouer en réseau" on a row above the others; the advice's
    // line grows upwards above them.
    Place(PanelConseil, QRect(950, 536, 310, 270));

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
        ET[seat.Lines[1]]->setText(QObject::tr(" ANNONCES"));
        Paint(ET[seat.Lines[1]], Qt::white, Slate);
        Paint(ET[seat.Lines[2]], Qt::white, SlateLight);
        Paint(ET[seat.Lines[3]], Qt::black, Silver);
    }
    // The large cards reach down over the player's own panel: it then stands right of his hand,
    // under PANISSE's, above the advice panel.
    MakeRoomForLargeCards(Panel5, QRect(1034, 590, 227, 86));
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

    Button4 = NewButton(Panel7, QStringLiteral("Button4"), QObject::tr("Remise à zéro"), QRect(4, 4, 88, 29));
    Button2 = NewButton(Panel7, QStringLiteral("Button2"), QObject::tr("  Aide"), QRect(91, 4, 65, 29));
    Button2->setToolTip(QObject::tr("Un minimum d'aide"));
    Button1 = NewButton(Panel7, QStringLiteral("Button1"), QObject::tr("Quitter"), QRect(155, 4, 71, 29));
    Button1->setToolTip(QObject::tr("Tirer sa révérence"));
    BitBtn3 =
        NewButton(Panel7, QStringLiteral("BitBtn3"), QObject::tr("Mettre Animation"), QRect(4, 33, 127, 28));
    BitBtn2 =
        NewButton(Panel7, QStringLiteral("BitBtn2"), QObject::tr("Oter le Son"), QRect(130, 33, 96, 28));
    BitBtn2->setToolTip(QObject::tr("Mettre ou retirer le son"));
    for (QPushButton* button : {Button2, Button1, BitBtn2})
        button->setCursor(Qt::PointingHandCursor);
    Button2->setIcon(GlyphIcon(Glyph::Help));
    Button1->setIcon(GlyphIcon(Glyph::Quit));
    BitBtn3->setIcon(GlyphIcon(Glyph::Animation));
    BitBtn2->setIcon(GlyphIcon(Glyph::Sound));
    // "Remise à zéro" keeps its button's whole width for its words, to stay readable.
    for (QPushButton* button : {Button2, Button1, BitBtn3, BitBtn2})
        button->setIconSize(QSize(12, 12));

    StaticText1 = NewLabel(Panel7, QStringLiteral("StaticText1"), QObject::tr("  Points pour cette partie ="),
                           QRect(3, 67, 225, 20));
    Edit1 = NewPointsEdit(Panel7, QStringLiteral("Edit1"), QRect(168, 68, 39, 18));
    Edit1->setFrame(false);
    Paint(Edit1, Lime, Slate);
    HB = new TUpDown(Panel7, Edit1, quorvane::MinTargetPoints, quorvane::MaxTargetPoints, PointsStep,
                     quorvane::StartTargetPoints);
    HB->setObjectName(QStringLiteral("HB"));
    HB->setToolTip(QObject::tr("Augmente ou diminue les points"));
    Place(HB, QRect(207, 68, 16, 18));
    BoutonStats = NewButton(this, QStringLiteral("BoutonStats"), QObject::tr("Statistiques"),
                            QRect(1141, 206, 120, 26));
    BoutonStats->setToolTip(QObject::tr("Vos parties gagnées, vos contrats, vos capots"));
    StaticText2 = NewLabel(Panel7, QStringLiteral("StaticText2"),
                           QObject::tr("  Cliquer sur les flêches pour + ou -   Î"), QRect(3, 89, 224, 18));
}

void TForm1::BuildOptionsPanel() {
    Panel1 = NewPanel(this, QStringLiteral("Panel1"), QRect(465, 306, 328, 221));
    Panel1->hide();

    const QString optional = QObject::tr("FACULTATIF! mais si vous le désirez:");
    Label10 = NewLabel(Panel1, QStringLiteral("Label10"), optional, QRect(16, 5, 302, 20));
    Label2 = NewLabel(Panel1, QStringLiteral("Label2"), optional, QRect(14, 3, 302, 20));
    for (QLabel* label : {Label10, Label2})
        SetFontPixels(label, DesktopSans(), 16, true);
    Paint(Label10, Qt::black, QColor());
    Paint(Label2, Qt::white, QColor());

    Label11 = NewLabel(Panel1, QStringLiteral("Label11"),
                       QObject::tr("Vous pouvez changer: Son, Fond, Animation."), QRect(42, 29, 280, 16));
    SetFontPixels(Label11, DesktopSans(), 11, true);
    Paint(Label11, DarkGrey, QColor());

    Edit10 = new QLineEdit(QStringLiteral("M° BRUN"), Panel1);
    Edit10->setObjectName(QStringLiteral("Edit10"));
    Place(Edit10, QRect(16, 48, 113, 22));
    SetFontPixels(Edit10, DesktopSans(), 16, true);
    Paint(Edit10, Qt::blue, QColor());
    Label3 = NewLabel(Panel1, QStringLiteral("Label3"), QObject::tr("Entrez votre nom 8 lettres max"),
                      QRect(136, 54, 186, 16));
    Paint(Label3, Qt::blue, QColor());

    CheckBox1 = new QCheckBox(QObject::tr("Cochez cette case si vous désirez avoir le Son"), Panel1);
    CheckBox2 = new QCheckBox(QObject::tr("Cochez cette case si vous désirez l' Animation"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Place(CheckBox1, QRect(16, 78, 303, 17));
    Place(CheckBox2, QRect(16, 104, 303, 17));
    for (QCheckBox* box : {CheckBox1, CheckBox2}) {
        box->setChecked(true);
        SetFontPixels(box, DesktopSans(), 11, false);
    }

    Label12 = NewLabel(Panel1, QStringLiteral("Label12"),
                       QObject::tr("Entrez un nombre de Points pour la partie"), QRect(16, 130, 240, 16));
    Paint(Label12, Orange, QColor());
    Edit11 = NewPointsEdit(Panel1, QStringLiteral("Edit11"), QRect(258, 125, 47, 24));
    UpDown1 = new TUpDown(Panel1, Edit11, quorvane::MinTargetPoints, quorvane::MaxTargetPoints, PointsStep,
                          quorvane::StartTargetPoints);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setToolTip(QObject::tr("Augmente ou diminue les points"));
    Place(UpDown1, QRect(305, 125, 16, 24));

    Button3 =
        NewButton(Panel1, QStringLiteral("Button3"),
                  QObject::tr("Charger 1 image de fond 1280x800 de préférence"), QRect(16, 153, 305, 25));
    Button3->setToolTip(QObject::tr("Choisir un motif ou le transparent"));
    BoutonA = NewButton(Panel1, QStringLiteral("BoutonA"), QObject::tr("D'accord"), QRect(16, 184, 153, 25));
    BoutonQ = NewButton(Panel1, QStringLiteral("BoutonQ"), QObject::tr("Quitter"), QRect(168, 184, 153, 25));
}

void TForm1::BuildBanks() {
    TBankImg** banks[] = {&ILG, &ILH, &ILD};
    const char* names[] = {"ILG", "ILH", "ILD"};
    for (int seat = 2; seat <= 4; ++seat) {
        TBankImg* bank = *banks[seat - 2] = new TBankImg(this);
        bank->setObjectName(QLatin1String(names[seat - 2]));
        bank->SetRows(1);
        bank->SetCols(9);
        bank->SetSheetSource([this, seat] { return handSheets_.Sheet(seat, 1); });
    }
}
