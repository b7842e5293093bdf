/*
 * Clicks and keys take one path: the picture reports a press's x, keys become an x inside their
 * box through PointInBox, and Image14MouseDown passes that x with choice_ and turnedSuit_ to
 * PressSuitBox. A press may show a suit symbol, close the window, or bring up the refusal on the
 * turned suit. LayOut stacks picture, refusal and advice and fixes the window to their size.
 */
#include "Unit3.h"

#include "Controls.h"
#include "TableLayout.h"
#include "pictures/Drawing.h"

#include "access/CardWords.h"

#include "Cards.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// The picture of the window reports where it is pressed.
class TSuitPicture : public TImage {
public:
    TSuitPicture(QWidget* parent, std::function<void(int)> pressedAt)
        : TImage(parent, nullptr), pressedAt_(std::move(pressedAt)) {}

protected:
    // Only x is passed on, because SuitBoxAt tells the boxes apart by x alone.
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressedAt_(event->position().toPoint().x());
    }

private:
    std::function<void(int)> pressedAt_;
};

// A point of the picture inside box `box` (suit 1..4, 0 the pass box): what a key presses.
int PointInBox(int box) {
    // Scans from x 0 to the leftmost point of `box`; `box` must be one SuitBoxAt returns for some
    // x, or the scan never ends.
    int x = 0;
    while (quorvane::SuitBoxAt(x) != box)
        ++x;
    return x;
}

} // namespace

TForm3::TForm3(QWidget* parent, int turnedSuit)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), turnedSuit_(turnedSuit) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QObject::tr("     CHOIX"));
    setModal(true);
    Image14 = new TSuitPicture(this, [this](int x) { Image14MouseDown(x); });
    Image14->setObjectName(QStringLiteral("Image14"));
    // Drawn at the window's device pixel ratio so it stays sharp; the turned suit goes to the
    // drawing so its box can be drawn greyed.
    Image14->SetPicture(DrawSuitChoicePicture(devicePixelRatioF(), turnedSuit));
    const quorvane::TableSize size = quorvane::SuitChoiceSize;
    Image14->setGeometry(0, 0, size.Width, size.Height);
    Refusal = new QLabel(this);
    Refusal->setObjectName(QStringLiteral("Refusal"));
    Refusal->setWordWrap(true);
    Refusal->setAlignment(Qt::AlignCenter);
    Refusal->setMargin(4);
    Refusal->setStyleSheet(
        QStringLiteral("QLabel { background: #f4efd8; color: #8a1010; font-weight: bold; }"));
    Refusal->hide();
    Advice = new TBidAdvice(this, QObject::tr("L'enchère que ferait un expert (touche ?)"));
    LayOut();
    // The picture stands centred on the desktop, the advice under it.
    const QRect desktop = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // Moving by the difference of centres puts the picture's centre, not the whole window's, at
    // the desktop's centre.
    move(desktop.center() - Image14->geometry().center());
    setToolTip(QObject::tr(
        "Touches : C Coeur, K Carreau, P Pique, T Trèfle, Échap je passe, ? conseil, R pourquoi"));
}

void TForm3::LayOut() {
    const quorvane::TableSize size = quorvane::SuitChoiceSize;
    // The refusal, when shown, takes the height its wrapped text needs at the picture's width and
    // pushes the advice down.
    int top = size.Height;
    if (!Refusal->isHidden()) {
        const int height = Refusal->heightForWidth(size.Width);
        Refusal->setGeometry(0, top, size.Width, height);
        top += height;
    }
    const int adviceHeight = Advice->sizeHint().height();
    Advice->setGeometry(0, top, size.Width, adviceHeight);
    setFixedSize(size.Width, top + adviceHeight);
}

bool TForm3::event(QEvent* event) {
    // ShortcutOverride comes before the key press: accepting it for these keys keeps them from the
    // table's shortcuts, so they reach keyPressEvent.
    if (event->type() == QEvent::ShortcutOverride) {
        static constexpr int OwnKeys[] = {Qt::Key_C, Qt::Key_K,        Qt::Key_P,     Qt::Key_T,
                                          Qt::Key_R, Qt::Key_Question, Qt::Key_Escape};
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (std::find(std::begin(OwnKeys), std::end(OwnKeys), key) != std::end(OwnKeys)) {
            event->accept();
            return true;
        }
    }
    return QDialog::event(event);
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // The keys press the boxes: a suit's initial, Escape the pass box.
    static constexpr std::pair<int, int> Keys[] = {{Qt::Key_C, quorvane::Coeur},
                                                   {Qt::Key_K, quorvane::Carreau},
                                                   {Qt::Key_P, quorvane::Pique},
                                                   {Qt::Key_T, quorvane::Trefle},
                                                   {Qt::Key_Escape, 0}};
    for (const auto& [key, box] : Keys)
        if (event->key() == key) {
            event->accept();
            // A key acts as a press in its box, so PressSuitBox applies the same rule to keys and
            // clicks.
            Image14MouseDown(PointInBox(box));
            return;
        }
    // ? and R click the advice's own buttons, doing just what those buttons do.
    const std::pair<int, QPushButton*> adviceKeys[] = {{Qt::Key_Question, Advice->BoutonConseil},
                                                       {Qt::Key_R, Advice->BoutonPourquoi}};
    for (const auto& [key, button] : adviceKeys)
        if (event->key() == key) {
            event->accept();
            button->click();
            return;
        }
    QDialog::keyPressEvent(event);
}

void TForm3::Image14MouseDown(int x) {
    // TrumpSuit reads choice_ afterwards; the answer tells whether a symbol shows and whether the
    // window closes.
    const quorvane::SuitBoxPress press = quorvane::PressSuitBox(choice_, x, turnedSuit_);
    if (press.SymbolPicture != 0) emit SymbolChosen(press.SymbolPicture);
    // reject is empty, so this accept is the window's only way to close.
    if (press.Closes) {
        accept();
        return;
    }
    // Shown once only: further presses on the turned suit change nothing, and turnedSuit_ 0
    // refuses nothing.
    if (quorvane::SuitBoxAt(x) == turnedSuit_ && turnedSuit_ != 0 && Refusal->isHidden()) {
        Refusal->setText(
            QObject::tr("%1 a été refusé au premier tour : choisissez une autre couleur ou passez.")
                .arg(SuitWords(turnedSuit_)));
        Refusal->setAccessibleName(Refusal->text());
        Refusal->show();
        // Laid out again so the window grows to fit the refusal.
        LayOut();
    }
}
