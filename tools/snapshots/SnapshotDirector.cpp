#include "SnapshotDirector.h"

#include "ModalAnswers.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "pictures/CardPictures.h"
#include "session/GameLanguage.h"
#include "variants/coinche/CoincheBiddingWindow.h"

#include "Cards.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

// The frame the desktop draws around a message box (the offscreen screen draws none).
constexpr int TitleHeight = 24;
constexpr int FrameWidth = 1;
const QColor DesktopColour(0x30, 0x30, 0x30);
const QColor TitleColour(0x3c, 0x4a, 0x5a);

// The engine's questions and the boxes' answers, in the language the table speaks.
QString ReplayQuestion() {
    return language::EngineWords(" On s'en fait une autre ?->");
}

QString TakeQuestionEnd() {
    return language::EngineWords(" Tu la prends cette carte?");
}

QString Answer(const QString& french) {
    return QCoreApplication::translate("QObject", french.toUtf8().constData());
}
constexpr int ScriptedBidValue = 120; // the lowest value of the script's own coinche contract

void PressButton(QMessageBox* box, const QString& caption) {
    if (!ClickBoxButton(box, caption)) QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
}

// The screen area around a table: the table and the windows standing over it, message boxes with
// a title bar as the desktop draws them.
QImage ScreenAround(TForm1& table) {
    struct Shown {
        QWidget* Window;
        QRect Frame;       // where the window stands, its frame included
        QPoint ClientSpot; // where its inside is drawn
        bool Titled;
    };
    std::vector<Shown> windows;
    QRect area = table.geometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog || !dialog->isVisible()) continue;
        // A window is placed by the corner of its frame: the title bar is at the top of its place.
        const bool titled = !dialog->windowFlags().testFlag(Qt::FramelessWindowHint);
        const QPoint inset = titled ? QPoint(FrameWidth, TitleHeight) : QPoint();
        const QSize frame =
            dialog->size() + (titled ? QSize(2 * FrameWidth, TitleHeight + FrameWidth) : QSize());
        windows.push_back({dialog, QRect(dialog->pos(), frame), dialog->pos() + inset, titled});
        area |= windows.back().Frame;
    }
    // The window waiting for the player is on top.
    std::stable_partition(windows.begin(), windows.end(),
                          [](const Shown& shown) { return shown.Window != OpenTableDialog(); });

    // At the screen's device pixels: a HiDPI screen gives a picture twice the size, as sharp.
    const qreal ratio = table.devicePixelRatioF();
    QImage screen((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(DesktopColour);
    QPainter painter(&screen);
    painter.translate(-area.topLeft());
    painter.drawPixmap(table.geometry().topLeft(), table.grab());
    for (const Shown& shown : windows) {
        if (shown.Titled) {
            painter.fillRect(shown.Frame, TitleColour);
            painter.setPen(Qt::white);
            painter.drawText(
                QRect(shown.Frame.left() + 8, shown.Frame.top(), shown.Frame.width() - 16, TitleHeight),
                Qt::AlignVCenter | Qt::AlignLeft, shown.Window->windowTitle());
        }
        painter.drawPixmap(shown.ClientSpot, shown.Window->grab());
    }
    return screen;
}

// True once the table's own cloth is drawn at the screen's pixels (it is, once the window settles).
bool ClothDrawn(const TForm1& table) {
    const QSize pixels = (QSizeF(table.ImageTapis->size()) * table.devicePixelRatioF()).toSize();
    const QSize drawn = table.ImageTapis->Picture().size();
    return drawn.width() >= pixels.width() && drawn.height() >= pixels.height();
}

} // namespace

SnapshotDirector::SnapshotDirector(SnapshotScript script, const TCardPictures& cards, QString folder)
    : script_(std::move(script)), folder_(std::move(folder)), deals_(script_.Deals),
      taken_(script_.Moments.size(), false) {
    table_ = std::make_unique<TForm1>(deals_, cards, TableSettings{.WaitScale = 0, .RememberSize = false});
    qApp->installEventFilter(this);
    connect(&answerer_, &QTimer::timeout, this, &SnapshotDirector::AnswerModalWindow);
    answerer_.start(1);
}

SnapshotDirector::~SnapshotDirector() {
    qApp->removeEventFilter(this);
}

QStringList SnapshotDirector::Run() {
    table_->show();
    table_->activateWindow();
    if (!QTest::qWaitFor([this] { return table_->Panel1->isVisible(); }, 10000)) return written_;
    FillOptions();
    Catch(Occasion::OptionsFilled);
    table_->engine().SetVariant(script_.Variant);
    // The match starts on the cloth drawn at the screen's pixels, as a player reading the options
    // lets it be: no box any more gives the window that moment once the match has started.
    [[maybe_unused]] const bool clothDrawn = QTest::qWaitFor([this] { return ClothDrawn(*table_); }, 2000);
    QTest::mouseClick(table_->BoutonA, Qt::LeftButton);
    while (table_->isVisible()) {
        if (!QTest::qWaitFor([this] { return table_->engine().WaitsForHuman() || !table_->isVisible(); },
                             20000))
            break;
        if (!table_->isVisible()) break;
        Catch(Occasion::HumanTurn);
        if (Missed().isEmpty()) {
            // Every picture is taken: the player leaves the table.
            QTest::mouseClick(table_->Button1, Qt::LeftButton);
            break;
        }
        if (!PlayHumanCard()) break;
    }
    return written_;
}

QStringList SnapshotDirector::Missed() const {
    QStringList missed;
    for (std::size_t moment = 0; moment < taken_.size(); ++moment)
        if (!taken_[moment]) missed << script_.Moments[moment].File;
    return missed;
}

void SnapshotDirector::FillOptions() {
    TypeInto(table_->Edit10, script_.PlayerName);
    TypeInto(table_->Edit11, script_.Points);
}

bool SnapshotDirector::PlayHumanCard() {
    // The cards are clicked from left to right until a click is taken; the table is looked at
    // again after every refused click.
    const quorvane::GameState& state = table_->engine().State;
    for (int row = 1; row <= 8; ++row) {
        if (state.HandTable[row][quorvane::Human] == 0) continue; // a place left empty
        const quorvane::CardTable before = state.HandTable;
        QTest::mouseClick(table_->Image[row], Qt::LeftButton);
        if (!table_->engine().WaitsForHuman() || state.HandTable != before) return true;
        Catch(Occasion::HumanTurn);
    }
    return false;
}

bool SnapshotDirector::eventFilter(QObject* watched, QEvent* event) {
    // The pause's timer ends it: the table has shown the move before it.
    if (event->type() == QEvent::Timer && watched->parent() && qobject_cast<TForm2*>(watched->parent()))
        Catch(Occasion::Pause);
    return false;
}

void SnapshotDirector::Catch(Occasion occasion, const QString& boxText) {
    for (std::size_t index = 0; index < taken_.size(); ++index) {
        const Moment& moment = script_.Moments[index];
        if (taken_[index] || moment.When != occasion || !moment.Shows(*table_, boxText)) continue;
        if (moment.Prepare) moment.Prepare(*table_);
        const QString file = QDir(folder_).filePath(moment.File);
        taken_[index] = (moment.Picture ? moment.Picture(*table_) : ScreenAround(*table_)).save(file);
        if (taken_[index]) written_ << file;
    }
}

void SnapshotDirector::AnswerModalWindow() {
    if (table_->ReadsWinningHand()) {
        Catch(Occasion::WinningHand);
        CloseWinningHand(*table_);
        return;
    }
    QWidget* modal = ShownModalWindow();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return AnswerBox(box);
    if (auto* window = qobject_cast<TForm3*>(modal)) {
        Catch(Occasion::SuitWindow);
        ClickSuitWindow(window, TakeSuitPress(script_.SuitPresses));
    }
    if (auto* window = qobject_cast<TCoincheBidding*>(OpenTableDialog()); window && window->isVisible())
        AnswerBidding(window);
}

void SnapshotDirector::AnswerBidding(TCoincheBidding* window) {
    Catch(Occasion::BiddingWindow);
    if (script_.CoincheContract != 0 && window->ChosenValue() != 0) {
        if (window->ChosenValue() < ScriptedBidValue) window->ChooseValue(ScriptedBidValue);
        QTest::mouseClick(window->Couleurs[static_cast<std::size_t>(script_.CoincheContract)],
                          Qt::LeftButton);
        QTest::mouseClick(window->Annoncer, Qt::LeftButton);
        if (!window->isVisible()) return;
    }
    QTest::mouseClick(window->BoutonCoinche->isEnabled() ? window->BoutonCoinche : window->Passer,
                      Qt::LeftButton);
}

void SnapshotDirector::AnswerBox(QMessageBox* box) {
    const QString text = box->text();
    Catch(Occasion::Box, text);
    QString reply = Answer(QStringLiteral("Oui"));
    if (text.endsWith(TakeQuestionEnd()) && !script_.TakeAnswers.empty()) {
        reply = Answer(script_.TakeAnswers.front());
        script_.TakeAnswers.pop_front();
    }
    if (text == ReplayQuestion()) reply = Answer(QStringLiteral("Non"));
    PressButton(box, reply);
}
