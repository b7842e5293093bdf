#include "Unit2.h"

TForm2::TForm2(QWidget* parent, int milliseconds)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                          Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(0.0);
    setFixedSize(116, 54);
    move(-600, -600);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(milliseconds);
    connect(&Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1.start();
}

void TForm2::Timer1Timer() {
    accept();
}
