// Quorvane Belote: the card table against CESAR, MARIUS and PANISSE.
#include "Sounds.h"
#include "Unit1.h"
#include "lesson/LessonGuide.h"
#include "pictures/CardPictures.h"
#include "session/CommandLine.h"
#include "session/GameLanguage.h"
#include "session/SessionSettings.h"

#include "Random.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Prints the folder the game takes its sounds and help page from; 1 when the help page is not there.
int ReportDataFolder(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QString folder = DataFolder();
    if (!QFileInfo(QDir(folder).filePath(QStringLiteral("Quorvane.html"))).isFile()) {
        std::fprintf(stderr, "Dossier de données incomplet, la page d'aide Quorvane.html manque : %s\n",
                     qPrintable(QDir::toNativeSeparators(folder)));
        return 1;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(folder)));
    return 0;
}

// Speaks the language the player asked for on the command line, chose in "Affichage", or the
// desktop's; false, with a message in the language kept or the desktop's, when the command line
// names an unknown language.
bool SpeakChosenLanguage() {
    const language::Asked asked = language::OfArguments(QCoreApplication::arguments());
    const QString desktop =
        language::OfDesktop([](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); });
    language::Speak(language::Chosen(asked.Language, TSessionSettings().Language(), desktop));
    if (!asked.Refusal.isEmpty()) {
        // Asked again now that the language is spoken: the refusal comes in it.
        QMessageBox::warning(nullptr, ApplicationTitle(),
                             language::OfArguments(QCoreApplication::arguments()).Refusal);
        return false;
    }
    return true;
}

// `quorvane --help` and `quorvane --version`: the options or the version on standard output, in
// the language the game would speak; no window.
int PrintOnCommandLine(int argc, char* argv[], bool version) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(ApplicationTitle());
    QCoreApplication::setOrganizationName(ApplicationTitle());
    const QString desktop =
        language::OfDesktop([](const char* name) { return QString::fromLocal8Bit(qgetenv(name)); });
    const language::Asked asked = language::OfArguments(QCoreApplication::arguments());
    language::Speak(language::Chosen(asked.Language, TSessionSettings().Language(), desktop));
    std::fputs(qPrintable((version ? VersionLine() + QLatin1Char('\n') : CommandLineHelp())), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--data-folder") == 0) return ReportDataFolder(argc, argv);
    for (int argument = 1; argument < argc; ++argument)
        if (std::strcmp(argv[argument], "--help") == 0 || std::strcmp(argv[argument], "--version") == 0)
            return PrintOnCommandLine(argc, argv, std::strcmp(argv[argument], "--version") == 0);
    // The font system reads its configuration and its lists of fonts before the first text is
    // written: done on a worker while the application starts, it is ready when the table needs it.
    std::thread fontSystem([] { FcInit(); });
    QApplication application(argc, argv);
    fontSystem.join();
    // Qt's own list of the fonts, made at the first text, is made on a worker too, while the table
    // builds its controls up to their first text.
    const QFuture<void> fontList = QtConcurrent::run([] { QFontDatabase::families(); });
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setOrganizationName(ApplicationTitle()); // where the opponents' levels are kept
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (!SpeakChosenLanguage()) return 2;

    TCardPictures cards;
    if (!cards.Load()) {
        QMessageBox::critical(nullptr, ApplicationTitle(),
                              QObject::tr("Les images des cartes sont introuvables (%1).\n"
                                          "Installez le paquet %2, puis relancez le jeu.")
                                  .arg(TCardPictures::DeckPath(), TCardPictures::DeckPackage()));
        return 1;
    }
    quorvane::ClockRandom random;
    TableSettings settings;
    settings.SaveFolder = StateFolder();
    TForm1 Form1(random, cards, settings);
    OfferLesson(Form1, cards);
    if (QCoreApplication::arguments().contains(QStringLiteral("--apprendre"))) {
        // The lesson first; the game's table comes once it is left.
        TForm1* lesson = OpenLesson(cards, nullptr);
        QObject::connect(lesson, &TForm1::Closing, &Form1, [&Form1] {
            Form1.show();
            Form1.activateWindow();
        });
        return QApplication::exec();
    }
    Form1.show();
    Form1.activateWindow();
    return QApplication::exec();
}
