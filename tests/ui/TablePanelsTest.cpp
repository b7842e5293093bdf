// The options panel, the tool panel, the start-up of the table and its cloth, driven through the
// real window.
#include "TableHarness.h"

#include "dialogs/HelpWindow.h"
#include "pictures/Drawing.h"
#include "pictures/PictureCache.h"
#include "session/GameLanguage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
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
    void pointsTypedAreJudgedWhenConfirmed();
    void pointsThatAreNotANumberAreRefused_data();
    void pointsThatAreNotANumberAreRefused();
    void pointsBoundsOfTheOptionsPanel_data();
    void pointsBoundsOfTheOptionsPanel();
    void backgroundPicture();
    void backgroundPictureShowsTheBlackGroundThroughItsHoles();
    void aClothDrawnAtStartIsKeptInTheCache();
    void quitQuestion();
    void helpShowsThePageInTheGame();
    void toolCaptionsAreReadable();
    void qtDialogsSpeakFrench();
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
    QTest::addColumn<QString>("animationStatus");
    QTest::newRow("both") << true << true << "Oter l' Animation"
                          << "Animation activée.";
    QTest::newRow("silent, still") << false << false << "Mettre Animation"
                                   << "Animation innactive.";
}

void TablePanelsTest::startButtonTakesTheOptions() {
    QFETCH(bool, sound);
    QFETCH(bool, animation);
    QFETCH(QString, animationCaption);
    QFETCH(QString, animationStatus);
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    harness.Table->Edit10->setText(QStringLiteral("LOLA"));
    harness.Table->CheckBox1->setChecked(sound);
    harness.Table->CheckBox2->setChecked(animation);
    harness.Boxes.Seen.clear();
    QStringList told;
    connect(harness.Table->News().Voices->Announcer, &TAnnouncer::Told,
            [&told](const QString& words) { told << words; });
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);

    // The animation chosen is told in the status line, with no box to answer.
    QCOMPARE(told.value(0), animationStatus);
    QVERIFY(!harness.Boxes.Seen.contains(animationStatus));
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

    // The sound's switch tells in a box; the animation's in the status line, where nothing is to
    // be answered.
    struct Click {
        QPushButton* Button;
        QString Caption;
        QString Box;
        QString Status;
        int SoundOn;
        int AnimationOn;
    };
    const Click clicks[] = {
        {harness.Table->BitBtn2, "  Oter le Son", "Le son est actif.", {}, 1, 0},
        {harness.Table->BitBtn2, "Mettre le Son", "Le son est innactif.", {}, 0, 0},
        {harness.Table->BitBtn3, "Oter l' Animation", {}, "Animation activée.", 0, 1},
        {harness.Table->BitBtn3, "Mettre Animation", {}, "Animation innactive.", 0, 0},
    };
    QCOMPARE(harness.Table->BitBtn2->text(), QStringLiteral("Oter le Son"));
    const TAnnouncer& announcer = *harness.Table->News().Voices->Announcer;
    for (const Click& click : clicks) {
        harness.Boxes.Seen.clear();
        QTest::mouseClick(click.Button, Qt::LeftButton);
        QCOMPARE(click.Button->text(), click.Caption);
        QCOMPARE(harness.Boxes.Seen, click.Box.isEmpty() ? QStringList() : QStringList{click.Box});
        if (!click.Status.isEmpty()) {
            QCOMPARE(harness.Table->ET[14]->text(), click.Status);
            QCOMPARE(announcer.Said(), click.Status);
        }
        QCOMPARE(int(harness.State().SoundOn), click.SoundOn);
        QCOMPARE(harness.State().AnimationOn, click.AnimationOn);
    }
    QCOMPARE(harness.Boxes.Corners.back(), harness.Table->pos() + QPoint(830, 125));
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

void TablePanelsTest::pointsTypedAreJudgedWhenConfirmed() {
    TableHarness harness;
    harness.Start();
    harness.Boxes.Seen.clear();
    TForm1& table = *harness.Table;
    table.Edit11->setFocus();
    table.Edit11->selectAll();
    // "300" typed slowly: "3", a pause longer than a player's hesitation, then "00": nothing is
    // refused on the way; leaving the box takes the points.
    QTest::keyClicks(table.Edit11, QStringLiteral("3"));
    QTest::qWait(1800);
    QVERIFY2(harness.Boxes.Seen.isEmpty(), qPrintable(harness.Boxes.Seen.join(QLatin1Char('\n'))));
    QTest::keyClicks(table.Edit11, QStringLiteral("00"));
    QTest::keyClick(table.Edit11, Qt::Key_Tab);
    QCOMPARE(harness.State().TargetPoints, 300);
    QVERIFY(harness.Boxes.Seen.isEmpty());
    QCOMPARE(table.Edit1->text(), QStringLiteral("300"));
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

void TablePanelsTest::pointsBoundsOfTheOptionsPanel_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("points"); // the match's points afterwards: 3000 when refused
    for (const char* box : {"Edit11", "Edit1"}) {
        QTest::addRow("%s: 200, the fewest", box) << box << "200" << 200;
        QTest::addRow("%s: 199, one below", box) << box << "199" << 3000;
        QTest::addRow("%s: 10000, the most", box) << box << "10000" << 10000;
        QTest::addRow("%s: 10001, one above", box) << box << "10001" << 3000;
    }
}

// The fewest and the most points are taken from either box, one point past either is refused with its
// words, and the box goes back to the points of the match.
void TablePanelsTest::pointsBoundsOfTheOptionsPanel() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, points);
    TableHarness harness;
    harness.Start();
    auto* edit = harness.Table->findChild<QLineEdit*>(box);
    harness.Table->Edit11->setText(QStringLiteral("3000"));
    harness.Boxes.Seen.clear();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->insert(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    const QStringList refusal = {
        QStringLiteral("Le nombre de points doit être un nombre entier entre 200 et 10000.")};
    QCOMPARE(harness.Boxes.Seen, points == 3000 ? refusal : QStringList());
    QCOMPARE(harness.State().TargetPoints, points);
    QCOMPARE(edit->text(), QString::number(points));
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

    // The rules page, made by the game: the cards from the strongest, at trump and not, their
    // points, and the points of a deal's cards.
    auto* browser = harness.Table->findChild<QTextBrowser*>(QStringLiteral("HelpPage"));
    browser->setSource(QUrl(QStringLiteral("regles")));
    const QString rules = browser->toPlainText();
    QVERIFY(rules.startsWith(QStringLiteral("Les règles en tableaux")));
    QVERIFY(rules.contains(QStringLiteral("Valet\n20\nAs\n11\nNeuf\n14\nDix\n10")));
    QVERIFY(rules.contains(QStringLiteral("Huit\n0\nSept\n0\nSept\n0")));
    QVERIFY(rules.contains(QStringLiteral("152 points")));
    for (const char* declaration :
         {"couleur\n20", "suivent\n50", "suivent\n100", "Carré de Valets\n200", "Carré de Neuf\n150",
          "Carré d'As\n100", "Carré de Dames\n100", "Dame d'atout\n20"})
        QVERIFY2(rules.contains(QString::fromUtf8(declaration)), declaration);
    // A hand of each variant scored by the game itself.
    QVERIFY(rules.contains(QStringLiteral("Chacun pour soi\nPreneur : ")));
    QVERIFY(rules.contains(QStringLiteral("Belote en équipes\nPreneur : ")));
    // The coinche's by team: MARIUS's 100 à Pique made with 129 card points and the belote marks
    // them with the bid; the defenders keep their 33; each line shows its sum.
    QVERIFY(rules.contains(QStringLiteral("Coinche\nContrat : MARIUS : 100 à Pique.")));
    QVERIFY(rules.contains(QStringLiteral("Vous et MARIUS\n6\n129\n20\n129 + 100 + 20 = 249\n249\n"
                                          "CESAR et PANISSE\n2\n33\n0\n33 = 33\n33")));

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
    QVERIFY(language::Speak(language::French));
    QFileDialog chooser(nullptr, QStringLiteral("Charger une image de fond"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    QStringList buttons;
    for (const QPushButton* button : chooser.findChildren<QPushButton*>())
        buttons << button->text();
    QVERIFY2(buttons.contains(QStringLiteral("Annuler")), qPrintable(buttons.join(QStringLiteral(", "))));
}

QTEST_MAIN(TablePanelsTest)
#include "TablePanelsTest.moc"
