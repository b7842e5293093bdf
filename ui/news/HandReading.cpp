#include "news/HandReading.h"

#include "news/HandSummary.h"

#include <QApplication>
#include <QKeyEvent>

THandReading::THandReading(THandSummary& summary) : summary_(summary) {
    // Installed last, it sees the player's input before the table's gate keeps it away.
    qApp->installEventFilter(this);
}

THandReading::~THandReading() {
    qApp->removeEventFilter(this);
}

bool THandReading::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == &summary_) {
        summary_.Close();
        return true;
    }
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // Entrée, the key a player presses first, closes it as Échap does.
    const int pressed = key ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (pressed != Qt::Key_Escape && pressed != Qt::Key_Return && pressed != Qt::Key_Enter) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != summary_.window()) return false;
    // The key reaches the table as a key, not as the table's shortcut, which the gate keeps quiet.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    else
        summary_.Close();
    return true;
}
