/*
 * The pause starts as soon as it is built: Timer1's single tick emits Finished, which ends it.
 */
#include "Unit2.h"

TForm2::TForm2(QObject* parent, int milliseconds) : QObject(parent) {
    setObjectName(QStringLiteral("Form2"));
    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(milliseconds);
    connect(&Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1.start();
}

void TForm2::Timer1Timer() {
    emit Finished();
}
