// Every word the table shows fits its control, in French and in English, on the desktop's screen
// and on a laptop's (the test runs once on each): a hand of each variant is played through the
// window, and at each step every label and button shown is measured against its text, the
// bidding window and the boxes too. A text cut at its end ("130 à Carrea") is caught here.
#include "TableHarness.h"

#include "session/GameLanguage.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "GameState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

using quorvane::GameVariant;

namespace {

// The width the longest line of `text` takes in `widget`'s font.
int TextWidth(const QWidget* widget, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The room a label leaves its words on one line; nothing to measure when it wraps them or shows
// rich text or a picture.
std::optional<int> LabelRoom(const QLabel* label) {
    if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        return std::nullopt;
    const int indent = label->indent() > 0 ? label->indent() : 0;
    return label->contentsRect().width() - 2 * label->margin() - indent;
}

// The room a button leaves its words, inside its frame and beside its box or icon.
int ButtonRoom(const QAbstractButton* button) {
    const QStyle* style = button->style();
    int room = button->width();
    if (qobject_cast<const QCheckBox*>(button))
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else
        room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    return room;
}

// The texts `window` shows now that their control cuts, each with the room it has.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QString text;
        std::optional<int> room;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            room = LabelRoom(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = QString(button->text()).remove(QLatin1Char('&'));
            room = ButtonRoom(button);
        }
        text = text.trimmed();
        if (room && !text.isEmpty() && TextWidth(widget, text) > *room)
            cut << QStringLiteral("%1 \"%2\" (%3 px in %4)")
                       .arg(widget->objectName(), text)
                       .arg(TextWidth(widget, text))
                       .arg(*room);
    }
    return cut;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void wordsFitTheirControls_data();
    void wordsFitTheirControls();
    void cleanup() { language::Speak(language::French); }
};

void TextFitTest::wordsFitTheirControls_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<GameVariant>("variant");
    for (const char* language : {"fr", "en"}) {
        QTest::addRow("%s, individual", language) << language << GameVariant::Individual;
        QTest::addRow("%s, teams", language) << language << GameVariant::Teams;
        QTest::addRow("%s, coinche", language) << language << GameVariant::Coinche;
    }
}

void TextFitTest::wordsFitTheirControls() {
    QFETCH(QString, language);
    QFETCH(GameVariant, variant);
    QVERIFY(language::Speak(language == QLatin1String("en") ? language::English : language::French));
    TableHarness harness;
    for (int deal = 0; deal < 4; ++deal)
        harness.AddOrderedDeal();
    QStringList cut;
    harness.Boxes.Reply = [&harness, &cut](const QString&) {
        cut << CutTexts(harness.Table);
        for (QWidget* box : QApplication::topLevelWidgets())
            if (box != harness.Table && box->isVisible()) cut << CutTexts(box);
        return QStringLiteral("<close>");
    };
    harness.Start();
    TForm1& table = *harness.Table;
    table.engine().SetVariant(variant);
    // At the coinche the player bids in the first auction, so that his call is spoken at the table,
    // then passes; the next hand's auction ends the test.
    bool handPlayed = false;
    bool bid = false;
    QTimer bidder;
    bidder.setInterval(1);
    connect(&bidder, &QTimer::timeout, [&] {
        auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog());
        if (!window || !window->isVisible()) return;
        cut << CutTexts(window) << CutTexts(&table);
        if (handPlayed) {
            bidder.stop();
            table.close();
            return;
        }
        if (!bid) {
            bid = true;
            const auto value = std::find_if(window->Valeurs.begin(), window->Valeurs.end(),
                                            [](const QPushButton* button) { return button->isEnabled(); });
            if (value != window->Valeurs.end()) {
                (*value)->click();
                window->Couleurs[2]->click();
                if (window->Annoncer->isEnabled()) return window->Annoncer->click();
            }
        }
        window->Passer->click();
    });
    bidder.start();
    cut << CutTexts(&table);
    QTest::mouseClick(table.BoutonA, Qt::LeftButton);
    PlayHandByKeys(table, [&] {
        cut << CutTexts(&table);
        handPlayed = true;
    });
    if (table.isVisible()) cut << CutTexts(&table);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
