#include "input/InputGate.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IsPlayerInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

TInputGate::TInputGate(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

bool TInputGate::eventFilter(QObject* watched, QEvent* event) {
    if (holds_ == 0 || !IsPlayerInput(event->type())) return false;
    // A key that only reads the table aloud changes nothing: it works while the game waits.
    if (event->type() == QEvent::Shortcut && watched->property(ReadsOnly).toBool()) return false;
    // Only the window's own controls are kept quiet: the box or the suit choice the game waits
    // for is a window of its own and takes its clicks and keys.
    // A key of the table's (a shortcut) belongs to the widget that holds it.
    QObject* owner = watched;
    while (owner && !owner->isWidgetType())
        owner = owner->parent();
    if (!owner || static_cast<QWidget*>(owner)->window() != window_) return false;
    if (event->type() == QEvent::KeyPress && IsFirstReceiver(watched))
        emit KeyWithheld(static_cast<QKeyEvent*>(event)->key());
    return true;
}

bool TInputGate::IsFirstReceiver(const QObject* watched) const {
    // A key goes to the focused control first, then up to its parents: it is told once.
    const QWidget* focus = QApplication::focusWidget();
    return watched == (focus ? focus : window_);
}
