// How the table fits its window: the whole table scales uniformly, letterboxed, to any window size
// the player chooses (the size grip, Ctrl+Plus / Ctrl+Minus, F11 full screen); its pictures are
// drawn at the screen's own pixels; the last size is remembered for the next game. Every control
// is placed, and its text sized, from its design place at the table's scale.
#include "Unit1.h"

#include "pictures/CardPictures.h"
#include "pictures/Drawing.h"

#include "Cards.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSizeGrip>

#include <cmath>

namespace {

const QString SizeKey = QStringLiteral("table/size");
constexpr qreal SizeStep = 1.1;      // Ctrl+Plus / Ctrl+Minus
constexpr qreal SmallestScale = 0.5; // the smallest table that can still be played
constexpr int ClothSettles = 150;    // milliseconds without resizing before the cloth is drawn again

QSettings Remembered() {
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
}

} // namespace

qreal TableScaleFor(QSize available) {
    return std::min({1.0, available.width() / qreal(TableDesignSize.width()),
                     available.height() / qreal(TableDesignSize.height())});
}

void TForm1::BuildWindowControls() {
    setMinimumSize((QSizeF(TableDesignSize) * SmallestScale).toSize());
    clothTimer_ = new QTimer(this);
    clothTimer_->setSingleShot(true);
    clothTimer_->setInterval(ClothSettles);
    connect(clothTimer_, &QTimer::timeout, this, &TForm1::RenderCloth);
    sizeGrip_ = new QSizeGrip(this);
    sizeGrip_->setObjectName(QStringLiteral("SizeGrip"));
    sizeGrip_->setToolTip(
        QObject::tr("Agrandir ou réduire la table (Ctrl+Plus, Ctrl+Moins, F11 plein écran)"));
    const auto addKey = [this](const QKeySequence& key, auto action) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, action);
    };
    addKey(QKeySequence::ZoomIn, [this] { ResizeTable(SizeStep); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ResizeTable(SizeStep); });
    addKey(QKeySequence::ZoomOut, [this] { ResizeTable(1 / SizeStep); });
    addKey(QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
}

void TForm1::FitToScreen() {
    const QRect available = screen()->availableGeometry();
    QSize size = (QSizeF(TableDesignSize) * TableScaleFor(available.size())).toSize();
    const QSize remembered = settings_.RememberSize ? Remembered().value(SizeKey).toSize() : QSize();
    if (remembered.isValid()) size = remembered.expandedTo(minimumSize()).boundedTo(available.size());
    resize(size);
    FitTableToWindow();
    move(available.center() - rect().center());
}

void TForm1::FitTableToWindow() {
    if (size() == fittedSize_) return;
    fittedSize_ = size();
    const qreal scale =
        std::min(width() / qreal(TableDesignSize.width()), height() / qreal(TableDesignSize.height()));
    const QSizeF table = QSizeF(TableDesignSize) * scale;
    const QPoint origin(static_cast<int>((width() - table.width()) / 2),
                        static_cast<int>((height() - table.height()) / 2));
    // The controls were placed at the design size: only another size moves them.
    if (scale != scale_ || origin != origin_) {
        scale_ = scale;
        origin_ = origin;
        ApplyScale();
    }
    // The options panel's captions are fitted when it first shows, after the table's first paint.
    for (auto placement = placements_.cbegin(); placement != placements_.cend(); ++placement)
        if (startedUp_ || !Panel1->isAncestorOf(placement.key()))
            FitFont(const_cast<QWidget*>(placement.key()));
    RenderPictures();
    sizeGrip_->move(width() - sizeGrip_->width(), height() - sizeGrip_->height());
    sizeGrip_->raise();
}

void TForm1::paintEvent(QPaintEvent*) {
    // Black bars where the window is wider or taller than the table; the cloth covers the rest.
    // They are painted rather than set in the window's palette, which every panel would inherit.
    // Under a cloth that covers its place nothing is painted, as nothing of it would show.
    QRegion ground(rect());
    if (ImageTapis->Covers()) ground -= ImageTapis->geometry();
    QPainter painter(this);
    for (const QRect& bar : ground)
        painter.fillRect(bar, Qt::black);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitTableToWindow();
    if (settings_.RememberSize && !isFullScreen() && isVisible()) Remembered().setValue(SizeKey, size());
}

void TForm1::ResizeTable(qreal factor) {
    if (isFullScreen()) return;
    const QRect available = screen()->availableGeometry();
    const QSize wanted =
        (QSizeF(size()) * factor).toSize().expandedTo(minimumSize()).boundedTo(available.size());
    // The table keeps its proportions: the window follows the table's shape.
    const qreal scale = std::min(wanted.width() / qreal(TableDesignSize.width()),
                                 wanted.height() / qreal(TableDesignSize.height()));
    const QRect before = geometry();
    resize((QSizeF(TableDesignSize) * scale).toSize().expandedTo(minimumSize()));
    move(before.center() - rect().center());
}

void TForm1::ToggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

qreal TForm1::PictureRatio() const {
    // Whole device pixels per table pixel, so that the sprite sheets' cells stay whole pixels.
    return std::max(1.0, std::ceil(devicePixelRatioF() * scale_ - 0.01));
}

void TForm1::RenderPictures() {
    const qreal ratio = PictureRatio();
    if (ratio != banksRatio_) {
        banksRatio_ = ratio;
        TBankImg* banks[] = {ILG, ILH, ILD};
        for (int seat = 2; seat <= quorvane::SeatCount; ++seat) {
            banks[seat - 2]->SetSheetSource([this, seat, ratio] { return handSheets_.Sheet(seat, ratio); });
            if (spriteCells_[seat] >= 0) ShowSpriteCell(seat, spriteCells_[seat]);
        }
    }
    // While the player drags the window's size the cloth is only stretched; it is drawn again at
    // its new pixels once the size settles, when it would otherwise be enlarged.
    if (ClothNeedsPixels()) clothTimer_->start();
}

bool TForm1::ClothNeedsPixels() const {
    const QSize pixels = (QSizeF(ImageTapis->size()) * devicePixelRatioF()).toSize();
    const QSize drawn = ImageTapis->Picture().size();
    return ownCloth_ && (pixels.width() > drawn.width() || pixels.height() > drawn.height());
}

void TForm1::RenderCloth() {
    if (!ClothNeedsPixels()) return;
    QImage cloth = DrawTableCloth((QSizeF(ImageTapis->size()) * devicePixelRatioF()).toSize());
    cloth.setDevicePixelRatio(devicePixelRatioF());
    ImageTapis->SetPicture(cloth, TImage::Fit::Stretch);
}

// ---------------------------------------------------------------------------------------------
// Scale

void TForm1::Place(QWidget* control, QRect design) {
    placements_[control].Design = design;
    ApplyGeometry(control, design);
}

void TForm1::ApplyGeometry(QWidget* control, QRect design) {
    if (CurrentDisplay().LargeCards) {
        const int image = CardImageIndex(control);
        design = image != 0 ? LargeCardPlace(image, design) : PlaceBesideLargeCards(control, design);
    }
    const auto scaled = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    // Controls on the table itself stand in the letterboxed table; the others in their panel.
    const QPoint origin = control->parentWidget() == this ? origin_ : QPoint();
    control->setGeometry(
        QRect(QPoint(scaled(design.left()), scaled(design.top())),
              QPoint(scaled(design.left() + design.width()) - 1, scaled(design.top() + design.height()) - 1))
            .translated(origin));
}

void TForm1::SetFontPixels(QWidget* control, const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale_))));
    control->setFont(font);
    placements_[control].FontPixels = pixels;
}

QRect TForm1::DesignGeometry(const QWidget* control) const {
    return placements_.value(control).Design;
}

void TForm1::FitOptionsPanelFonts() {
    for (auto placement = placements_.cbegin(); placement != placements_.cend(); ++placement)
        if (Panel1->isAncestorOf(placement.key())) FitFont(const_cast<QWidget*>(placement.key()));
}

void TForm1::ApplyScale() {
    for (auto placement = placements_.begin(); placement != placements_.end(); ++placement) {
        auto* control = const_cast<QWidget*>(placement.key());
        ApplyGeometry(control, placement->Design);
    }
    for (TImage* image : findChildren<TImage*>())
        image->SetScale(scale_);
    PanelConseil->FitToScale(scale_);
}

void TForm1::FitFont(QWidget* control) {
    // The desktop's fonts may be wider than the table was drawn for: a caption that would not fit
    // its control is written smaller rather than cut.
    const int designPixels = placements_.value(control).FontPixels;
    if (designPixels == 0) return;
    QString text;
    bool wrapped = false;
    int room = control->width();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
        wrapped = label->wordWrap();
        room -= 2 * label->frameWidth() + 2;
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        text = button->text();
        room -= qobject_cast<QCheckBox*>(control) ? 22 : 12;
        if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    }
    QFont font = control->font();
    int pixels = std::max(1, static_cast<int>(std::lround(designPixels * scale_)));
    font.setPixelSize(pixels);
    // A word-wrapped text (a best declaration of three lines) must fit the height of its line too.
    const auto tooLarge = [&] {
        const QFontMetrics metrics(font);
        if (!wrapped) return metrics.horizontalAdvance(text) > room;
        return metrics.boundingRect(QRect(0, 0, room, 10 * control->height()), Qt::TextWordWrap, text)
                   .height() > control->height();
    };
    while (!text.isEmpty() && pixels > 7 && tooLarge())
        font.setPixelSize(--pixels);
    // Setting a control's font lays it out again: only a font that changes is set.
    if (font != control->font()) control->setFont(font);
}

void TForm1::PlaceOnTable(TBox& box, quorvane::BoxSpot spot) const {
    box.SetCorner(BoxCorner(spot));
    box.KeepInside(QRect(geometry().topLeft() + origin_, (QSizeF(TableDesignSize) * scale_).toSize()));
}

QPoint TForm1::BoxCorner(quorvane::BoxSpot spot) const {
    const quorvane::TablePoint corner =
        spot == quorvane::BoxSpot::Bidding ? quorvane::BiddingBoxCorner : quorvane::TableBoxCorner;
    return geometry().topLeft() + origin_ + (QPointF(corner.Left, corner.Top) * scale_).toPoint();
}

QPoint TForm1::AboveTheHand(QSize size) const {
    constexpr int Gap = 8; // between the window and the top of the player's cards
    const QRect table(geometry().topLeft() + origin_, (QSizeF(TableDesignSize) * scale_).toSize());
    const int handTop = table.top() + int(quorvane::HandFan[4].Top * scale_); // the fan's highest card
    return {table.center().x() - size.width() / 2, std::max(table.top(), handTop - Gap - size.height())};
}
