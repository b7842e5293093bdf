// The windows the table puts on the screen while a match starts and a deal is bid and played: the
// boxes and the suit choice stand over the table as its own windows, so that any desktop places
// them over it, and nothing else ever shows (the pauses show no window at all).
// Run on the offscreen screen, and on real display servers when they are installed.
#include "TableHarness.h"

#include <QTest>
#include <QWindow>

class TableWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheTableAndItsBoxesShow();
};

namespace {

// Every window that shows while it lives.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }

    struct Shown {
        QString Name;
        const QWindow* Window;          // compared only, as it may be gone
        const QWindow* TransientParent; // the window it stands over, when it showed
    };
    std::vector<Shown> Windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<QWindow*>(watched); window && event->type() == QEvent::Show)
            Windows.push_back({window->objectName(), window, window->transientParent()});
        return false;
    }
};

} // namespace

void TableWindowsTest::onlyTheTableAndItsBoxesShow() {
    ShownWindows shown;
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    // Every box gets "Oui", the suit choice its pass; the test ends at the first card of the human.
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return harness.Table->engine().WaitsForHuman(); }, 20000));
    QVERIFY(!harness.Boxes.Seen.isEmpty());

    const QWindow* table = harness.Table->windowHandle();
    int over = 0;
    for (const ShownWindows::Shown& window : shown.Windows) {
        QVERIFY2(!window.Name.startsWith(QStringLiteral("Form2")), "a pause window showed");
        if (window.Window == table) continue;
        QVERIFY2(window.TransientParent == table,
                 qPrintable(window.Name + QStringLiteral(" does not stand over the table")));
        ++over;
    }
    // The boxes answered, and nothing else.
    QCOMPARE(over, harness.Boxes.Seen.size());
}

QTEST_MAIN(TableWindowsTest)
#include "TableWindowsTest.moc"
