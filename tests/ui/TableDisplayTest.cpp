// The table's display options, on the drawn table: the suits in four colours on the card faces,
// large cards that still fit the table and that nothing covers, and every text of the table
// readable in high contrast.
#include "TableHarness.h"

#include "access/Display.h"
#include "news/TableNews.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "Cards.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>

class TableDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetCurrentDisplay({}); }
    void facesInFourColours_data();
    void facesInFourColours();
    void largeCardsFitTheTable();
    void textsReadInHighContrast();
    void startPanelReadsInHighContrast();
    void nothingCoversACard_data();
    void nothingCoversACard();
};

namespace {

enum class Ink { Red, Blue, Green, Black };

// The ink of the coloured pixels of a card face: the most common of red, blue, green and black.
Ink InkOf(const QImage& face) {
    std::map<Ink, int> count;
    const QImage picture = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() < 255) continue;
            const int r = pixel.red(), g = pixel.green(), b = pixel.blue();
            if (r > 150 && g < 80 && b < 80) ++count[Ink::Red];
            if (b > 150 && r < 80 && g < 120) ++count[Ink::Blue];
            if (g > 90 && r < 60 && b < 80) ++count[Ink::Green];
            if (r < 50 && g < 50 && b < 50) ++count[Ink::Black];
        }
    return std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// The relative luminance of a colour (WCAG).
double Luminance(QColor colour) {
    const auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text drawn in `area`: its ground is the most common colour there, its ink the
// colour that differs most from the ground.
double TextContrast(const QImage& area) {
    std::map<QRgb, int> colours;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++colours[area.pixel(x, y) | 0xff000000];
    const QColor ground = std::max_element(colours.begin(), colours.end(), [](auto a, auto b) {
                              return a.second < b.second;
                          })->first;
    double best = 1;
    for (const auto& [colour, count] : colours)
        best = std::max(best, Contrast(QColor(colour), ground));
    return best;
}

} // namespace

void TableDisplayTest::facesInFourColours_data() {
    QTest::addColumn<int>("dealCode");
    QTest::addColumn<bool>("fourColours");
    QTest::addColumn<int>("ink");
    using quorvane::AceOf;
    const struct {
        const char* Name;
        int DealCode;
        bool FourColours;
        Ink Expected;
    } cases[] = {
        {"Sept de Carreau", AceOf(quorvane::Carreau) + 7, false, Ink::Red},
        {"Sept de Carreau, four colours", AceOf(quorvane::Carreau) + 7, true, Ink::Blue},
        {"Dix de Trèfle", AceOf(quorvane::Trefle) + 4, false, Ink::Black},
        {"Dix de Trèfle, four colours", AceOf(quorvane::Trefle) + 4, true, Ink::Green},
        {"Huit de Coeur, four colours", AceOf(quorvane::Coeur) + 6, true, Ink::Red},
        {"Neuf de Pique, four colours", AceOf(quorvane::Pique) + 5, true, Ink::Black},
    };
    for (const auto& card : cases)
        QTest::newRow(card.Name) << card.DealCode << card.FourColours << int(card.Expected);
}

void TableDisplayTest::facesInFourColours() {
    QFETCH(int, dealCode);
    QFETCH(bool, fourColours);
    QFETCH(int, ink);
    const QTemporaryDir cache;
    const TCardPictures cards(TCardPictures::DeckPath(), cache.path());
    SetCurrentDisplay({.FourColours = fourColours});
    QCOMPARE(int(InkOf(cards.Picture(dealCode, {102, 154}))), ink);
    // The other display's picture is kept apart, in memory and on disk.
    SetCurrentDisplay({.FourColours = !fourColours});
    const TCardPictures again(TCardPictures::DeckPath(), cache.path());
    const bool changes = (dealCode > 8 && dealCode <= 16) || dealCode > 24;
    QCOMPARE(InkOf(again.Picture(dealCode, {102, 154})) == Ink(ink), !changes);
}

void TableDisplayTest::largeCardsFitTheTable() {
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    std::array<QRect, 13> before{};
    for (int index = 1; index <= 12; ++index)
        before[index] = table.Image[index]->geometry();
    table.ShowDisplay({.LargeCards = true});
    const QRect cloth = table.ImageTapis->geometry();
    for (int index = 1; index <= 12; ++index) {
        const QRect large = table.Image[index]->geometry();
        QVERIFY2(cloth.contains(large), qPrintable(table.Image[index]->objectName()));
        QVERIFY(large.width() > before[index].width() * 6 / 5 &&
                large.height() > before[index].height() * 6 / 5);
        // The engine still moves its cards in the table's own places.
        QCOMPARE(table.DesignGeometry(table.Image[index]).size(), QSize(102, 154));
    }
    // The player's card in the trick stays clear of his hand's indices, the side cards of his.
    QVERIFY(table.Image[9]->geometry().bottom() < table.Image[4]->geometry().top() + 20);
    QVERIFY(!table.Image[10]->geometry().intersects(table.Image[9]->geometry()));
    // The four cards of a trick stand apart, the winner's frame round any of them and his name
    // clear of them all; the frames of the playable cards go round each card of the hand, whole.
    TTableNews& news = table.News();
    news.TrickWinner->ShowWinner(QStringLiteral("PANISSE"), 20, table.Image[12]->geometry());
    for (int seat = 1; seat <= 4; ++seat) {
        const QRect card = table.Image[8 + seat]->geometry();
        for (int other = seat + 1; other <= 4; ++other)
            QVERIFY2(!card.intersects(table.Image[8 + other]->geometry()),
                     qPrintable(QStringLiteral("the cards of seats %1 and %2 overlap").arg(seat).arg(other)));
        QVERIFY2(news.TrickWinner->geometry().contains(card.adjusted(-4, -4, 4, 4)),
                 qPrintable(QStringLiteral("the winner's frame is cut round seat %1's card").arg(seat)));
        QVERIFY2(!news.TrickWinner->NamePlace().intersects(card),
                 qPrintable(QStringLiteral("the winner's name covers seat %1's card").arg(seat)));
    }
    for (int row = 1; row <= 8; ++row)
        QVERIFY2(news.TurnSign->geometry().contains(table.Image[row]->geometry()),
                 qPrintable(QStringLiteral("the frame of row %1 is cut").arg(row)));
    news.TrickWinner->Clear();
    table.ShowDisplay({});
    for (int index = 1; index <= 12; ++index)
        QCOMPARE(table.Image[index]->geometry(), before[index]);
}

void TableDisplayTest::textsReadInHighContrast() {
    TableHarness harness;
    harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }, 60000));
    // A light background picture, the hardest ground for the words spoken over it.
    QImage light(64, 64, QImage::Format_RGB32);
    light.fill(QColor(0xf4, 0xf0, 0xe0));
    table.ImageTapis->SetPicture(light, TImage::Fit::Stretch);
    table.SetText(quorvane::TextId::Label5, {"Je passe"});
    table.SetText(quorvane::TextId::Label7, {"Je prends"});
    table.ShowDisplay({.HighContrast = true});
    const QImage drawn = table.grab().toImage();
    int texts = 0;
    QStringList faint;
    for (QLabel* label : table.findChildren<QLabel*>()) {
        if (label->window() != &table || !label->isVisible() || label->text().trimmed().isEmpty()) continue;
        const QRect text = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
        const QRect area = QRect(label->mapTo(&table, text.topLeft()), text.size()) & drawn.rect();
        const double contrast = TextContrast(drawn.copy(area));
        if (contrast < 4.5)
            faint << QStringLiteral("%1 \"%2\": %3:1")
                         .arg(label->objectName(), label->text())
                         .arg(contrast, 0, 'f', 2);
        ++texts;
    }
    QVERIFY(texts > 10);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

// The start panel's orange line keeps its orange in the default look, and high contrast makes it
// readable, as every other line of the panel.
void TableDisplayTest::startPanelReadsInHighContrast() {
    TableHarness harness;
    harness.Start();
    TForm1& table = *harness.Table;
    QVERIFY(table.Panel1->isVisible());
    const auto contrastOf = [&](QLabel* label) {
        const QImage drawn = table.grab().toImage();
        const QRect text = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
        return TextContrast(
            drawn.copy(QRect(label->mapTo(&table, text.topLeft()), text.size()) & drawn.rect()));
    };
    QCOMPARE(table.Label12->palette().color(table.Label12->foregroundRole()), QColor(0xff, 0x80, 0x00));
    table.ShowDisplay({.HighContrast = true});
    QStringList faint;
    for (QLabel* label : table.Panel1->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty() || label == table.Label10) continue;
        const double contrast = contrastOf(label);
        if (contrast < 4.5)
            faint << QStringLiteral("%1 \"%2\": %3:1")
                         .arg(label->objectName(), label->text())
                         .arg(contrast, 0, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

using quorvane::GameVariant;

void TableDisplayTest::nothingCoversACard_data() {
    QTest::addColumn<DisplaySettings>("display");
    QTest::addColumn<GameVariant>("variant");
    QTest::newRow("as it always was") << DisplaySettings{} << GameVariant::Individual;
    QTest::newRow("large cards") << DisplaySettings{.LargeCards = true} << GameVariant::Individual;
    QTest::newRow("large cards, in teams") << DisplaySettings{.LargeCards = true} << GameVariant::Teams;
    QTest::newRow("large cards, at the coinche")
        << DisplaySettings{.LargeCards = true} << GameVariant::Coinche;
    QTest::newRow("four colours, high contrast")
        << DisplaySettings{.FourColours = true, .HighContrast = true} << GameVariant::Individual;
    QTest::newRow("large cards, four colours, high contrast, at the coinche")
        << DisplaySettings{.FourColours = true, .LargeCards = true, .HighContrast = true}
        << GameVariant::Coinche;
}

// At the player's turn, with every call of the coinche shown, no panel, label or display of the
// table covers any place of a card of his hand or of the trick, whatever the display and the
// screen.
void TableDisplayTest::nothingCoversACard() {
    QFETCH(DisplaySettings, display);
    QFETCH(GameVariant, variant);
    TableHarness harness;
    for (int deal = 0; deal < 4; ++deal)
        harness.AddOrderedDeal();
    harness.Start();
    TForm1& table = *harness.Table;
    table.engine().SetVariant(variant);
    table.ShowDisplay(display);
    QTimer bidder;
    bidder.setInterval(1);
    connect(&bidder, &QTimer::timeout, [] {
        auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
        if (window && window->isVisible()) window->Passer->click();
    });
    bidder.start();
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return table.engine().WaitsForHuman(); }, 60000));
    // Every call stands under its seat's name, as it may during an auction.
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        table.News().Auction->Calls[seat]->Say(QStringLiteral("Passe"));
    // What the seats say sits on their cards in the trick by design: "Belote", "Rebelote".
    const QWidget* said[] = {table.Label4, table.Label5, table.Label6, table.Label7};
    QStringList covered;
    for (const QWidget* control : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The turn's sign and the keys' frame mark the cards themselves.
        if (!control->isVisible() || qobject_cast<const TImage*>(control) ||
            control == table.News().TurnSign || control->objectName() == QStringLiteral("HandFocusFrame") ||
            std::find(std::begin(said), std::end(said), control) != std::end(said))
            continue;
        for (int index = 1; index <= 12; ++index)
            if (control->geometry().intersects(table.Image[index]->geometry()))
                covered << control->objectName() + QStringLiteral(" covers ") +
                               table.Image[index]->objectName();
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("; "))));
}

QTEST_MAIN(TableDisplayTest)
#include "TableDisplayTest.moc"
