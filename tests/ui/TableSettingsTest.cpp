// The player's choices kept from one game to the next, through the real window: the options of the
// "Affichage" window, the playable cards marked, the points chosen with the variant; and "Remise à
// zéro", which asks before it throws a match away, and the question that takes a match up again,
// which says which match it is. Each table here keeps its settings as the game's own does; a new
// table over the same settings is the game started again.
#include "TableHarness.h"

#include "access/Display.h"
#include "dialogs/DisplayDialog.h"
#include "dialogs/VariantDialog.h"
#include "session/SessionSettings.h"

#include "Cards.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

Q_DECLARE_METATYPE(DisplaySettings)

namespace {

const QString JournalName = QStringLiteral("partie-en-cours.journal");

// Opens the window the table shows on `open`; `act` acts in it once it shows.
template <class Window>
void InWindow(const std::function<void()>& open, const std::function<void(Window&)>& act) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<Window*>(OpenTableDialog());
        QVERIFY(window);
        shown = true;
        act(*window);
    });
    open();
    QVERIFY(shown);
}

// The "Affichage" window, opened with its key F2 on the table.
void InDisplayWindow(TForm1& table, const std::function<void(TDisplayDialog&)>& act) {
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    InWindow<TDisplayDialog>([&table] { QTest::keyClick(&table, Qt::Key_F2); }, act);
}

void InVariantWindow(TForm1& table, const std::function<void(TVariantDialog&)>& act) {
    InWindow<TVariantDialog>(
        [&table] { QTest::mouseClick(table.PanelConseil->BoutonVariante, Qt::LeftButton); }, act);
}

void PressButton(QDialog& window, const QString& caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == caption) return QTest::mouseClick(button, Qt::LeftButton);
    QFAIL(qPrintable(caption + QStringLiteral(": no such button")));
}

// Each option of the "Affichage" window as the window shows it.
DisplaySettings Ticked(const TDisplayDialog& window) {
    return {window.QuatreCouleurs->isChecked(), window.GrandesCartes->isChecked(),
            window.ContrasteEleve->isChecked(), window.LireAVoixHaute->isChecked()};
}

bool WaitForHumanCard(TableHarness& harness) {
    return QTest::qWaitFor([&] { return harness.Table->engine().WaitsForHuman(); }, 20000);
}

// Starts a match from the options panel and waits for the player's first card.
void StartMatch(TableHarness& harness) {
    QTest::mouseClick(harness.Table->BoutonA, Qt::LeftButton);
    QVERIFY(WaitForHumanCard(harness));
}

// Plays the player's first playable card until `hands` hands are scored, and waits for his card.
void PlayHands(TableHarness& harness, int hands) {
    int scored = 0;
    PerSeat score{};
    while (scored < hands) {
        QVERIFY(WaitForHumanCard(harness));
        QTest::mouseClick(harness.Table->Image[harness.Table->engine().AcceptedRows().front()],
                          Qt::LeftButton);
        if (harness.State().MatchScore != score) {
            score = harness.State().MatchScore;
            ++scored;
        }
    }
    QVERIFY(WaitForHumanCard(harness));
}

} // namespace

class TableSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true); // the player's own settings stay untouched
    }
    void init() {
        QSettings().clear();
        SetCurrentDisplay({});
    }

    // The choices an earlier game kept are read under the same keys and in the same words, and
    // written back so; words the game does not know leave the first-time choice.
    void settingsKeptByAnEarlierGameAreRead() {
        QSettings kept;
        kept.setValue(QStringLiteral("Variante/Jeu"), QStringLiteral("coinche"));
        kept.setValue(QStringLiteral("Variante/Points"), 1500);
        kept.setValue(QStringLiteral("Niveaux/MARIUS"), QStringLiteral("Expert"));
        kept.setValue(QStringLiteral("Affichage/GrandesCartes"), true);
        kept.setValue(QStringLiteral("Affichage/CartesJouables"), false);
        const TSessionSettings settings;
        QCOMPARE(settings.Variant(), GameVariant::Coinche);
        QCOMPARE(settings.ChosenPoints(), std::optional<int>(1500));
        QVERIFY((settings.Levels() == SeatLevels{Level::Classique, Level::Classique, Level::Classique,
                                                 Level::Expert, Level::Classique}));
        QCOMPARE(settings.Display(), DisplaySettings{.LargeCards = true});
        QVERIFY(!settings.ShowPlayable());

        settings.SetVariant(GameVariant::Teams);
        settings.SetLevels(
            {Level::Classique, Level::Classique, Level::Expert, Level::Classique, Level::Classique});
        QCOMPARE(kept.value(QStringLiteral("Variante/Jeu")).toString(), QStringLiteral("equipe"));
        QCOMPARE(kept.value(QStringLiteral("Niveaux/CESAR")).toString(), QStringLiteral("Expert"));
        QCOMPARE(kept.value(QStringLiteral("Niveaux/MARIUS")).toString(), QStringLiteral("Classique"));

        kept.setValue(QStringLiteral("Variante/Jeu"), QStringLiteral("belote"));
        kept.setValue(QStringLiteral("Variante/Points"), QStringLiteral("mille"));
        QCOMPARE(settings.Variant(), GameVariant::Individual);
        QCOMPARE(settings.ChosenPoints(), std::nullopt);
    }

    // Each option of the "Affichage" window is off for a new player; ticked, it is shown at once,
    // kept in the settings, and shown again when the game starts again, the others still off.
    void displayOptionIsKeptAcrossARestart_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<DisplaySettings>("chosen");
        QTest::newRow("Quatre couleurs") << "QuatreCouleurs" << DisplaySettings{.FourColours = true};
        QTest::newRow("Grandes cartes") << "GrandesCartes" << DisplaySettings{.LargeCards = true};
        QTest::newRow("Contraste élevé") << "ContrasteEleve" << DisplaySettings{.HighContrast = true};
        QTest::newRow("Lire à voix haute") << "LireAVoixHaute" << DisplaySettings{.ReadAloud = true};
    }
    void displayOptionIsKeptAcrossARestart() {
        QFETCH(QString, option);
        QFETCH(DisplaySettings, chosen);
        {
            TableHarness first(TableHarness::KeepingSettings{});
            first.Start();
            QCOMPARE(CurrentDisplay(), DisplaySettings{});
            InDisplayWindow(*first.Table, [&](TDisplayDialog& window) {
                QCOMPARE(Ticked(window), DisplaySettings{});
                QTest::mouseClick(window.findChild<QCheckBox*>(option), Qt::LeftButton);
                PressButton(window, QStringLiteral("D'accord"));
            });
            QCOMPARE(CurrentDisplay(), chosen);
            QCOMPARE(first.Table->News().Voices->Announcer->ReadsAloud(), chosen.ReadAloud);
        }
        SetCurrentDisplay({}); // the program has ended
        TableHarness again(TableHarness::KeepingSettings{});
        again.Start();
        QCOMPARE(CurrentDisplay(), chosen);
        QCOMPARE(again.Table->News().Voices->Announcer->ReadsAloud(), chosen.ReadAloud);
        InDisplayWindow(*again.Table, [&](TDisplayDialog& window) {
            QCOMPARE(Ticked(window), chosen);
            PressButton(window, QStringLiteral("Annuler"));
        });
    }

    // The language chosen in the "Affichage" window is kept for the next start, and shown again;
    // the desktop's for a new player.
    void languageChoiceIsKept() {
        TableHarness harness(TableHarness::KeepingSettings{});
        harness.Start();
        QCOMPARE(TSessionSettings().Language(), QString());
        InDisplayWindow(*harness.Table, [](TDisplayDialog& window) {
            QCOMPARE(window.Langue->currentText(), QStringLiteral("Celle du bureau"));
            window.Langue->setCurrentText(QStringLiteral("English"));
            PressButton(window, QStringLiteral("D'accord"));
        });
        QCOMPARE(TSessionSettings().Language(), QStringLiteral("en"));
        InDisplayWindow(*harness.Table, [](TDisplayDialog& window) {
            QCOMPARE(window.Langue->currentText(), QStringLiteral("English"));
            window.Langue->setCurrentText(QStringLiteral("Français"));
            PressButton(window, QStringLiteral("Annuler"));
        });
        QCOMPARE(TSessionSettings().Language(), QStringLiteral("en"));
    }

    // "Montrer les cartes jouables" is ticked for a new player, and stays as the player left it
    // when the game starts again, whether he closed it or pressed "Remise à zéro".
    void playableCardsStayAsThePlayerLeftThem_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("byStartOver");
        QTest::addColumn<bool>("marked");
        QTest::newRow("a new player, the game closed") << 0 << false << true;
        QTest::newRow("a new player, Remise à zéro") << 0 << true << true;
        QTest::newRow("unticked, the game closed") << 1 << false << false;
        QTest::newRow("unticked, Remise à zéro") << 1 << true << false;
        QTest::newRow("unticked and ticked again, Remise à zéro") << 2 << true << true;
    }
    void playableCardsStayAsThePlayerLeftThem() {
        QFETCH(int, clicks);
        QFETCH(bool, byStartOver);
        QFETCH(bool, marked);
        {
            TableHarness first(TableHarness::KeepingSettings{});
            first.Start();
            QCheckBox* option = first.Table->News().Aids->ShowPlayable;
            QCOMPARE(option->text(), QStringLiteral("Montrer les cartes jouables"));
            QVERIFY(option->isChecked());
            QVERIFY(first.Table->News().TurnSign->MarksPlayable());
            for (int click = 0; click < clicks; ++click)
                QTest::mouseClick(option, Qt::LeftButton);
            QCOMPARE(first.Table->News().TurnSign->MarksPlayable(), marked);
            if (byStartOver)
                QTest::mouseClick(first.Table->Button4, Qt::LeftButton);
            else
                first.Table->close();
            QVERIFY(!first.Table->isVisible());
        }
        TableHarness again(TableHarness::KeepingSettings{});
        again.Start();
        QCOMPARE(again.Table->News().Aids->ShowPlayable->isChecked(), marked);
        QCOMPARE(again.Table->News().TurnSign->MarksPlayable(), marked);
    }

    // The points chosen with the variant hold for the next match after "Remise à zéro", whether
    // they were chosen before the first match or during one.
    void variantPointsHoldAfterStartingOver_data() {
        QTest::addColumn<bool>("duringAMatch");
        QTest::newRow("chosen before the first match") << false;
        QTest::newRow("chosen during a match") << true;
    }
    void variantPointsHoldAfterStartingOver() {
        QFETCH(bool, duringAMatch);
        {
            TableHarness first(TableHarness::KeepingSettings{});
            first.AddOrderedDeal();
            first.Start();
            if (duringAMatch) StartMatch(first);
            InVariantWindow(*first.Table, [](TVariantDialog& window) {
                window.Variante->setCurrentIndex(1);
                window.Points->setText(QStringLiteral("250"));
                PressButton(window, QStringLiteral("D'accord"));
            });
            QTest::mouseClick(first.Table->Button4, Qt::LeftButton);
            QVERIFY(!first.Table->isVisible());
        }
        TableHarness again(TableHarness::KeepingSettings{});
        again.AddOrderedDeal();
        again.Start();
        QCOMPARE(again.Table->Edit11->text(), QStringLiteral("250"));
        StartMatch(again);
        QCOMPARE(again.State().Variant, GameVariant::Teams);
        QCOMPARE(again.State().TargetPoints, 250);
    }

    // "Remise à zéro" asks before it throws a match under way away, and says which match it is;
    // "Non" keeps the match as it was. Before any match there is nothing to lose: no question.
    void startingOverAsksBeforeThrowingAMatchAway_data() {
        QTest::addColumn<bool>("teams");
        QTest::addColumn<int>("hands");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        QTest::newRow("no match yet") << false << -1 << "Oui" << QString();
        QTest::newRow("individual match, a hand scored, Non")
            << false << 1 << "Non"
            << "Abandonner la partie en cours ?\nChacun pour soi, en 2500 points\n"
               "Vous 50, CESAR 0, MARIUS 0, PANISSE 322";
        QTest::newRow("team match begun, Oui")
            << true << 0 << "Oui"
            << "Abandonner la partie en cours ?\nBelote en équipes, en 1000 points\n"
               "Vous et MARIUS 0, CESAR et PANISSE 0";
    }
    void startingOverAsksBeforeThrowingAMatchAway() {
        QFETCH(bool, teams);
        QFETCH(int, hands);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        const QTemporaryDir folder;
        if (teams) TSessionSettings().SetVariant(GameVariant::Teams);
        TableHarness harness(folder.path());
        for (int deal = 0; deal < 3; ++deal)
            harness.AddOrderedDeal();
        harness.Start();
        if (hands >= 0) StartMatch(harness);
        if (hands > 0) PlayHands(harness, hands);
        const PerSeat score = harness.State().MatchScore;
        harness.Boxes.Seen.clear();
        harness.Boxes.Reply = [&](const QString&) { return answer; };
        QTest::mouseClick(harness.Table->Button4, Qt::LeftButton);

        QCOMPARE(harness.Boxes.Seen, question.isEmpty() ? QStringList() : QStringList{question});
        const bool kept = answer == QStringLiteral("Non");
        QCOMPARE(harness.Table->isVisible(), kept);
        if (!kept) return;
        QCOMPARE(harness.Boxes.Buttons.back(), (QStringList{"Oui", "Non"}));
        QVERIFY(QFile::exists(QDir(folder.path()).filePath(JournalName)));
        QCOMPARE(harness.State().MatchScore, score);
        QVERIFY(harness.Table->engine().WaitsForHuman());
    }

    // The question that takes a match up again says which: its variant, its points, its scores.
    void resumeQuestionNamesTheMatch_data() {
        QTest::addColumn<bool>("teams");
        QTest::addColumn<int>("hands");
        QTest::addColumn<QString>("question");
        QTest::newRow("individual match, a hand scored")
            << false << 1
            << "Reprendre la partie en cours ?\nChacun pour soi, en 2500 points\n"
               "Vous 50, CESAR 0, MARIUS 0, PANISSE 322";
        QTest::newRow("team match, no hand scored")
            << true << 0
            << "Reprendre la partie en cours ?\nBelote en équipes, en 1000 points\n"
               "Vous et MARIUS 0, CESAR et PANISSE 0";
    }
    void resumeQuestionNamesTheMatch() {
        QFETCH(bool, teams);
        QFETCH(int, hands);
        QFETCH(QString, question);
        const QTemporaryDir folder;
        if (teams) TSessionSettings().SetVariant(GameVariant::Teams);
        {
            TableHarness first(folder.path());
            for (int deal = 0; deal < 3; ++deal)
                first.AddOrderedDeal();
            first.Start();
            StartMatch(first);
            PlayHands(first, hands);
        }
        TableHarness again(folder.path());
        for (int deal = 0; deal < 3; ++deal)
            again.AddOrderedDeal();
        again.Table->show();
        QVERIFY(WaitForHumanCard(again));
        QVERIFY2(again.Boxes.Seen.contains(question),
                 qPrintable(again.Boxes.Seen.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TableSettingsTest)
#include "TableSettingsTest.moc"
