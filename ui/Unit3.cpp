#include "Unit3.h"

#include "Controls.h"
#include "TableLayout.h"
#include "pictures/Drawing.h"

#include "Cards.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <functional>

namespace {

// The picture of the window reports where it is pressed.
class TSuitPicture : public TImage {
public:
    TSuitPicture(QWidget* parent, std::function<void(int)> pressedAt)
        : TImage(parent, nullptr), pressedAt_(std::move(pressedAt)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressedAt_(event->position().toPoint().x());
    }

private:
    std::function<void(int)> pressedAt_;
};

// A point of the picture inside box `box` (suit 1..4, 0 the pass box): what a key presses.
int PointInBox(int box) {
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
    Image14->SetPicture(DrawSuitChoicePicture(devicePixelRatioF()));
    const quorvane::TableSize size = quorvane::SuitChoiceSize;
    Image14->setGeometry(0, 0, size.Width, size.Height);
    Advice = new TBidAdvice(this, QObject::tr("L'enchère que ferait un expert (touche ?)"));
    const int adviceHeight = Advice->sizeHint().height();
    Advice->setGeometry(0, size.Height, size.Width, adviceHeight);
    setFixedSize(size.Width, size.Height + adviceHeight);
    // The picture stands centred on the desktop, the advice under it.
    const QRect desktop = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    move(desktop.center() - Image14->geometry().center());
    setToolTip(QObject::tr(
        "Touches : C Coeur, K Carreau, P Pique, T Trèfle, Échap je passe, ? conseil, R pourquoi"));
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
            Image14MouseDown(PointInBox(box));
            return;
        }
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
    const quorvane::SuitBoxPress press = quorvane::PressSuitBox(choice_, x, turnedSuit_);
    if (press.SymbolPicture != 0) emit SymbolChosen(press.SymbolPicture);
    if (press.Closes) accept();
}
