// The help window as the player sees it over the table, in each language: every text of the help
// page and of the rules page, read from the pixels of the window, stands out from the ground it is
// drawn on. The help page in English follows the French one, the game's own, section by section,
// and every link inside a page leads to one of its sections.
#include "TableHarness.h"

#include "dialogs/HelpWindow.h"
#include "session/GameLanguage.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The least contrast a text may have with its ground.
constexpr double ReadableContrast = 4.5;

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Channel(qRed(colour)) + 0.7152 * Channel(qGreen(colour)) +
           0.0722 * Channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `area` of `picture`: its ground is the colour most of the area has,
// its letters the pixels that differ most from it.
double TextContrast(const QImage& picture, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) std::tie(ground, most) = std::tie(colour, count);
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, Contrast(colour, ground));
    return best;
}

// What kind of text a block of the page is.
QString KindOf(const QTextBlock& block) {
    switch (block.blockFormat().headingLevel()) {
    case 1:
        return QStringLiteral("title");
    case 2:
        return QStringLiteral("heading");
    case 3:
        return QStringLiteral("sub-heading");
    default:
        return QStringLiteral("body");
    }
}

// The text of the help page `file` in the assets.
QString HelpPageText(const QString& file) {
    QFile page(QDir(QUORVANE_ASSETS_DIR).filePath(file));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// The outline of a help page: each of its headings, paragraphs, lists, list items, tables, rows and
// cells, in order, with its id when it has one ("h2#reseau", "p", "tr"...).
QStringList Outline(const QString& html) {
    static const QRegularExpression element(QStringLiteral("<(h[1-6]|p|ul|ol|li|table|tr|th|td)\\b([^>]*)>"));
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]*)\""));
    QStringList outline;
    for (const QRegularExpressionMatch& found : element.globalMatch(html)) {
        const QRegularExpressionMatch named = id.match(found.captured(2));
        outline << found.captured(1) + (named.hasMatch() ? QLatin1Char('#') + named.captured(1) : QString());
    }
    return outline;
}

// Every value of `attribute` in `html`, in order.
QStringList Values(const QString& html, const QString& attribute) {
    const QRegularExpression value(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(attribute));
    QStringList values;
    for (const QRegularExpressionMatch& found : value.globalMatch(html))
        values << found.captured(1);
    return values;
}

} // namespace

class HelpPageTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextStandsOutOfItsGround_data();
    void everyTextStandsOutOfItsGround();
    void englishPageFollowsTheFrenchPage();
    void linksLeadToSectionsOfThePage_data();
    void linksLeadToSectionsOfThePage();
};

void HelpPageTest::everyTextStandsOutOfItsGround_data() {
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("kinds");
    const QStringList everyKind{"title", "heading", "sub-heading", "body"};
    QTest::newRow("help page") << language::French << QString() << everyKind;
    QTest::newRow("rules page") << language::French << QStringLiteral("regles") << everyKind;
    QTest::newRow("help page in English") << language::English << QString() << everyKind;
    QTest::newRow("rules page in English") << language::English << QStringLiteral("regles") << everyKind;
}

void HelpPageTest::everyTextStandsOutOfItsGround() {
    QFETCH(QString, spoken);
    QFETCH(QString, page);
    QFETCH(QStringList, kinds);
    QVERIFY(language::Speak(spoken));
    const auto speakFrenchAgain = qScopeGuard([] { language::Speak(language::French); });
    TableHarness harness;
    const QString yes = spoken == language::French ? "Oui" : "Yes";
    harness.Boxes.Reply = [yes](const QString&) { return yes; };
    harness.Start();
    harness.State().StartFolder = QUORVANE_ASSETS_DIR;
    QTest::mouseClick(harness.Table->Button2, Qt::LeftButton);
    auto* window = harness.Table->findChild<THelpWindow*>();
    QVERIFY(window && window->isVisible());
    // The help button opens the page of the language spoken.
    const QString helpPage = spoken == language::French ? "Quorvane.html" : "Quorvane_en.html";
    QCOMPARE(QFileInfo(window->Page()).fileName(), helpPage);
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("HelpPage"));
    if (!page.isEmpty()) browser->setSource(QUrl(page));
    QTest::qWait(20);

    // Each block of text is brought into the window and read from the window's own pixels.
    QStringList kindsSeen;
    QTextDocument& document = *browser->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty()) continue;
        // The first line of the block's words, clear of its borders and margins.
        const QRectF bounds = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout& layout = *block.layout();
        const QRectF place =
            layout.lineAt(0).naturalTextRect().translated(bounds.topLeft() - layout.boundingRect().topLeft());
        browser->verticalScrollBar()->setValue(static_cast<int>(place.top()));
        const QImage picture = browser->viewport()->grab().toImage();
        const QRect area = place.translated(0, -browser->verticalScrollBar()->value())
                               .toAlignedRect()
                               .intersected(picture.rect());
        if (area.isEmpty()) continue;
        const double contrast = TextContrast(picture, area);
        const QString kind = KindOf(block);
        kindsSeen << kind;
        QVERIFY2(contrast >= ReadableContrast, qPrintable(QStringLiteral("%1 \"%2\" at %3:1")
                                                              .arg(kind, block.text().left(40))
                                                              .arg(contrast, 0, 'f', 1)));
    }
    for (const QString& kind : kinds)
        QVERIFY2(kindsSeen.contains(kind), qPrintable(kind));
}

void HelpPageTest::englishPageFollowsTheFrenchPage() {
    const QString french = HelpPageText(QStringLiteral("Quorvane.html"));
    const QString english = HelpPageText(QStringLiteral("Quorvane_en.html"));
    QVERIFY(!french.isEmpty() && !english.isEmpty());
    // Every section the French page names is in the English page, under the same name.
    const QStringList englishIds = Values(english, QStringLiteral("id"));
    for (const QString& id : Values(french, QStringLiteral("id")))
        QVERIFY2(englishIds.contains(id), qPrintable(id));
    // The same headings, paragraphs, lists and tables, row by row and cell by cell, in the same order.
    const QStringList frenchOutline = Outline(french);
    const QStringList englishOutline = Outline(english);
    const auto parting = std::mismatch(frenchOutline.begin(), frenchOutline.end(), englishOutline.begin(),
                                       englishOutline.end());
    const auto place = [](const QStringList& outline, QStringList::const_iterator at) {
        return at == outline.end() ? QStringLiteral("the end") : *at;
    };
    QVERIFY2(
        parting.first == frenchOutline.end() && parting.second == englishOutline.end(),
        qPrintable(QStringLiteral("element %1: %2 in French, %3 in English")
                       .arg(parting.first - frenchOutline.begin())
                       .arg(place(frenchOutline, parting.first), place(englishOutline, parting.second))));
}

void HelpPageTest::linksLeadToSectionsOfThePage_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("French") << QStringLiteral("Quorvane.html");
    QTest::newRow("English") << QStringLiteral("Quorvane_en.html");
}

void HelpPageTest::linksLeadToSectionsOfThePage() {
    QFETCH(QString, file);
    const QString html = HelpPageText(file);
    const QStringList ids = Values(html, QStringLiteral("id"));
    QStringList links;
    for (const QString& link : Values(html, QStringLiteral("href")))
        if (link.startsWith(QLatin1Char('#'))) links << link.mid(1);
    QVERIFY(!links.isEmpty());
    for (const QString& link : links)
        QVERIFY2(ids.contains(link), qPrintable(link));
}

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
