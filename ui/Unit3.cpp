#include "Unit3.h"

#include "Controls.h"
#include "Drawing.h"
#include "TableLayout.h"

#include <QGuiApplication>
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

} // namespace

TForm3::TForm3(QWidget* parent, int turnedSuit)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), turnedSuit_(turnedSuit) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("     CHOIX"));
    setModal(true);
    Image14 = new TSuitPicture(this, [this](int x) { Image14MouseDown(x); });
    Image14->setObjectName(QStringLiteral("Image14"));
    Image14->SetPicture(DrawSuitChoicePicture());
    const quorvane::TableSize size = quorvane::SuitChoiceSize;
    Image14->setGeometry(0, 0, size.Width, size.Height);
    setFixedSize(size.Width, size.Height);
    const QRect desktop = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    move(desktop.center() - rect().center());
}

void TForm3::Image14MouseDown(int x) {
    const quorvane::SuitBoxPress press = quorvane::PressSuitBox(choice_, x, turnedSuit_);
    if (press.SymbolPicture != 0) emit SymbolChosen(press.SymbolPicture);
    if (press.Closes) accept();
}
