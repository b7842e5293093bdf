// The help window as the player sees it over the table: every text of the help page and of the
// rules page, read from the pixels of the window, stands out from the ground it is drawn on.
#include "TableHarness.h"

#include "dialogs/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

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

} // namespace

class HelpPageTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextStandsOutOfItsGround_data();
    void everyTextStandsOutOfItsGround();
};

void HelpPageTest::everyTextStandsOutOfItsGround_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("help page") << QString() << QStringList{"title", "heading", "sub-heading", "body"};
    QTest::newRow("rules page") << QStringLiteral("regles")
                                << QStringList{"title", "heading", "sub-heading", "body"};
}

void HelpPageTest::everyTextStandsOutOfItsGround() {
    QFETCH(QString, page);
    QFETCH(QStringList, kinds);
    TableHarness harness;
    harness.Start();
    harness.State().StartFolder = QUORVANE_ASSETS_DIR;
    QTest::mouseClick(harness.Table->Button2, Qt::LeftButton);
    auto* window = harness.Table->findChild<THelpWindow*>();
    QVERIFY(window && window->isVisible());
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

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
