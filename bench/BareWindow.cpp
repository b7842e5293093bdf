// The yardstick of the start-up benchmark: an empty Qt Widgets window of the table's size, shown as
// the game shows its table, and nothing else.
#include "Unit1.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(TableDesignSize);
    window.show();
    return QApplication::exec();
}
