#include "input/KeyboardPlay.h"

#include "Cards.h"
#include "Engine.h"
#include "TrickPlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace {

// A frame drawn around the card the keys would play.
class THandFrame : public QWidget {
public:
    explicit THandFrame(QWidget* table) : QWidget(table) {
        setObjectName(QStringLiteral("HandFocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal width = std::max(2.0, height() / 50.0);
        painter.setPen(QPen(QColor(0xff, 0xd7, 0x00), width));
        painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 8, 8);
    }
};

constexpr int FrameMargin = 4; // pixels around the card

// Adds the key to a button's tooltip and makes the key press the button.
void AddButtonKey(QAbstractButton* button, const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, button->window());
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    const QString name = key.toString(QKeySequence::NativeText);
    button->setToolTip(button->toolTip().isEmpty() ? QStringLiteral("Touche : ") + name
                                                   : button->toolTip() + QStringLiteral(" (") + name + ')');
}

} // namespace

THandKeys::THandKeys(QWidget& table, const quorvane::Engine& engine, const std::array<QWidget*, 9>& fan,
                     std::function<void(int)> play)
    : QObject(&table), engine_(engine), fan_(fan), play_(std::move(play)), frame_(new THandFrame(&table)) {
    // The keys reach the table when no control of its own takes them (a points box being typed in
    // keeps its digits and arrows).
    table.setFocusPolicy(Qt::StrongFocus);
    table.installEventFilter(this);
}

bool THandKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Left:
        Move(-1);
        return true;
    case Qt::Key_Right:
        Move(+1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        PlayFramed();
        return true;
    default:
        if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_8) {
            PlayPlace(key->key() - Qt::Key_0);
            return true;
        }
        return false;
    }
}

int THandKeys::FramedRow() const {
    return frame_->isVisible() ? row_ : 0;
}

bool THandKeys::Playable(int row) const {
    return engine_.AcceptsClick(row);
}

void THandKeys::Refresh() {
    if (!used_ || engine_.AcceptedRows().empty()) {
        frame_->hide();
        return;
    }
    if (!Playable(row_)) row_ = engine_.AcceptedRows().front();
    frame_->setGeometry(
        fan_[row_]->geometry().adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    frame_->show();
    frame_->raise();
    // The keyboard's focus follows the frame, so that a screen reader says the card; a box being
    // typed in keeps it.
    if (KeysOnHand()) fan_[row_]->setFocus(Qt::OtherFocusReason);
}

bool THandKeys::KeysOnHand() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || focus == frame_->parentWidget() ||
           std::find(fan_.begin() + 1, fan_.end(), focus) != fan_.end();
}

int THandKeys::FocusedRow() const {
    const auto at = std::find(fan_.begin() + 1, fan_.end(), QApplication::focusWidget());
    return at == fan_.end() ? 0 : static_cast<int>(at - fan_.begin());
}

void THandKeys::Move(int step) {
    if (!engine_.WaitsForHuman()) return;
    used_ = true;
    const quorvane::RowList rows = engine_.AcceptedRows();
    if (rows.empty()) return;
    if (frame_->isVisible() && Playable(row_)) {
        // The next playable card on that side, round the fan.
        const std::vector<int> order(rows.begin(), rows.end());
        const auto at = std::find(order.begin(), order.end(), row_) - order.begin();
        const auto count = static_cast<long>(order.size());
        row_ = order[static_cast<std::size_t>(((at + step) % count + count) % count)];
    }
    Refresh();
}

void THandKeys::PlayFramed() {
    if (!engine_.WaitsForHuman()) return;
    used_ = true;
    // A card the focus stands on (Tab goes over every card of the hand) is played, or refused.
    if (const int focused = FocusedRow(); focused != 0 && focused != row_) return PlayPlace(focused);
    // A first Enter shows which card it would play; the next one plays it.
    if (!frame_->isVisible() || !Playable(row_)) return Refresh();
    PlayPlace(row_);
}

void THandKeys::PlayPlace(int row) {
    if (!engine_.WaitsForHuman() || engine_.State.HandTable[row][quorvane::Human] == 0) return;
    used_ = true;
    // A card that may not be played goes to the click's handler too: it is refused with its reason.
    if (Playable(row)) {
        frame_->hide();
        if (KeysOnHand()) frame_->parentWidget()->setFocus(Qt::OtherFocusReason);
    }
    play_(row);
}

void AddPanelKeys(const PanelButtons& buttons) {
    // The options panel's keys work only while it is shown.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* start = new QShortcut(key, buttons.OptionsPanel);
        QObject::connect(start, &QShortcut::activated, buttons.Start, &QPushButton::click);
    }
    auto* leave = new QShortcut(Qt::Key_Escape, buttons.OptionsPanel);
    QObject::connect(leave, &QShortcut::activated, buttons.Leave, &QPushButton::click);
    buttons.Start->setToolTip(QStringLiteral("Touche : Entrée"));
    buttons.Leave->setToolTip(QStringLiteral("Touche : Échap"));

    AddButtonKey(buttons.Help, QKeySequence(Qt::Key_F1));
    AddButtonKey(buttons.Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    AddButtonKey(buttons.Sound, QKeySequence(Qt::Key_S));
    AddButtonKey(buttons.Animation, QKeySequence(Qt::Key_A));
}
