// quorvane-snapshots OUTPUT_FOLDER: pictures of the whole table at fixed moments of a scripted
// game, taken offscreen on a desktop screen of 1920 x 1080; then the program runs itself again on
// a laptop screen of 1366 x 768 for a picture of the table scaled down, on the desktop screen
// at two device pixels a pixel for the same moments in OUTPUT_FOLDER/hidpi, pictures twice the
// size, on the desktop screen for a team game of the same deals (the pictures "teams-..."), for a
// coinche game (the pictures "coinche-...", one of them with the player's "Sans atout" contract) and
// in the display's options (the pictures "display-...");
// and the lesson "Apprendre à jouer" on the desktop screen (the pictures "lesson-..."); then the game
// in English, in OUTPUT_FOLDER/en: the table, a hand's account, the coinche's bidding window and the
// lesson, on the desktop screen and on the laptop's.
// Prints the files written; exits with 1 when a picture could not be taken.
#include "LessonSnapshots.h"
#include "ScriptedDeals.h"
#include "SnapshotDirector.h"

#include "Unit1.h"
#include "dialogs/HelpWindow.h"
#include "pictures/CardPictures.h"
#include "session/GameLanguage.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

const char* const LaptopOption = "--laptop";
const char* const HiDpiOption = "--hidpi";          // the desktop screen at two device pixels a pixel
const char* const TeamsOption = "--teams";          // a team game on the desktop screen
const char* const DisplayOption = "--display";      // the display's options, on the desktop screen
const char* const CoincheOption = "--coinche";      // a coinche game on the desktop screen
const char* const SansAtoutOption = "--sans-atout"; // a coinche game where the player bids "Sans atout"
const char* const EnglishOption = "--english";      // the game in English, on the desktop screen
const char* const EnglishCoincheOption = "--english-coinche";
const char* const EnglishLaptopOption = "--english-laptop";

int CentreCards(const TForm1& table) {
    int shown = 0;
    for (int seat = 1; seat <= 4; ++seat)
        if (table.Image[8 + seat]->Card() != -1) ++shown;
    return shown;
}

bool SomeSeatSays(const TForm1& table, const QString& words) {
    for (const QLabel* label : {table.Label4, table.Label5, table.Label6, table.Label7})
        if (label->text() == words) return true;
    return false;
}

bool BestDeclarationShown(const TForm1& table) {
    for (int line = 4; line <= 7; ++line)
        if (table.ET[line]->text().startsWith(QStringLiteral(" ANNONCES:"))) return true;
    return false;
}

bool HandSummaryWithCapotOrDedans(const TForm1& table) {
    const THandSummary& summary = *table.News().HandSummary;
    if (!summary.Shown()) return false;
    for (int seat = 1; seat <= 4; ++seat)
        if (summary.Cell(seat, THandSummary::Contract) == QStringLiteral("DEDANS") ||
            summary.Cell(seat, THandSummary::Capot) == QStringLiteral("CAPOT"))
            return true;
    return false;
}

// The help window as it shows over the table; closed once taken, the table is the player's again.
QImage HelpWindowPicture(TForm1& table) {
    auto* help = table.findChild<THelpWindow*>();
    if (!help || !help->isVisible()) return {};
    const QImage picture = help->grab().toImage();
    help->close();
    table.activateWindow();
    return picture;
}

// The displays that tell the player what happens, each at its moment; `suffix` ends the names.
std::vector<Moment> NewsMoments(const QString& suffix) {
    const auto name = [&suffix](const char* stem) {
        return QLatin1String(stem) + suffix + QStringLiteral(".png");
    };
    return {
        {name("turn-human"), Occasion::HumanTurn,
         [](const TForm1& table, const QString&) {
             const TTurnSign& sign = *table.News().TurnSign;
             return sign.TurnShown() && sign.RefusedRow() != 0 &&
                    sign.Said() != QStringLiteral("À vous de jouer");
         }},
        {name("trick-won"), Occasion::Box,
         [](const TForm1& table, const QString& text) {
             return text == QStringLiteral("Validez cette main") && !table.News().TrickWinner->isHidden();
         }},
        {name("last-trick"), Occasion::HumanTurn,
         [](const TForm1& table, const QString&) { return table.News().LastTrick->Available(); },
         [](TForm1& table) { QTest::mouseClick(table.News().Aids->LastTrick, Qt::LeftButton); }},
        {name("hand-summary"), Occasion::Pause,
         [](const TForm1& table, const QString&) { return HandSummaryWithCapotOrDedans(table); }},
        {name("match-won"), Occasion::Box,
         [](const TForm1& table, const QString& text) {
             return text == QStringLiteral(" On s'en fait une autre ?->") &&
                    table.News().MatchWinner->Shown();
         }},
        {name("score-sheet"), Occasion::Box,
         [](const TForm1& table, const QString& text) {
             return text == QStringLiteral(" On s'en fait une autre ?->") &&
                    table.News().ScoreSheet->Hands().size() >= 3;
         },
         // The table takes no click while the replay question waits: the sheet is opened as its
         // button opens it.
         [](TForm1& table) { table.News().Aids->ScoreSheet->click(); }},
    };
}

SnapshotScript GameScript() {
    SnapshotScript script;
    script.Deals = {HumanNamesCoeur, HumanTakesCarreau, HumanHoldsEveryTrump};
    script.PlayerName = QStringLiteral("lola");
    script.Points = QStringLiteral("300");
    script.TakeAnswers = {QStringLiteral("Non"), QStringLiteral("Oui"), QStringLiteral("Oui")};
    script.SuitPresses = {30}; // the Coeur box
    return script;
}

SnapshotScript DesktopScript() {
    SnapshotScript script = GameScript();
    script.Moments = {
        {"01-options.png", Occasion::OptionsFilled, [](const TForm1&, const QString&) { return true; }},
        {"02-first-round-question.png", Occasion::Box,
         [](const TForm1&, const QString& text) {
             return text.endsWith(QStringLiteral(" Tu la prends cette carte?"));
         }},
        {"03-suit-choice.png", Occasion::SuitWindow, [](const TForm1&, const QString&) { return true; }},
        {"04-declarations.png", Occasion::HumanTurn,
         [](const TForm1& table, const QString&) { return BestDeclarationShown(table); }},
        {"05-trick-with-belote.png", Occasion::Pause,
         [](const TForm1& table, const QString&) {
             return table.Meilleur->text().contains(QStringLiteral("BELOTE")) && CentreCards(table) >= 2;
         }},
        {"06-hand-end-dedans.png", Occasion::Pause,
         [](const TForm1& table, const QString&) { return SomeSeatSays(table, QStringLiteral(" DEDANS")); }},
        {"07-hand-end-capot.png", Occasion::Pause,
         [](const TForm1& table, const QString&) { return SomeSeatSays(table, QStringLiteral(" CAPOT")); }},
        {"match-last-hand.png", Occasion::WinningHand,
         [](const TForm1& table, const QString&) {
             return table.News().HandSummary->Shown() && !table.News().MatchWinner->Shown();
         }},
        {"08-match-winner.png", Occasion::Box,
         [](const TForm1&, const QString& text) {
             return text == QStringLiteral(" On s'en fait une autre ?->");
         }},
    };
    for (Moment& moment : NewsMoments(QString()))
        script.Moments.push_back(std::move(moment));
    // Last of all, when nothing more is to be taken of the table.
    script.Moments.push_back({"help-page.png", Occasion::Box,
                              [](const TForm1&, const QString& text) {
                                  return text == QStringLiteral(" On s'en fait une autre ?->");
                              },
                              [](TForm1& table) {
                                  table.engine().State.StartFolder = QUORVANE_RUNTIME_DIR;
                                  // The table takes no click while the replay question waits.
                                  table.Button2->click();
                              },
                              HelpWindowPicture});
    return script;
}

// The same deals played two against two: the table with the teams' scores and the partner, a hand
// summary, the winner and the score sheet of the teams.
SnapshotScript TeamsScript() {
    SnapshotScript script = GameScript();
    script.Variant = quorvane::GameVariant::Teams;
    script.Points = QStringLiteral("600");
    script.Moments = {
        {"teams-table.png", Occasion::HumanTurn,
         [](const TForm1& table, const QString&) {
             return table.News().TeamScores->Shown() && !table.News().ScoreSheet->Hands().empty() &&
                    CentreCards(table) >= 2;
         }},
        {"teams-hand-summary.png", Occasion::Pause,
         [](const TForm1& table, const QString&) { return table.News().HandSummary->Shown(); }},
        {"teams-match-won.png", Occasion::Box,
         [](const TForm1& table, const QString& text) {
             return text == QStringLiteral(" On s'en fait une autre ?->") &&
                    table.News().MatchWinner->Shown();
         }},
        {"teams-score-sheet.png", Occasion::Box,
         [](const TForm1& table, const QString& text) {
             return text == QStringLiteral(" On s'en fait une autre ?->") &&
                    !table.News().ScoreSheet->Hands().empty();
         },
         [](TForm1& table) { table.News().Aids->ScoreSheet->click(); }},
    };
    return script;
}

// The table in each of the display's options, at the moment of the trick with the belote: the
// suits in four colours, large cards, high contrast.
SnapshotScript DisplayScript() {
    SnapshotScript script = GameScript();
    const auto shows = [](const TForm1& table, const QString&) {
        return table.Meilleur->text().contains(QStringLiteral("BELOTE")) && CentreCards(table) >= 2;
    };
    const auto shown = [](DisplaySettings display) {
        return [display](TForm1& table) { table.ShowDisplay(display); };
    };
    script.Moments = {
        {"display-four-colours.png", Occasion::Pause, shows, shown({.FourColours = true})},
        {"display-large-cards.png", Occasion::Pause, shows, shown({.LargeCards = true})},
        {"display-high-contrast.png", Occasion::Pause, shows, shown({.HighContrast = true})},
    };
    return script;
}

// The same deals played at the coinche, the player coinching when he may: the bidding window over
// the table, a coinched contract on the table during the play and its hand's account.
SnapshotScript CoincheScript() {
    SnapshotScript script = GameScript();
    script.Variant = quorvane::GameVariant::Coinche;
    script.Points = QStringLiteral("2000");
    script.Moments = {
        {"coinche-bidding.png", Occasion::BiddingWindow,
         [](const TForm1&, const QString&) {
             const auto* window = qobject_cast<const TCoincheBidding*>(OpenTableDialog());
             return window && window->Encheres->rowCount() > 0;
         }},
        {"coinche-contract.png", Occasion::HumanTurn,
         [](const TForm1& table, const QString&) {
             return table.News().Auction->Contract->Said().contains(QStringLiteral("coinché")) &&
                    CentreCards(table) >= 2;
         }},
        {"coinche-hand-summary.png", Occasion::Pause,
         [](const TForm1& table, const QString&) { return table.News().HandSummary->Shown(); }},
    };
    return script;
}

// The same deals at the coinche, the player bidding "Sans atout" whenever he may: the table while
// the tricks of that contract are played.
SnapshotScript SansAtoutScript() {
    SnapshotScript script = GameScript();
    script.Variant = quorvane::GameVariant::Coinche;
    script.Points = QStringLiteral("2000");
    script.CoincheContract = quorvane::SansAtout;
    script.Moments = {
        {"coinche-sans-atout.png", Occasion::HumanTurn,
         [](const TForm1& table, const QString&) {
             return table.News().Auction->Contract->Said().contains(QStringLiteral("Sans atout")) &&
                    CentreCards(table) >= 2;
         }},
    };
    return script;
}

// The game in English: the options panel, the bidding's question and suit choice, the table during a
// trick with the belote, a hand's account, the winner and the help page; with `prefix` ("laptop-")
// before the names.
SnapshotScript EnglishScript(const char* prefix) {
    SnapshotScript script = GameScript();
    const auto name = [prefix](const char* stem) { return QLatin1String(prefix) + QLatin1String(stem); };
    script.Moments = {
        {name("options.png"), Occasion::OptionsFilled, [](const TForm1&, const QString&) { return true; }},
        {name("first-round-question.png"), Occasion::Box,
         [](const TForm1&, const QString& text) {
             return text.endsWith(language::EngineWords(" Tu la prends cette carte?"));
         }},
        {name("suit-choice.png"), Occasion::SuitWindow, [](const TForm1&, const QString&) { return true; }},
        {name("table.png"), Occasion::Pause,
         [](const TForm1& table, const QString&) {
             return table.Meilleur->text().contains(QStringLiteral("BELOTE")) && CentreCards(table) >= 2;
         }},
        {name("hand-summary.png"), Occasion::Pause,
         [](const TForm1& table, const QString&) { return HandSummaryWithCapotOrDedans(table); }},
        {name("match-won.png"), Occasion::Box,
         [](const TForm1& table, const QString&) { return table.News().MatchWinner->Shown(); }},
        {name("help-page.png"), Occasion::Box,
         [](const TForm1& table, const QString&) { return table.News().MatchWinner->Shown(); },
         [](TForm1& table) {
             table.engine().State.StartFolder = QUORVANE_RUNTIME_DIR;
             table.Button2->click();
         },
         HelpWindowPicture},
    };
    return script;
}

// The coinche in English: the bidding window and a hand's account.
SnapshotScript EnglishCoincheScript() {
    SnapshotScript script = CoincheScript();
    script.Moments = {
        script.Moments.front(),
        {"coinche-hand-summary.png", Occasion::Pause,
         [](const TForm1& table, const QString&) { return table.News().HandSummary->Shown(); }},
    };
    return script;
}

SnapshotScript LaptopScript() {
    SnapshotScript script = GameScript();
    script.Moments = {
        {"09-laptop-1366x768.png", Occasion::Box,
         [](const TForm1&, const QString& text) { return text == QStringLiteral("Validez cette main"); }},
    };
    for (Moment& moment : NewsMoments(QStringLiteral("-1366x768")))
        script.Moments.push_back(std::move(moment));
    return script;
}

// An offscreen screen of the given size and device pixel ratio, as a file for the offscreen platform.
QString WriteScreenFile(const QTemporaryDir& folder, QSize size, int ratio) {
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2, )"
                              R"("logicalDpi": 96, "dpr": %3}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(ratio)
                   .toUtf8());
    return path;
}

// Runs this program again on another screen (`option`); false when it failed.
bool RunAgain(const QString& folder, const char* option) {
    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    again.start(QCoreApplication::applicationFilePath(), {folder, QString::fromLatin1(option)});
    return again.waitForFinished(-1) && again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool laptop = argc == 3 && std::strcmp(argv[2], LaptopOption) == 0;
    const bool hidpi = argc == 3 && std::strcmp(argv[2], HiDpiOption) == 0;
    const bool teams = argc == 3 && std::strcmp(argv[2], TeamsOption) == 0;
    const bool display = argc == 3 && std::strcmp(argv[2], DisplayOption) == 0;
    const bool coinche = argc == 3 && std::strcmp(argv[2], CoincheOption) == 0;
    const bool sansAtout = argc == 3 && std::strcmp(argv[2], SansAtoutOption) == 0;
    const bool english = argc == 3 && std::strcmp(argv[2], EnglishOption) == 0;
    const bool englishCoinche = argc == 3 && std::strcmp(argv[2], EnglishCoincheOption) == 0;
    const bool englishLaptop = argc == 3 && std::strcmp(argv[2], EnglishLaptopOption) == 0;
    const bool inEnglish = english || englishCoinche || englishLaptop;
    const bool again = laptop || hidpi || teams || display || coinche || sansAtout || inEnglish;
    if (argc != 2 && !again) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QTemporaryDir screenFolder;
    const QString screen = WriteScreenFile(
        screenFolder, laptop || englishLaptop ? QSize(1366, 768) : QSize(1920, 1080), hidpi ? 2 : 1);
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(screen).toLocal8Bit());

    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (inEnglish && !language::Speak(language::English)) {
        std::fprintf(stderr, "The game's English translation could not be loaded\n");
        return 1;
    }
    TCardPictures cards;
    if (!cards.Load()) {
        std::fprintf(stderr, "The card pictures are missing: %s\n", qPrintable(TCardPictures::DeckPath()));
        return 1;
    }
    // The HiDPI pictures, of the same moments, go to a folder of their own.
    QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (hidpi) folder = QDir(folder).filePath(QStringLiteral("hidpi"));
    if (inEnglish) folder = QDir(folder).filePath(QStringLiteral("en"));
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }

    QStringList written;
    QStringList missed;
    {
        // The game's pictures first; its director, which answers every box, is gone before the lesson.
        SnapshotDirector director(laptop           ? LaptopScript()
                                  : teams          ? TeamsScript()
                                  : display        ? DisplayScript()
                                  : coinche        ? CoincheScript()
                                  : sansAtout      ? SansAtoutScript()
                                  : english        ? EnglishScript("")
                                  : englishCoinche ? EnglishCoincheScript()
                                  : englishLaptop  ? EnglishScript("laptop-")
                                                   : DesktopScript(),
                                  cards, folder);
        written = director.Run();
        missed = director.Missed();
    }
    if (!again || english) written << TakeLessonPictures(cards, folder, missed);
    written.sort();
    for (const QString& file : written)
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(file)));
    std::fflush(stdout);
    for (const QString& file : missed)
        std::fprintf(stderr, "No picture taken for %s\n", qPrintable(file));
    const bool againDone =
        again ||
        (RunAgain(folder, LaptopOption) && RunAgain(folder, HiDpiOption) && RunAgain(folder, TeamsOption) &&
         RunAgain(folder, DisplayOption) && RunAgain(folder, CoincheOption) &&
         RunAgain(folder, SansAtoutOption) && RunAgain(folder, EnglishOption) &&
         RunAgain(folder, EnglishCoincheOption) && RunAgain(folder, EnglishLaptopOption));
    return missed.isEmpty() && againDone ? 0 : 1;
}
