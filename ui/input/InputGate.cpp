#include "input/InputGate.h"

#include <QApplication>
#include <QEvent>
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
    return owner && static_cast<QWidget*>(owner)->window() == window_;
}
