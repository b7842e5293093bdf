// The game in English: the language chosen from the desktop, the command line and the settings; a
// whole hand of each variant played through the window, every text the window shows read from its
// widgets (their words, their names for a screen reader, the boxes) and searched for the game's own
// French words; every card is named in English.
#include "TableHarness.h"

#include "news/HandSummary.h"
#include "session/CommandLine.h"
#include "session/GameLanguage.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "GameState.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using quorvane::GameVariant;

namespace {

// The game's French words a player sees, none of which an English table may show. Words both
// languages write alike (Points, Total, Belote, Gain) and the game's own words kept in English
// (Capot, Dedans, Coinche, Surcoinche) are not in it.
const QStringList FrenchWords = {
    QStringLiteral("Coeur"),        QStringLiteral("Carreau"),     QStringLiteral("Pique"),
    QStringLiteral("Trèfle"),       QStringLiteral("Trefle"),      QStringLiteral("Valet"),
    QStringLiteral("Dame"),         QStringLiteral("Roi"),         QStringLiteral("As"),
    QStringLiteral("atout"),        QStringLiteral("Atout"),       QStringLiteral("ATOUT"),
    QStringLiteral("pli"),          QStringLiteral("Pli"),         QStringLiteral("Plis"),
    QStringLiteral("donne"),        QStringLiteral("Donne"),       QStringLiteral("Joueur"),
    QStringLiteral("Der"),          QStringLiteral("Annonces"),    QStringLiteral("ANNONCES"),
    QStringLiteral("ANNONCE"),      QStringLiteral("Contrat"),     QStringLiteral("Vous"),
    QStringLiteral("vous"),         QStringLiteral("Votre"),       QStringLiteral("Conseil"),
    QStringLiteral("Pourquoi"),     QStringLiteral("Niveaux"),     QStringLiteral("Variante"),
    QStringLiteral("Apprendre"),    QStringLiteral("Quitter"),     QStringLiteral("Aide"),
    QStringLiteral("Statistiques"), QStringLiteral("Feuille"),     QStringLiteral("Dernier"),
    QStringLiteral("Montrer"),      QStringLiteral("partenaire"),  QStringLiteral("équipes"),
    QStringLiteral("prend"),        QStringLiteral("passe"),       QStringLiteral("joue"),
    QStringLiteral("Enchères"),     QStringLiteral("Annoncer"),    QStringLiteral("Passer"),
    QStringLiteral("Passe"),        QStringLiteral("Oui"),         QStringLiteral("Non"),
    QStringLiteral("chuté"),        QStringLiteral("litige"),      QStringLiteral("marque"),
    QStringLiteral("TOUR"),         QStringLiteral("OUVERTURE"),   QStringLiteral("PRENEUR"),
    QStringLiteral("TENANT"),       QStringLiteral("MAIN"),        QStringLiteral("PATIENCE"),
    QStringLiteral("JOUEURS"),      QStringLiteral("ADVERSAIRES"), QStringLiteral("Meilleure"),
    QStringLiteral("pour"),         QStringLiteral("Valeur"),      QStringLiteral("carte"),
    QStringLiteral("cartes"),       QStringLiteral("Cliquez"),     QStringLiteral("fermer"),
    QStringLiteral("Entrez"),       QStringLiteral("Cochez"),      QStringLiteral("Charger"),
    QStringLiteral("FACULTATIF"),   QStringLiteral("Mettre"),      QStringLiteral("Oter"),
    QStringLiteral("Remise"),       QStringLiteral("Tapis"),       QStringLiteral("Panneau"),
};

// An English card's name, as a screen reader says it ("Seven of Hearts, playable", "CESAR : Ace of
// Spades").
const QRegularExpression EnglishCard(
    QStringLiteral("\\b(Ace|King|Queen|Jack|Ten|Nine|Eight|Seven) of (Hearts|Diamonds|Spades|Clubs)\\b"));

// The French words of `text`, each as a whole word.
QStringList FrenchIn(const QString& text) {
    QStringList found;
    for (const QString& word : FrenchWords)
        if (text.contains(
                QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(word)),
                                   QRegularExpression::UseUnicodePropertiesOption)))
            found << word;
    return found;
}

// Every text the window shows now: its labels' and buttons' words, the names a screen reader reads
// of every control shown (the drawn displays among them), its windows' titles.
QStringList ShownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(widget))
            texts << named->text(QAccessible::Name);
        texts << widget->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class EnglishTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(language::Speak(language::English)); }
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void commandLineAndSettingsOverrideTheDesktop();
    void engineTextsInEnglish_data();
    void engineTextsInEnglish();
    void wholeHandInEnglish_data();
    void wholeHandInEnglish();
    void cleanupTestCase() { language::Speak(language::French); }
};

void EnglishTableTest::languageOfTheDesktop_data() {
    QTest::addColumn<QStringList>("variables"); // NAME=value
    QTest::addColumn<QString>("language");
    QTest::newRow("none set") << QStringList{} << "fr";
    QTest::newRow("French desktop") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::newRow("English desktop") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("German desktop") << QStringList{"LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("C locale") << QStringList{"LANG=C.UTF-8"} << "fr";
    QTest::newRow("messages in English")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=en_GB.UTF-8"} << "en";
    QTest::newRow("LC_ALL first") << QStringList{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=en_GB.UTF-8"} << "fr";
    QTest::newRow("LANGUAGE list") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=fr:en"} << "fr";
    QTest::newRow("LANGUAGE list, unknown first")
        << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=de:en"} << "en";
    QTest::newRow("LANGUAGE without a locale") << QStringList{"LANG=C", "LANGUAGE=en"} << "fr";
}

void EnglishTableTest::languageOfTheDesktop() {
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    const auto variable = [&variables](const char* name) {
        for (const QString& set : variables)
            if (set.section(QLatin1Char('='), 0, 0) == QLatin1String(name))
                return set.section(QLatin1Char('='), 1);
        return QString();
    };
    QCOMPARE(language::OfDesktop(variable), language);
}

void EnglishTableTest::commandLineAndSettingsOverrideTheDesktop() {
    const QStringList english{"quorvane", "--langue", "en"};
    QCOMPARE(language::OfArguments(english).Language, QStringLiteral("en"));
    QCOMPARE(language::OfArguments({"quorvane", "--apprendre"}).Language, QString());
    const language::Asked unknown = language::OfArguments({"quorvane", "--langue", "de"});
    QCOMPARE(unknown.Language, QString());
    // Refused in the language spoken, English here.
    QCOMPARE(unknown.Refusal,
             QStringLiteral("Unknown language “de”: quorvane --langue en or quorvane --langue fr."));
    // quorvane --help writes its options in it too.
    QVERIFY2(CommandLineHelp().startsWith(QStringLiteral("Usage: quorvane [option]\n")),
             qPrintable(CommandLineHelp()));
    QVERIFY2(
        CommandLineHelp().contains(QStringLiteral("  --langue en|fr   the game in English or in French\n")),
        qPrintable(CommandLineHelp()));
    // The command line first, then the "Affichage" window's choice, then the desktop.
    QCOMPARE(language::Chosen("fr", "en", "en"), QStringLiteral("fr"));
    QCOMPARE(language::Chosen("", "en", "fr"), QStringLiteral("en"));
    QCOMPARE(language::Chosen("", "", "en"), QStringLiteral("en"));
    QCOMPARE(language::Chosen("", "xx", "fr"), QStringLiteral("fr"));
}

// The engine's texts as the table translates them: a marked text, texts the engine joined, and a
// name, which stays as it is even when it looks like them.
void EnglishTableTest::engineTextsInEnglish_data() {
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("marked") << "LES ADVERSAIRES JOUENT"
                            << "THE OPPONENTS PLAY";
    QTest::newRow("declarations") << "Carré de Rois + Tierce: à l'As de Coeur"
                                  << "Four Kings + Tierce: Ace of Hearts";
    QTest::newRow("journal with a number")
        << "La partie a été reprise jusqu'à son action 12 : la fin de son journal est coupée."
        << "The match was resumed up to its action 12: the end of its journal is cut off.";
    QTest::newRow("a name") << "Jean de Coeur"
                            << "Jean de Coeur";
    QTest::newRow("a name alone") << "M° BRUN"
                                  << "M° BRUN";
}

void EnglishTableTest::engineTextsInEnglish() {
    QFETCH(QString, french);
    QFETCH(QString, english);
    QCOMPARE(language::EngineWords(french.toStdString()), english);
}

void EnglishTableTest::wholeHandInEnglish_data() {
    QTest::addColumn<GameVariant>("variant");
    QTest::newRow("individual") << GameVariant::Individual;
    QTest::newRow("teams") << GameVariant::Teams;
    QTest::newRow("coinche") << GameVariant::Coinche;
}

void EnglishTableTest::wholeHandInEnglish() {
    QFETCH(GameVariant, variant);
    TableHarness harness;
    for (int deal = 0; deal < 4; ++deal)
        harness.AddOrderedDeal();
    QStringList shown;
    // Each box is read with the table behind it (the trick's winner as the trick is validated).
    harness.Boxes.Reply = [&harness, &shown](const QString&) {
        shown << ShownTexts(harness.Table);
        return QStringLiteral("Yes");
    };
    harness.Start();
    TForm1& table = *harness.Table;
    table.engine().SetVariant(variant);
    // At the coinche the player passes each call of the first hand's auction, the bidding window read
    // first; when the next hand's auction asks him, the first hand's account is read and the table
    // closed.
    bool handPlayed = false;
    QTimer bidder;
    bidder.setInterval(1);
    connect(&bidder, &QTimer::timeout, [&] {
        auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
        if (!window || !window->isVisible()) return;
        shown << ShownTexts(window);
        if (!handPlayed) {
            window->Passer->click();
            return;
        }
        bidder.stop();
        QVERIFY(table.News().HandSummary->Shown());
        shown << ShownTexts(&table);
        table.close();
    });
    bidder.start();
    shown << ShownTexts(&table); // the options panel
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QStringList cardNames;
    PlayHandByKeys(table, [&] {
        shown << ShownTexts(&table);
        for (int image = 1; image <= 12; ++image)
            if (table.Image[image]->isVisible() && table.Image[image]->Card() > 0)
                cardNames << table.Image[image]->accessibleName();
        handPlayed = true;
    });
    QVERIFY(table.News().HandSummary->Shown() || !table.isVisible());
    shown << ShownTexts(&table) << harness.Boxes.Seen;
    QVERIFY(!cardNames.isEmpty());
    for (const QString& name : cardNames)
        QVERIFY2(EnglishCard.match(name).hasMatch(), qPrintable(name));
    QVERIFY(shown.size() > 50);
    for (const QString& text : shown)
        QVERIFY2(FrenchIn(text).isEmpty(),
                 qPrintable(FrenchIn(text).join(QLatin1Char(' ')) + " in: " + text));
}

QTEST_MAIN(EnglishTableTest)
#include "EnglishTableTest.moc"
