// The options panel, the tool panel, the start-up of the table, the sprite banks and the fit of
// the table on its screen, driven through the real window.
#include "TableHarness.h"

#include "TableLayout.h"
#include "Unit3.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/QtFrench.h"
#include "pictures/Drawing.h"
#include "pictures/PictureCache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>

class TablePanelsTest : public QObject {
    Q_OBJECT
private slots:
    void startUpIsDoneOnce();
    void startButtonTakesTheOptions_data();
    void startButtonTakesTheOptions();
    void soundAndAnimationButtonsSwitch();
    void pointsFollowEdit11IntoEdit1Only();
    void upDownArrowsWrapAround();
    void pointsArrowsTakeWheelKeysAndRepeat_data();
    void pointsArrowsTakeWheelKeysAndRepeat();
    void pointsTypedAreJudgedWhenTypingStops();
    void pointsThatAreNotANumberAreRefused_data();
    void pointsThatAreNotANumberAreRefused();
    void backgroundPicture();
    void backgroundPictureShowsTheBlackGroundThroughItsHoles();
    void aClothDrawnAtStartIsKeptInTheCache();
    void quitQuestion();
    void helpShowsThePageInTheGame();
    void toolCaptionsAreReadable();
    void qtDialogsSpeakFrench();
    void getCellCutsTheSheet();
    void tableFitsItsScreen();
    void layoutPlacesAreTheTableDesign_data();
    void layoutPlacesAreTheTableDesign();
    void textIdsReachTheirControls();
    void tableScalesWithItsWindow_data();
    void tableScalesWithItsWindow();
    void panelsKeepTheirGroundBesideTheBars();
    void picturesAreDrawnAtTheDevicePixels();
};

void TablePanelsTest::startUpIsDoneOnce() {
    TableHarness harness;
    harness.Start();
    QCOMPARE(harness.State().TargetPoints, 2500);
    QCOMPARE(harness.State().SpriteFrame, 1);
    QCOMPARE(harness.State().AnimationOn, 0);
    const bool sound = WaveOutputCount() > 0;
    QCOMPARE(int(harness.State().SoundOn), sound ? 1 : 0);
    if (!sound) {
        QCOMPARE(harness.Boxes.Seen,
                 QStringList{QStringLiteral("Désolé!...Vous n'avez pas de carte sonore.!")});
        QCOMPARE(harness.Boxes.PanelVisible.front(), false);
    }
    const qsizetype boxes = harness.Boxes.Seen.size();

    // The table comes back to the front after one of its own boxes: nothing is done again.
    harness.Table->Edit11->setText(QStringLiteral("3000"));
    harness.Table->Panel1->hide();
    harness.Table->Inform("Validez cette main", quorvane::BoxSpot::Table);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(harness.Table, &activation);
    QTest::qWait(20);
    QCOMPARE(harness.State().TargetPoints, 3000);
    QVERIFY(!harness.Table->Panel1->isVisible());
    QCOMPARE(harness.Boxes.Seen.size(), boxes + 1);
}

void TablePanelsTest::startButtonTakesTheOptions_data() {
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QString>("animationCaption");
    QTest::addColumn<QString>("animationBox");
    QTest::newRow("both") << true << true << "Oter l' Animation"
                          << "Animation activée.";
    QTest::newRow("silent, still") << false << false << "Mettre Animation"
                                   << "Animation innactive.";
}

void TablePanelsTest::startButtonTakesTheOptions() {
    QFETCH(bool, sound);
    QFETCH(bool, animation);
    QFETCH(QString, animationCaption);
    QFETCH(QString, animationBox);
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    harness.Table->Edit10->setText(QStringLiteral("LOLA"));
    harness.Table->CheckBox1->setChecked(sound);
    harness.Table->CheckBox2->setChecked(animation);
    harness.Boxes.Seen.clear();
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);

    QCOMPARE(harness.Boxes.Seen.value(0), animationBox);
    QCOMPARE(harness.State().PlayerName, std::string("LOLA"));
    QCOMPARE(int(harness.State().SoundOn), sound ? 1 : 0);
    QCOMPARE(harness.State().AnimationOn, animation ? 1 : 0);
    QCOMPARE(harness.Table->BitBtn3->text(), animationCaption);
    QCOMPARE(harness.Table->BitBtn2->text(), QStringLiteral("Oter le Son"));
    QVERIFY(!harness.Table->Panel1->isVisible());
    // The match has started: the first question of the bidding came up.
    QVERIFY(harness.Boxes.Seen.contains(QStringLiteral("LOLA Tu la prends cette carte?")));
}

void TablePanelsTest::soundAndAnimationButtonsSwitch() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    harness.Table->CheckBox1->setChecked(false);
    harness.Table->CheckBox2->setChecked(false);
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
    QTRY_VERIFY(harness.Table->engine().WaitsForHuman());

    struct Click {
        QPushButton* Button;
        QString Caption;
        QString Box;
        int SoundOn;
        int AnimationOn;
    };
    const Click clicks[] = {
        {harness.Table->BitBtn2, "  Oter le Son", "Le son est actif.", 1, 0},
        {harness.Table->BitBtn2, "Mettre le Son", "Le son est innactif.", 0, 0},
        {harness.Table->BitBtn3, "Oter l' Animation", "Animation activée.", 0, 1},
        {harness.Table->BitBtn3, "Mettre Animation", "Animation innactive.", 0, 0},
    };
    QCOMPARE(harness.Table->BitBtn2->text(), QStringLiteral("Oter le Son"));
    for (const Click& click : clicks) {
        harness.Boxes.Seen.clear();
        QTest::mouseClick(click.Button, Qt::LeftButton);
        QCOMPARE(click.Button->text(), click.Caption);
        QCOMPARE(harness.Boxes.Seen, QStringList{click.Box});
        QCOMPARE(int(harness.State().SoundOn), click.SoundOn);
        QCOMPARE(harness.State().AnimationOn, click.AnimationOn);
    }
    QCOMPARE(harness.Boxes.Corners.back(), harness.Table->pos() + QPoint(658, 670));
    QCOMPARE(harness.Boxes.Titles.back(), ApplicationTitle());
    QCOMPARE(harness.Boxes.Buttons.back(), QStringList{"Oui"});
}

void TablePanelsTest::pointsFollowEdit11IntoEdit1Only() {
    TableHarness harness;
    harness.Start();
    harness.Table->Edit11->selectAll();
    QTest::keyClicks(harness.Table->Edit11, QStringLiteral("3000"));
    QCOMPARE(harness.State().TargetPoints, 3000);
    QCOMPARE(harness.Table->Edit1->text(), QStringLiteral("3000"));

    harness.Table->Edit1->selectAll();
    QTest::keyClicks(harness.Table->Edit1, QStringLiteral("4500"));
    QCOMPARE(harness.State().TargetPoints, 4500);
    QCOMPARE(harness.Table->Edit11->text(), QStringLiteral("3000"));
    QVERIFY(harness.Boxes.Seen.filter(QStringLiteral("points")).isEmpty());
}

void TablePanelsTest::upDownArrowsWrapAround() {
    TableHarness harness;
    harness.Start();
    const QPoint up(8, 2);
    const QPoint down(8, 21);
    harness.Table->Edit1->setText(QStringLiteral("10000"));
    QTest::mouseClick(harness.Table->HB, Qt::LeftButton, {}, up);
    QCOMPARE(harness.Table->Edit1->text(), QStringLiteral("200"));
    QCOMPARE(harness.State().TargetPoints, 200);

    harness.Table->Edit11->setText(QStringLiteral("200"));
    QTest::mouseClick(harness.Table->UpDown1, Qt::LeftButton, {}, down);
    QCOMPARE(harness.Table->Edit11->text(), QStringLiteral("10000"));
    QCOMPARE(harness.Table->Edit1->text(), QStringLiteral("10000"));
    QCOMPARE(harness.State().TargetPoints, 10000);
    QTest::mouseClick(harness.Table->UpDown1, Qt::LeftButton, {}, down);
    QCOMPARE(harness.State().TargetPoints, 9900);
}

void TablePanelsTest::pointsArrowsTakeWheelKeysAndRepeat_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("points");
    QTest::newRow("wheel up over the arrows") << "Edit1"
                                              << "wheel arrows up" << 2600;
    QTest::newRow("wheel down over the box") << "Edit11"
                                             << "wheel box down" << 2400;
    QTest::newRow("Up key") << "Edit11"
                            << "key up" << 2600;
    QTest::newRow("Down key") << "Edit1"
                              << "key down" << 2400;
}

void TablePanelsTest::pointsArrowsTakeWheelKeysAndRepeat() {
    QFETCH(QString, box);
    QFETCH(QString, action);
    QFETCH(int, points);
    TableHarness harness;
    harness.Start();
    auto* edit = harness.Table->findChild<QLineEdit*>(box);
    TUpDown* arrows = edit == harness.Table->Edit1 ? harness.Table->HB : harness.Table->UpDown1;
    const int notch = action.endsWith(QStringLiteral("up")) ? 120 : -120;
    if (action.startsWith(QStringLiteral("wheel"))) {
        QWidget* over = action.contains(QStringLiteral("arrows")) ? static_cast<QWidget*>(arrows) : edit;
        QWheelEvent wheel(QPointF(4, 4), over->mapToGlobal(QPointF(4, 4)), {}, QPoint(0, notch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    } else {
        edit->setFocus();
        QTest::keyClick(edit, notch > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(edit->text(), QString::number(points));
    QCOMPARE(harness.State().TargetPoints, points);

    // An arrow held down goes on stepping until it is let go.
    QTest::mousePress(arrows, Qt::LeftButton, {}, QPoint(8, 2));
    QVERIFY(QTest::qWaitFor([&] { return harness.State().TargetPoints >= points + 300; }));
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, QPoint(8, 2));
    const int released = harness.State().TargetPoints;
    QTest::qWait(300);
    QCOMPARE(harness.State().TargetPoints, released);
}

void TablePanelsTest::pointsTypedAreJudgedWhenTypingStops() {
    TableHarness harness;
    harness.Start();
    harness.Boxes.Seen.clear();
    TForm1& table = *harness.Table;
    table.Edit1->setFocus();
    table.Edit1->selectAll();
    QTest::keyClicks(table.Edit1, QStringLiteral("150"));
    // The player leaves the points as they are, the box keeps the focus: the points are judged.
    QTRY_COMPARE_WITH_TIMEOUT(
        harness.Boxes.Seen,
        QStringList{QStringLiteral("Le nombre de points doit être un nombre entier entre 200 et 10000.")},
        10000);
    QCOMPARE(table.Edit1->text(), QStringLiteral("2500"));
    QCOMPARE(harness.State().TargetPoints, 2500);
}

void TablePanelsTest::pointsThatAreNotANumberAreRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pressReturn");
    QTest::newRow("words in Edit11") << "Edit11"
                                     << "deux mille" << false;
    QTest::newRow("a letter after digits in Edit1") << "Edit1"
                                                    << "25x" << false;
    QTest::newRow("too few points in Edit11") << "Edit11"
                                              << "50" << true;
    QTest::newRow("nothing in Edit1") << "Edit1"
                                      << "" << true;
}

void TablePanelsTest::pointsThatAreNotANumberAreRefused() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, pressReturn);
    TableHarness harness;
    harness.Start();
    auto* edit = harness.Table->findChild<QLineEdit*>(box);
    harness.Table->Edit11->setText(QStringLiteral("3000"));
    harness.Boxes.Seen.clear();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->insert(typed); // as pasted: one change
    if (pressReturn) QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(harness.Boxes.Seen, QStringList{QStringLiteral(
                                     "Le nombre de points doit être un nombre entier entre 200 et 10000.")});
    QCOMPARE(harness.State().TargetPoints, 3000);
    QCOMPARE(edit->text(), QStringLiteral("3000"));
    QCOMPARE(harness.Table->Edit1->text(), QStringLiteral("3000"));
}

void TablePanelsTest::backgroundPicture() {
    TableHarness harness;
    harness.Start();
    const QImage cloth = harness.Table->ImageTapis->Picture();
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no picture");
    file.close();

    harness.Boxes.PictureFile = broken;
    QTest::mouseClick(harness.Table->Button3, Qt::LeftButton);
    QCOMPARE(harness.Boxes.Seen.last(), QStringLiteral("Impossible de lire cette image : ") + broken);
    QCOMPARE(harness.Table->ImageTapis->Picture(), cloth);

    const QString picture = folder.filePath(QStringLiteral("motif.png"));
    QImage motif(64, 40, QImage::Format_RGB32);
    motif.fill(Qt::darkBlue);
    QVERIFY(motif.save(picture));
    harness.Boxes.PictureFile = picture;
    QTest::mouseClick(harness.Table->Button3, Qt::LeftButton);
    QCOMPARE(harness.Table->ImageTapis->Picture().size(), motif.size());
    QCOMPARE(harness.Table->ImageTapis->Picture().pixel(1, 1), motif.pixel(1, 1));

    harness.Boxes.PictureFile.clear();
    QTest::mouseClick(harness.Table->Button3, Qt::LeftButton);
    QCOMPARE(harness.Table->ImageTapis->Picture().size(), motif.size());
}

void TablePanelsTest::backgroundPictureShowsTheBlackGroundThroughItsHoles() {
    // The ground under the cloth is left unpainted only while the cloth covers it: a picture with
    // see-through pixels shows the black ground there, never what was drawn before.
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    // A spot of the cloth between the left player's panel and the options panel.
    const QRect cloth = table.ImageTapis->geometry();
    const QPoint spot = cloth.topLeft() + QPoint(cloth.width() / 4, cloth.height() / 3);
    const auto shown = [&table, spot] {
        QImage screen(table.size(), QImage::Format_RGB32);
        screen.fill(Qt::red); // what was drawn before
        table.render(&screen);
        return screen.pixelColor(spot);
    };
    QImage holed(64, 40, QImage::Format_ARGB32);
    holed.fill(Qt::transparent);
    table.ImageTapis->SetPicture(holed, TImage::Fit::Stretch);
    QCOMPARE(shown(), QColor(Qt::black));
    QImage plain(64, 40, QImage::Format_RGB32);
    plain.fill(Qt::darkBlue);
    table.ImageTapis->SetPicture(plain, TImage::Fit::Stretch);
    QCOMPARE(shown(), QColor(Qt::darkBlue));
}

void TablePanelsTest::aClothDrawnAtStartIsKeptInTheCache() {
    // A start that finds no cloth in the cache draws it, and it is kept there once written.
    const TPictureCache cache(TPictureCache::GameFolder(), QCoreApplication::applicationFilePath());
    const QString name = QStringLiteral("cloth");
    QFile::remove(QDir(TPictureCache::GameFolder()).filePath(name + QStringLiteral(".pic")));
    QVERIFY(!cache.Holds(name));
    TableHarness harness;
    harness.Start();
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(cache.Read(name), DrawTableCloth(TableDesignSize));
}

void TablePanelsTest::quitQuestion() {
    TableHarness harness;
    harness.Start();
    harness.Boxes.Reply = [](const QString&) { return QStringLiteral("Non"); };
    QTest::mouseClick(harness.Table->Button1, Qt::LeftButton);
    QCOMPARE(harness.Boxes.Seen.last(), QStringLiteral("Etes-vous sur de vouloir quitter?"));
    QCOMPARE(harness.Boxes.Buttons.back(), (QStringList{"Oui", "Non"}));
    QCOMPARE(harness.State().DialogAnswer, quorvane::AnswerNo);
    QVERIFY(harness.Table->isVisible());

    harness.Boxes.Reply = [](const QString&) { return BoxAnswerer::Close; };
    QTest::mouseClick(harness.Table->Button1, Qt::LeftButton);
    QCOMPARE(harness.State().DialogAnswer, int(TBox::Closed));
    QVERIFY(harness.Table->isVisible());

    harness.Boxes.Reply = [](const QString&) { return QStringLiteral("Oui"); };
    QTest::mouseClick(harness.Table->Button1, Qt::LeftButton);
    QVERIFY(!harness.Table->isVisible());
}

void TablePanelsTest::helpShowsThePageInTheGame() {
    TableHarness harness;
    harness.Start();
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("Quorvane.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Aide</h1></body></html>");
    page.close();
    harness.State().StartFolder = folder.path().toStdString();
    harness.Boxes.Seen.clear();

    // Twice the same page, in one window of the game, with no box.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(harness.Table->Button2, Qt::LeftButton);
        const auto helps = harness.Table->findChildren<THelpWindow*>();
        QCOMPARE(helps.size(), 1);
        QVERIFY(helps.front()->isVisible());
        QCOMPARE(helps.front()->Page(), page.fileName());
    }
    QVERIFY(harness.Boxes.Seen.isEmpty());

    // A help page that is not there is said so.
    QVERIFY(page.remove());
    QTest::mouseClick(harness.Table->Button2, Qt::LeftButton);
    QTRY_COMPARE(harness.Boxes.Seen, QStringList{QStringLiteral("Impossible de lancer InternetExplorer.")});
}

void TablePanelsTest::toolCaptionsAreReadable() {
    // At the table's own size no caption of the tool panel is written much smaller than designed.
    TableHarness harness;
    harness.Start();
    QCOMPARE(harness.Table->Scale(), 1.0);
    for (const QPushButton* button : harness.Table->Panel7->findChildren<QPushButton*>())
        QVERIFY2(button->font().pixelSize() >= 10,
                 qPrintable(button->text() + QStringLiteral(" at %1 px").arg(button->font().pixelSize())));
}

void TablePanelsTest::qtDialogsSpeakFrench() {
    QVERIFY(SpeakQtInFrench());
    QFileDialog chooser(nullptr, QStringLiteral("Charger une image de fond"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    QStringList buttons;
    for (const QPushButton* button : chooser.findChildren<QPushButton*>())
        buttons << button->text();
    QVERIFY2(buttons.contains(QStringLiteral("Annuler")), qPrintable(buttons.join(QStringLiteral(", "))));
}

void TablePanelsTest::getCellCutsTheSheet() {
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

void TablePanelsTest::tableFitsItsScreen() {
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

void TablePanelsTest::layoutPlacesAreTheTableDesign_data() {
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

void TablePanelsTest::layoutPlacesAreTheTableDesign() {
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

void TablePanelsTest::textIdsReachTheirControls() {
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

void TablePanelsTest::tableScalesWithItsWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("wider window") << "1600x900";
    QTest::newRow("taller window") << "1000x1000";
    QTest::newRow("Ctrl+Minus") << "zoom out";
    QTest::newRow("Ctrl+Plus after Ctrl+Minus") << "zoom out in";
}

void TablePanelsTest::tableScalesWithItsWindow() {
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

void TablePanelsTest::panelsKeepTheirGroundBesideTheBars() {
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

void TablePanelsTest::picturesAreDrawnAtTheDevicePixels() {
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

QTEST_MAIN(TablePanelsTest)
#include "TablePanelsTest.moc"
