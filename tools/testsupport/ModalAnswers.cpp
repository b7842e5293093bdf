/*
 * Drives the table's modal windows with real mouse and key events, reporting false where there was
 * nothing to act on.
 */
#include "ModalAnswers.h"

#include "Controls.h"
#include "TableLayout.h"
#include "Unit1.h"
#include "Unit3.h"
#include "news/HandSummary.h"
#include "news/TableNews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

QWidget* ShownModalWindow() {
    QWidget* modal = OpenTableDialog();
    // A dialog that exists but is hidden counts as none.
    return modal && modal->isVisible() ? modal : nullptr;
}

bool ClickBoxButton(QMessageBox* box, const QString& caption) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    return false;
}

void ClickSuitWindow(TForm3* window, int x) {
    // The click lands at the picture's vertical middle, so x alone picks the box.
    QTest::mouseClick(window->Image14, Qt::LeftButton, {}, QPoint(x, quorvane::SuitChoiceSize.Height / 2));
}

int TakeSuitPress(std::deque<int>& presses) {
    // No planned press left: an x inside the pass box.
    if (presses.empty()) return quorvane::PassBoxLeft + 25; // inside the pass box
    const int x = presses.front();
    presses.pop_front();
    return x;
}

bool CloseWinningHand(TForm1& table) {
    if (!table.ReadsWinningHand()) return false;
    QTest::mouseClick(table.News().HandSummary, Qt::LeftButton);
    return true;
}

void TypeInto(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects the whole text, so the typed keys replace it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}
