// The table's layout, driven through the real window: the sprite banks' cells, the design places
// of the pictures and texts, the fit of the table on its screen, its scale with its window and the
// device pixels of the pictures it draws.
#include "TableHarness.h"

#include "TableLayout.h"
#include "Unit3.h"
#include "dialogs/AdvicePanel.h"
#include "pictures/Drawing.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

class TableLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void getCellCutsTheSheet();
    void tableFitsItsScreen();
    void layoutPlacesAreTheTableDesign_data();
    void layoutPlacesAreTheTableDesign();
    void textIdsReachTheirControls();
    void tableScalesWithItsWindow_data();
    void tableScalesWithItsWindow();
    void panelsKeepTheirGroundBesideTheBars();
    void picturesAreDrawnAtTheDevicePixels();
    void boxesStandInsideTheTable_data();
    void boxesStandInsideTheTable();
    void adviceReasonsStayOnTheTable();
};

void TableLayoutTest::getCellCutsTheSheet() {
    TableHarness harness;
    TBankImg* left = harness.Table->ILG;
    // The sheet is drawn when its first cell is asked for.
    const QImage first = left->GetCell(0);
    const QImage sheet = left->Picture();
    QCOMPARE(sheet.size(), QSize(1539, 200));
    QCOMPARE(first, sheet.copy(0, 0, 171, 200));
    QCOMPARE(left->GetCell(8), sheet.copy(1368, 0, 171, 200));
    QCOMPARE(harness.Table->ILH->GetCell(8).size(), QSize(201, 157));
    QCOMPARE(harness.Table->ILD->GetCell(8).size(), QSize(181, 209));
    // The empty hand is all ground; the full one is not.
    const QImage empty = left->GetCell(8);
    for (int y = 0; y < empty.height(); y += 7)
        for (int x = 0; x < empty.width(); x += 7)
            QCOMPARE(empty.pixel(x, y), HandGround);
    QVERIFY(left->GetCell(0).pixel(85, 100) != HandGround);

    // Several rows: cells are counted row after row.
    TBankImg bank(nullptr);
    bank.SetRows(2);
    bank.SetCols(3);
    QImage grid(30, 20, QImage::Format_RGB32);
    for (int cell = 0; cell < 6; ++cell)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                grid.setPixel((cell % 3) * 10 + x, (cell / 3) * 10 + y, qRgb(cell * 40, 0, 0));
    bank.SetPicture(grid);
    QCOMPARE(bank.GetCell(4).size(), QSize(10, 10));
    QCOMPARE(bank.GetCell(4).pixel(5, 5), qRgb(160, 0, 0));
}

void TableLayoutTest::tableFitsItsScreen() {
    QCOMPARE(TableScaleFor({1920, 1080}), 1.0);
    QCOMPARE(TableScaleFor({3840, 2160}), 1.0);
    QCOMPARE(TableScaleFor({1366, 740}), 740.0 / 879.0);

    TableHarness harness;
    const QRect available = harness.Table->screen()->availableGeometry();
    QVERIFY(available.contains(harness.Table->geometry()));
    QCOMPARE(harness.Table->size(), (QSizeF(TableDesignSize) * TableScaleFor(available.size())).toSize());
    // The window is of whole pixels: the table's scale is the one its window allows.
    const qreal scale = harness.Table->Scale();
    QVERIFY(qAbs(scale - TableScaleFor(available.size())) < 0.002);
    // Every control keeps its place on the table at the table's scale: the last card of the hand
    // still ends where the design puts it.
    TImage* last = harness.Table->Image[8];
    QCOMPARE(harness.Table->DesignGeometry(last), QRect(807, 637, 102, 154));
    QCOMPARE(last->geometry().right() + 1, qRound((807 + 102) * scale));
    QCOMPARE(last->geometry().top(), qRound(637 * scale));
    // The engine moves pictures in table coordinates.
    harness.Table->MovePicture(quorvane::ImageId::Image10, 356, 356);
    QCOMPARE(harness.Table->Image[10]->geometry().left(), qRound(356 * scale));
    QCOMPARE(harness.Table->DesignGeometry(harness.Table->Image[10]).topLeft(), QPoint(356, 356));
}

void TableLayoutTest::layoutPlacesAreTheTableDesign_data() {
    QTest::addColumn<int>("image");
    QTest::addColumn<QPoint>("layout");
    QTest::addColumn<QRect>("design");
    const QSize card(102, 154);
    // The human's fan, left to right, then the centre places of seats 1..4.
    const QPoint fan[8] = {{363, 637}, {427, 629}, {491, 621}, {555, 613},
                           {619, 613}, {683, 621}, {747, 629}, {807, 637}};
    for (int row = 1; row <= 8; ++row) {
        const quorvane::TablePoint place = quorvane::HandFan[row];
        QTest::addRow("fan row %d", row) << row << QPoint(place.Left, place.Top) << QRect(fan[row - 1], card);
    }
    const QPoint centre[4] = {{584, 453}, {456, 356}, {584, 250}, {706, 356}};
    for (int seat = 1; seat <= 4; ++seat) {
        const quorvane::TablePoint place = quorvane::CentrePlace[seat];
        QTest::addRow("centre seat %d", seat)
            << 8 + seat << QPoint(place.Left, place.Top) << QRect(centre[seat - 1], card);
    }
}

void TableLayoutTest::layoutPlacesAreTheTableDesign() {
    QFETCH(int, image);
    QFETCH(QPoint, layout);
    QFETCH(QRect, design);
    QCOMPARE(layout, design.topLeft());
    TableHarness harness;
    TImage* picture = harness.Table->Image[image];
    QCOMPARE(harness.Table->DesignGeometry(picture), design);
    if (image > 8) return;
    // Wherever the human's card flew, a new deal puts it back in the fan.
    harness.Table->MovePicture(quorvane::ImageId(image), 0, 0);
    harness.Start();
    harness.AddOrderedDeal();
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
    QTRY_VERIFY(harness.Table->engine().WaitsForHuman());
    QCOMPARE(harness.Table->DesignGeometry(picture), design);
}

void TableLayoutTest::textIdsReachTheirControls() {
    // Every text id writes in the control of its name, and in no other.
    TableHarness harness;
    for (int id = 1; id < quorvane::TextIdCount; ++id)
        harness.Table->SetText(quorvane::TextId(id), {"text ", id});
    const QList<QLabel*> labels = harness.Table->findChildren<QLabel*>();
    int written = 0;
    for (const QLabel* label : labels) {
        if (!label->text().startsWith(QStringLiteral("text "))) continue;
        ++written;
        const int id = label->text().mid(5).toInt();
        const QString name = label->objectName();
        const bool expected = (id <= 22 && name == QStringLiteral("ET%1").arg(id)) ||
                              (id > 22 && id <= 26 && name == QStringLiteral("Label%1").arg(id - 19)) ||
                              (id == 27 && name == QStringLiteral("Meilleur"));
        QVERIFY2(expected, qPrintable(name + QStringLiteral(" shows id ") + QString::number(id)));
    }
    QCOMPARE(written, quorvane::TextIdCount - 1);
}

void TableLayoutTest::tableScalesWithItsWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("wider window") << "1600x900";
    QTest::newRow("taller window") << "1000x1000";
    QTest::newRow("Ctrl+Minus") << "zoom out";
    QTest::newRow("Ctrl+Plus after Ctrl+Minus") << "zoom out in";
}

void TableLayoutTest::tableScalesWithItsWindow() {
    QFETCH(QString, how);
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    QVERIFY(QTest::qWaitForWindowActive(&table));
    if (how.contains('x')) {
        const QStringList size = how.split('x');
        table.resize(size[0].toInt(), size[1].toInt());
    } else {
        for (const QString& step : how.split(' ').mid(1)) {
            const QSize stepBefore = table.size();
            QTest::keyClick(&table, step == QStringLiteral("in") ? Qt::Key_Plus : Qt::Key_Minus,
                            Qt::ControlModifier);
            QVERIFY(step == QStringLiteral("in") ? table.width() > stepBefore.width()
                                                 : table.width() < stepBefore.width());
        }
    }
    // The cloth is the table: it keeps the table's proportions, centred in the window, and every
    // control keeps its place on it.
    const QRect cloth = table.ImageTapis->geometry();
    const qreal scale = table.Scale();
    QVERIFY(qAbs(cloth.width() - TableDesignSize.width() * scale) <= 1);
    QVERIFY(qAbs(cloth.height() - TableDesignSize.height() * scale) <= 1);
    QVERIFY(qAbs(cloth.center().x() - table.rect().center().x()) <= 1);
    QVERIFY(qAbs(cloth.center().y() - table.rect().center().y()) <= 1);
    QVERIFY(cloth.width() == table.width() || cloth.height() == table.height());
    const QRect last = table.Image[8]->geometry().translated(-cloth.topLeft());
    QVERIFY(qAbs(last.left() - 807 * scale) <= 1);
    QVERIFY(qAbs(last.top() - 637 * scale) <= 1);
    QVERIFY(qAbs(last.width() - 102 * scale) <= 1);
}

void TableLayoutTest::panelsKeepTheirGroundBesideTheBars() {
    // A window wider than the table shows black bars at its sides; the panels on the table keep
    // the desktop's ground under their black captions.
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    table.resize(TableDesignSize.width() + 200, TableDesignSize.height());
    QVERIFY(table.ImageTapis->x() > 2);
    QCOMPARE(table.grab().toImage().pixelColor(2, table.height() / 2), QColor(Qt::black));
    const QColor desktop = QApplication::palette().color(QPalette::Window);
    for (QWidget* panel : {static_cast<QWidget*>(table.Panel1), static_cast<QWidget*>(table.Panel7)}) {
        const QImage ground = panel->grab().toImage();
        QCOMPARE(ground.pixelColor(ground.width() / 2, ground.height() - 3), desktop);
    }
}

void TableLayoutTest::picturesAreDrawnAtTheDevicePixels() {
    // On any screen (the HiDPI one included) the pictures the table draws itself have a device
    // pixel for each pixel of the screen: the cloth, the opponents' hands, the suit choice.
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    const qreal ratio = table.devicePixelRatioF();
    for (int seat = 2; seat <= 4; ++seat)
        table.ShowSpriteCell(seat, 0);
    // The cloth is drawn again once the window's size has settled.
    QTRY_VERIFY(table.ImageTapis->Picture().width() >= qFloor(table.ImageTapis->width() * ratio));
    const QImage& cloth = table.ImageTapis->Picture();
    QVERIFY2(
        cloth.width() >= qFloor(table.ImageTapis->width() * ratio),
        qPrintable(
            QStringLiteral("%1 pixels for %2").arg(cloth.width()).arg(table.ImageTapis->width() * ratio)));
    for (int image = 14; image <= 16; ++image) {
        const QImage& hand = table.Image[image]->Picture();
        QVERIFY(!hand.isNull());
        QVERIFY(hand.width() >= qFloor(table.Image[image]->width() * ratio));
        // The hand keeps the size of its cell on the table whatever its pixels.
        const QSize sheet = HandSheetSize(image - 12);
        QCOMPARE(hand.deviceIndependentSize().toSize(), QSize(sheet.width() / 9, sheet.height()));
    }
    TForm3 suits(&table, 3);
    QVERIFY(suits.Image14->Picture().width() >= qFloor(350 * suits.devicePixelRatioF()));
}

void TableLayoutTest::boxesStandInsideTheTable_data() {
    QTest::addColumn<bool>("bidding");
    QTest::addColumn<QString>("text");
    QTest::newRow("first round's question, its Conseil row under it")
        << true << QStringLiteral("LOLA Tu la prends cette carte?");
    QTest::newRow("a long box on the table")
        << false
        << QStringLiteral("Capot !\nMARIUS gagne tous les plis et marque 252 points.\nFin de la main.");
}

void TableLayoutTest::boxesStandInsideTheTable() {
    QFETCH(bool, bidding);
    QFETCH(QString, text);
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    table.Panel1->hide();
    const std::string words = text.toStdString();
    const quorvane::TableText shown(words);
    if (bidding)
        table.Ask(quorvane::Question::TakeTurnedCard, shown);
    else
        table.Inform(shown, quorvane::BoxSpot::Table);
    // The table is its cloth, on the screen.
    const QRect cloth(table.mapToGlobal(table.ImageTapis->geometry().topLeft()), table.ImageTapis->size());
    const QRect box = harness.Boxes.Frames.back();
    QVERIFY2(cloth.contains(box),
             qPrintable(QStringLiteral("the box stands at %1,%2 to %3,%4 on a table to %5,%6")
                            .arg(box.left())
                            .arg(box.top())
                            .arg(box.right())
                            .arg(box.bottom())
                            .arg(cloth.right())
                            .arg(cloth.bottom())));
    // It leaves the player his own cards, his score and the trick in sight.
    QList<QWidget*> kept{table.Panel5};
    for (int image = 1; image <= 12; ++image)
        kept << table.Image[image];
    for (QWidget* control : kept) {
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!box.intersects(place), qPrintable(control->objectName() + QStringLiteral(" is covered")));
    }
}

// The longest "Pourquoi ?" of a card (three long names, points of three figures, the longest reason)
// stands whole on the table, above the advice's buttons, which stay where they are.
void TableLayoutTest::adviceReasonsStayOnTheTable() {
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    table.Panel1->hide();
    quorvane::GameState state;
    const int longNames[] = {0, 11, 12, 16}; // deal codes: la Dame, le Valet and le Sept of a suit
    for (int row = 1; row <= 3; ++row) {
        state.HandTable[row][quorvane::Human] = row;
        state.CardPicture[row] = longNames[row];
    }
    quorvane::ExpertChoice choice{1, 267, 250, 3};
    choice.Best = {{{1, 267}, {2, 250}, {3, 248}}};
    TAdvicePanel& panel = *table.PanelConseil;
    const QRect conseil = panel.BoutonConseil->geometry();
    panel.ShowAdvice(ReasonsLine(state, choice, quorvane::AdviceReason::PointsAtRisk));
    QApplication::processEvents();
    QCOMPARE(panel.BoutonConseil->geometry(), conseil);
    const QLabel& line = *panel.LigneConseil;
    QVERIFY(line.isVisible());
    QVERIFY(line.text().contains(QStringLiteral("ce que vous pouvez espérer marquer dans la donne")));
    const QRect cloth(table.mapToGlobal(table.ImageTapis->geometry().topLeft()), table.ImageTapis->size());
    const QRect shown(line.mapToGlobal(QPoint(0, 0)), line.size());
    QVERIFY2(cloth.contains(shown),
             qPrintable(QStringLiteral("the line stands at %1,%2 to %3,%4 on a table to %5,%6")
                            .arg(shown.left())
                            .arg(shown.top())
                            .arg(shown.right())
                            .arg(shown.bottom())
                            .arg(cloth.right())
                            .arg(cloth.bottom())));
    QVERIFY2(line.heightForWidth(line.width()) <= line.height(),
             qPrintable(QStringLiteral("the text needs %1 pixels of %2")
                            .arg(line.heightForWidth(line.width()))
                            .arg(line.height())));
    QVERIFY(!shown.intersects(
        QRect(panel.BoutonConseil->mapToGlobal(QPoint(0, 0)), panel.BoutonConseil->size())));
}

QTEST_MAIN(TableLayoutTest)
#include "TableLayoutTest.moc"
