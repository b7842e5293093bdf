#include "input/KeyboardPlay.h"

#include "Controls.h"
#include "input/InputGate.h"
#include "news/TableNews.h"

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

// The frame around the card the keys have chosen: a light blue band edged in black, seen on the
// cloth and on the white of the cards alike, and unlike the lesson's golden frame or the green and
// red marks of the playable and refused cards.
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
        const qreal band = std::max(4.0, height() / 28.0);
        const QRectF outline = QRectF(rect()).adjusted(band / 2, band / 2, -band / 2, -band / 2);
        painter.setPen(QPen(Qt::black, band));
        painter.drawRoundedRect(outline, 8, 8);
        painter.setPen(QPen(QColor(0x30, 0xd0, 0xff), band / 2));
        painter.drawRoundedRect(outline, 8, 8);
    }
};

constexpr int FrameMargin = 5; // pixels around the card

bool IsDigitKey(int key) {
    return key >= Qt::Key_1 && key <= Qt::Key_9;
}

bool IsHandKey(int key) {
    return IsDigitKey(key) || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Return ||
           key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Adds the key to a button's tooltip and makes the key press the button.
void AddButtonKey(QAbstractButton* button, const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, button->window());
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    const QString name = key.toString(QKeySequence::NativeText);
    button->setToolTip(button->toolTip().isEmpty() ? QObject::tr("Touche : ") + name
                                                   : button->toolTip() + QStringLiteral(" (") + name + ')');
}

} // namespace

THandKeys::THandKeys(QWidget& table, const quorvane::Engine& engine, const std::array<TImage*, 17>& pictures,
                     TInputGate& gate, TTableNews& news, std::function<void(int)> play)
    : QObject(&table), table_(table), engine_(engine), news_(news), play_(std::move(play)),
      frame_(new THandFrame(&table)) {
    std::copy(pictures.begin() + 1, pictures.begin() + fan_.size(), fan_.begin() + 1);
    // The keys reach the table when no control of its own takes them (a points box being typed in
    // keeps its digits and arrows).
    table.setFocusPolicy(Qt::StrongFocus);
    table.installEventFilter(this);
    for (int row = 1; row <= 8; ++row)
        fan_[row]->installEventFilter(this);
    // While the computers play, the table holds the keys back: the hand's keys still say why.
    connect(&gate, &TInputGate::KeyWithheld, this, [this](int key) {
        if (IsHandKey(key) && KeysOnHand() && !engine_.WaitsForHuman()) Tell(WhyNotNow());
    });
}

bool THandKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (watched != &table_) FocusMoved(watched, event->type() == QEvent::FocusIn);
        return false;
    }
    if (event->type() != QEvent::KeyPress || watched != &table_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~(Qt::KeypadModifier)) return false;
    return TakeKey(key->key());
}

bool THandKeys::TakeKey(int key) {
    switch (key) {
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
        if (!IsDigitKey(key)) return false;
        PlayPlace(key - Qt::Key_0);
        return true;
    }
}

int THandKeys::FramedRow() const {
    return frame_->isVisible() ? row_ : 0;
}

bool THandKeys::Playable(int row) const {
    return engine_.AcceptsClick(row);
}

bool THandKeys::Holds(int row) const {
    return row >= 1 && row <= 8 && engine_.State.HandTable[row][quorvane::Human] != 0;
}

int THandKeys::CardsHeld() const {
    int held = 0;
    for (int row = 1; row <= 8; ++row)
        held += Holds(row) ? 1 : 0;
    return held;
}

int THandKeys::RowAtPlace(int place) const {
    for (int row = 1; row <= 8; ++row)
        if (Holds(row) && --place == 0) return row;
    return 0;
}

QString THandKeys::WhyNotNow() const {
    if (CardsHeld() == 0) return QObject::tr("Vous n'avez pas de cartes en main.");
    return QObject::tr("Ce n'est pas à vous de jouer.");
}

void THandKeys::Tell(const QString& why) {
    news_.Voices->Announcer->Say(why);
    // At his turn, the player who looks at his hand reads it over the fan too.
    if (news_.TurnSign->TurnShown()) news_.TurnSign->Refuse(0, why);
}

void THandKeys::Refresh() {
    if (const int focused = FocusedRow(); focused != 0) {
        row_ = focused;
        return ShowFrame();
    }
    if (!used_ || engine_.AcceptedRows().empty()) {
        frame_->hide();
        return;
    }
    Choose(Playable(row_) ? row_ : engine_.AcceptedRows().front());
}

void THandKeys::Choose(int row) {
    row_ = row;
    ShowFrame();
    // The keyboard's focus follows the frame, so that a screen reader says the card; a box being
    // typed in keeps it.
    if (KeysOnHand()) fan_[row_]->setFocus(Qt::OtherFocusReason);
}

void THandKeys::ShowFrame() {
    frame_->setGeometry(
        fan_[row_]->geometry().adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    frame_->show();
    frame_->raise();
}

void THandKeys::FocusMoved(QObject* card, bool in) {
    const auto at = std::find(fan_.begin() + 1, fan_.end(), card);
    if (at == fan_.end()) return;
    const int row = static_cast<int>(at - fan_.begin());
    if (in && Holds(row)) {
        // Tab on a card frames it, playable or not: Enter plays or refuses the card seen framed.
        used_ = true;
        row_ = row;
        ShowFrame();
    } else if (!in && FocusedRow() == 0 && engine_.AcceptedRows().empty()) {
        frame_->hide();
    }
}

bool THandKeys::KeysOnHand() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || focus == &table_ ||
           std::find(fan_.begin() + 1, fan_.end(), focus) != fan_.end();
}

int THandKeys::FocusedRow() const {
    const auto at = std::find(fan_.begin() + 1, fan_.end(), QApplication::focusWidget());
    const int row = at == fan_.end() ? 0 : static_cast<int>(at - fan_.begin());
    return Holds(row) ? row : 0;
}

void THandKeys::Move(int step) {
    if (!engine_.WaitsForHuman()) return Tell(WhyNotNow());
    used_ = true;
    const quorvane::RowList rows = engine_.AcceptedRows();
    if (rows.empty()) return;
    if (!frame_->isVisible()) return Refresh();
    // The next playable card on that side of the framed one, round the fan.
    const std::vector<int> order(rows.begin(), rows.end());
    if (step > 0) {
        const auto next = std::upper_bound(order.begin(), order.end(), row_);
        return Choose(next == order.end() ? order.front() : *next);
    }
    const auto next = std::lower_bound(order.begin(), order.end(), row_);
    Choose(next == order.begin() ? order.back() : *(next - 1));
}

void THandKeys::PlayFramed() {
    if (!engine_.WaitsForHuman()) return Tell(WhyNotNow());
    used_ = true;
    // A first press shows which card the next one plays.
    if (!frame_->isVisible()) return Refresh();
    PlayRow(row_);
}

void THandKeys::PlayPlace(int place) {
    if (!engine_.WaitsForHuman()) return Tell(WhyNotNow());
    const int row = RowAtPlace(place);
    if (row != 0) return PlayRow(row);
    const int held = CardsHeld();
    Tell(held == 1 ? QObject::tr("Vous n'avez qu'une carte.")
                   : QObject::tr("Vous n'avez que %1 cartes.").arg(held));
}

void THandKeys::PlayRow(int row) {
    used_ = true;
    // A card that may not be played goes to the click's handler too: it is refused with its reason.
    if (Playable(row)) {
        frame_->hide();
        if (KeysOnHand()) table_.setFocus(Qt::OtherFocusReason);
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
    buttons.Start->setToolTip(QObject::tr("Touche : Entrée"));
    buttons.Leave->setToolTip(QObject::tr("Touche : Échap"));

    AddButtonKey(buttons.Help, QKeySequence(Qt::Key_F1));
    AddButtonKey(buttons.Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    AddButtonKey(buttons.Sound, QKeySequence(Qt::Key_S));
    AddButtonKey(buttons.Animation, QKeySequence(Qt::Key_A));
}
