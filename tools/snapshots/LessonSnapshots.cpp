#include "LessonSnapshots.h"

#include "LessonPlayer.h"

#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

using quorvane::LessonAction;

namespace {

constexpr int NineOfTrefle = 30;     // a trump the rules refuse while Pique is asked for
constexpr int LessonTimeout = 60000; // milliseconds for the whole lesson

// A moment of the lesson to picture: the first step whose instruction starts with `opening`, and
// what the player does there before the picture.
struct LessonMoment {
    const char* Opening;
    std::function<void(TLessonPlayer& lesson)> Prepare = {};
};

// The lesson's step whose instruction starts with `opening`, -1 when none.
int StepOpening(const char* opening) {
    int at = 0;
    for (const quorvane::LessonDeal& deal : quorvane::LessonDeals())
        for (const quorvane::LessonStep& step : deal.Steps) {
            if (step.Text.starts_with(opening)) return at;
            ++at;
        }
    return -1;
}

std::vector<LessonMoment> Moments() {
    return {
        {"C'est à vous de commencer"},
        {"Le bouton « Dernier pli »"},
        {"CESAR demande du Pique",
         [](TLessonPlayer& lesson) {
             // A trump clicked: refused, the rule named, the cards allowed lit.
             QTest::mouseClick(lesson.Table->Image[lesson.RowOf(NineOfTrefle)], Qt::LeftButton);
         }},
        {"CESAR demande du Cœur"},
        {"La donne est finie"}, // the hand's account, explained
        {"MARIUS, votre partenaire"},
        {"Vos annonces"},
        {"Chacun compte ses plis"},
        {"La « Feuille de marque »"},
        {"« Contrat » dit si"}, // the coinched contract's account
    };
}

} // namespace

QStringList TakeLessonPictures(const TCardPictures& cards, const QString& folder, QStringList& missed) {
    const std::vector<LessonMoment> moments = Moments();
    QStringList written;
    TLessonPlayer lesson(cards);
    std::size_t next = 0;
    std::function<void()> takePicture;
    const auto stopAtNext = [&] {
        lesson.StopAt = next < moments.size() ? StepOpening(moments[next].Opening) : -1;
        lesson.AtStop = takePicture;
    };
    takePicture = [&] {
        const LessonMoment& moment = moments[next];
        if (moment.Prepare) moment.Prepare(lesson);
        const QString file = QDir(folder).filePath(QStringLiteral("lesson-%1.png").arg(next + 1));
        if (lesson.Table->grab().save(file)) written << file;
        ++next;
        if (next == moments.size()) {
            lesson.Table->close();
            return;
        }
        stopAtNext();
    };
    stopAtNext();
    // The lesson may wait within the game's routine, where only a timer still reaches it.
    QTimer::singleShot(LessonTimeout, lesson.Table, [&lesson] { lesson.Table->close(); });
    if (!QTest::qWaitFor([&] { return !lesson.Table; }, 2 * LessonTimeout))
        std::fprintf(stderr, "The lesson did not end\n");
    for (std::size_t moment = written.size(); moment < moments.size(); ++moment)
        missed << QDir(folder).filePath(QStringLiteral("lesson-%1.png").arg(moment + 1));
    return written;
}
