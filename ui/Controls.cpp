/*
 * Implements the table's own controls. TImage shows a card from the shared TCardPictures, rendered
 * at paint time for its size and screen ratio, or a picture of its own; each change passes through
 * ClicksFollowPicture and emits PictureChanged. TUpDown keeps a position it writes into its edit
 * box, stepping on clicks, a held button, wheel notches and the arrow keys it takes from the box.
 * TBox answers Oui, Non or Closed, and when shown places itself at a set corner or centred, kept
 * inside its area.
 */
#include "Controls.h"

#include "pictures/CardPictures.h"

#include "Table.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QWheelEvent>

namespace {

constexpr int RepeatAfter = 400; // milliseconds an arrow is held before it repeats
constexpr int RepeatEvery = 80;  // milliseconds between two repeated steps
constexpr int WheelNotch = 120;  // the wheel's angle of one step (eighths of a degree)

} // namespace

TImage::TImage(QWidget* parent, const TCardPictures* cards) : QWidget(parent), cards_(cards) {
    // A control created empty lets clicks through from the start.
    ClicksFollowPicture();
}

void TImage::ShowCard(int picture) {
    card_ = picture;
    picture_ = QImage();
    ClicksFollowPicture();
    update();
    emit PictureChanged();
}

void TImage::SetPicture(const QImage& picture, Fit fit) {
    card_ = -1;
    // card_ at -1 makes paintEvent draw the picture of its own.
    fit_ = fit;
    picture_ = picture;
    if (transparent_ && !picture_.isNull()) {
        // The ground colour is the bottom-left pixel; every pixel of that colour is left out.
        picture_ = picture_.convertToFormat(QImage::Format_ARGB32);
        const QRgb ground = picture_.pixel(0, picture_.height() - 1);
        for (int y = 0; y < picture_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            for (int x = 0; x < picture_.width(); ++x)
                if (line[x] == ground) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    ClicksFollowPicture();
    update();
    emit PictureChanged();
}

void TImage::Clear() {
    card_ = -1;
    picture_ = QImage();
    ClicksFollowPicture();
    update();
    emit PictureChanged();
}

void TImage::ClicksFollowPicture() {
    // An empty picture lets its clicks through to whatever the player sees under it (the card to
    // its left in the fan, the table cloth).
    const bool empty = card_ < 0 && picture_.isNull();
    setAttribute(Qt::WA_TransparentForMouseEvents, empty);
}

bool TImage::Covers() const {
    // Only a stretched picture without alpha fills the whole control; a natural-size one may leave
    // part uncovered, and a card is never counted.
    return card_ < 0 && !picture_.isNull() && fit_ == Fit::Stretch && !picture_.hasAlphaChannel();
}

void TImage::SetTransparent(bool transparent) {
    // Takes effect at the next SetPicture; the picture already shown keeps its pixels.
    transparent_ = transparent;
}

void TImage::SetScale(qreal scale) {
    scale_ = scale;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (card_ >= 0 && cards_) {
        const qreal ratio = devicePixelRatioF();
        // Rendered at device pixels and tagged with the ratio, so the card fills the control's
        // logical size without blurring on high-density screens.
        QImage picture = cards_->Picture(card_, (QSizeF(size()) * ratio).toSize(), ratio);
        picture.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, 0), picture);
    } else if (!picture_.isNull()) {
        if (fit_ == Fit::Stretch)
            painter.drawImage(rect(), picture_);
        else
            painter.drawImage(QRectF(QPointF(0, 0), picture_.deviceIndependentSize() * scale_), picture_);
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from the widget beneath and sends the release to this control.
    event->accept();
    emit Pressed();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A click needs the left button released inside the control, so dragging off cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

TUpDown::TUpDown(QWidget* parent, QLineEdit* associate, int min, int max, int increment, int position)
    : QWidget(parent), associate_(associate), min_(min), max_(max), increment_(increment),
      position_(position) {
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // The first timeout comes RepeatAfter after the press; after it the interval is
        // RepeatEvery until the release stops the timer.
        repeat_.setInterval(RepeatEvery);
        Step(repeatUp_);
    });
    associate_->installEventFilter(this);
}

void TUpDown::Step(bool up) {
    // The number typed in the box counts as the current position, as long as it is one.
    bool number = false;
    const int typed = associate_->text().trimmed().toInt(&number);
    // A typed number outside min..max is ignored and the last position kept.
    if (number && typed >= min_ && typed <= max_) position_ = typed;
    position_ += up ? increment_ : -increment_;
    // Wrapping jumps to the other end, not by the remainder: with 1..10 and increment 3, 9 goes up
    // to 1, and 1 goes down to 10.
    if (position_ > max_) position_ = min_;
    if (position_ < min_) position_ = max_;
    associate_->setText(QString::number(position_));
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 21 gives halves of 10 and 11.
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int index = 0; index < 2; ++index) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[index];
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[index].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(index == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    // The upper half steps up, the lower down; the direction is kept for repeats while the button
    // is held.
    repeatUp_ = event->position().y() < height() / 2.0;
    Step(repeatUp_);
    repeat_.start(RepeatAfter);
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    repeat_.stop();
}

void TUpDown::wheelEvent(QWheelEvent* event) {
    StepByWheel(event);
}

void TUpDown::StepByWheel(QWheelEvent* event) {
    event->accept();
    // Angles add up across events, so fine-grained wheels step once a full notch is reached. Two
    // events of 60 make one step up, and -250 makes two steps down with -10 kept.
    wheelAngle_ += event->angleDelta().y();
    for (; wheelAngle_ >= WheelNotch; wheelAngle_ -= WheelNotch)
        Step(true);
    for (; wheelAngle_ <= -WheelNotch; wheelAngle_ += WheelNotch)
        Step(false);
}

bool TUpDown::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        StepByWheel(static_cast<QWheelEvent*>(event));
        // Wheel turns over the box are consumed, so the box never handles them itself.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up);
            return true;
        }
    }
    return false;
}

TBox::TBox(QWidget* parent, const QString& title, const QString& text, bool question) : QMessageBox(parent) {
    setWindowTitle(title);
    setText(text);
    setIcon(QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    yes_ = addButton(QObject::tr("Oui"), QMessageBox::YesRole);
    if (question) no_ = addButton(QObject::tr("Non"), QMessageBox::NoRole);
    // Return presses the default button, answering "Oui".
    setDefaultButton(qobject_cast<QPushButton*>(yes_));
}

void TBox::SetCorner(QPoint corner) {
    placed_ = true;
    corner_ = corner;
}

void TBox::KeepInside(QRect area) {
    area_ = area;
}

void TBox::SetQuestionIcon() {
    setIcon(QMessageBox::Question);
}

void TBox::AddRow(QWidget* row) {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    // The row goes on a new grid row below all others, across every column.
    grid->addWidget(row, grid->rowCount(), 0, 1, grid->columnCount());
}

int TBox::Answer() const {
    if (clickedButton() == yes_) return quorvane::AnswerYes;
    // no_ is null when the box asks no question, and clickedButton() may be null too, so the check
    // keeps two nulls from matching as "Non".
    if (no_ && clickedButton() == no_) return quorvane::AnswerNo;
    return Closed;
}

void TBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    // A box without a parent is placed on the primary screen.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen->availableGeometry();
    // A set area is cut to the available screen, so the box stays on the screen as well.
    const QRect area = area_.isNull() ? screenArea : area_ & screenArea;
    const QSize box = frameGeometry().size();
    QPoint corner = placed_ ? corner_ : area.center() - QPoint(box.width() / 2, box.height() / 2);
    // A box placed low on a small screen is lifted back onto it.
    corner.setX(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() - box.width())));
    corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() - box.height())));
    move(corner);
}

void TBox::closeEvent(QCloseEvent* event) {
    // Unlike a plain message box, closing is not taken for "Non": the box simply gives no answer.
    QDialog::closeEvent(event);
}

void TBox::keyPressEvent(QKeyEvent* event) {
    // Escape answers "Non" to a question, and closes a box that has none without an answer.
    if (event->matches(QKeySequence::Cancel)) {
        if (no_)
            no_->click();
        else
            close();
        return;
    }
    // Every other key, Return among them, keeps the message box's own handling.
    QMessageBox::keyPressEvent(event);
}
