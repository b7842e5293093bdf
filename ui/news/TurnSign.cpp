/*
 * Marks the human's turn over his hand. ShowTurn stores which rows are playable and starts
 * drawing; HideTurn clears the turn and any refusal. Refuse marks a row and a reason, and a
 * single-shot timer clears that refusal 1.5 seconds later while the turn stays shown. The paint
 * reads each card's place from the hand pictures. It draws only while a turn is shown: outlines or
 * dimming on the cards, a red cross on a refused one, and a banner with Said.
 */
#include "news/TurnSign.h"

#include "Controls.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int RefusalShownMs = 1500;
constexpr QRectF BannerPlace{0, 16, 255, 52}; // inside the overlay, left of the centre places
const QColor Gold(0xff, 0xd7, 0x40);
const QColor Playable(0x40, 0xff, 0x70);
const QColor Refused(0xff, 0x30, 0x30);

} // namespace

TTurnSign::TTurnSign(QWidget* parent, const std::array<TImage*, 9>& hand)
    : TTableOverlay(parent, DesignPlace.width()), hand_(hand) {
    setObjectName(QStringLiteral("TurnSign"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    refusalFade_.setSingleShot(true);
    refusalFade_.setInterval(RefusalShownMs);
    // The timeout clears only the refusal; the turn sign stays shown.
    connect(&refusalFade_, &QTimer::timeout, this, [this] {
        refusedRow_ = 0;
        reason_.clear();
        update();
    });
}

void TTurnSign::ShowTurn(const std::array<bool, 9>& playable) {
    playable_ = playable;
    turnShown_ = true;
    // Raises and repaints rather than showing: painting is gated by turnShown_.
    raise();
    update();
}

void TTurnSign::HideTurn() {
    turnShown_ = false;
    refusedRow_ = 0;
    reason_.clear();
    refusalFade_.stop();
    update();
}

void TTurnSign::Refuse(int row, const QString& reason) {
    refusedRow_ = row;
    // Counts each reason text over the sign's whole life, counting even the refusals that do not
    // write it. With ReasonShownTimes at 3, the fourth refusal for the same reason only marks the
    // card, and the banner then says "À vous de jouer".
    int& times = reasonTimes_[reason];
    reason_ = times < ReasonShownTimes ? reason : QString();
    ++times;
    // Restarting a running timer gives each new refusal its full 1.5 seconds.
    refusalFade_.start();
    update();
}

void TTurnSign::SetMarkPlayable(bool mark) {
    markPlayable_ = mark;
    update();
}

QString TTurnSign::Said() const {
    if (!turnShown_) return {};
    return reason_.isEmpty() ? QObject::tr("À vous de jouer") : reason_;
}

QRectF TTurnSign::CardPlace(int row) const {
    // The hand picture's geometry is in table coordinates; it is moved into the overlay's own.
    return QRectF(hand_[row]->geometry().translated(-pos()));
}

void TTurnSign::paintEvent(QPaintEvent*) {
    if (!turnShown_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The cards he may play, outlined; with the marks on, the others are dimmed.
    const bool marking = markPlayable_ || refusedRow_ != 0;
    for (int row = 1; row <= 8; ++row) {
        // Rows whose picture reports a negative card are skipped.
        if (hand_[row]->Card() < 0) continue;
        const QRectF card = CardPlace(row).adjusted(1, 1, -1, -1);
        if (playable_[row] && marking) {
            painter.setPen(QPen(Playable, Scaled(4)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(card, Scaled(6), Scaled(6));
        } else if (!playable_[row] && markPlayable_) {
            painter.fillRect(card, QColor(0, 0, 0, 90));
        }
    }
    if (refusedRow_ != 0) {
        const QRectF card = CardPlace(refusedRow_).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(Refused, Scaled(6)));
        painter.drawRoundedRect(card, Scaled(6), Scaled(6));
        const QPointF centre = card.center();
        const qreal arm = Scaled(20);
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
    }

    // The banner beside the fan.
    const QRectF banner(Scaled(BannerPlace.left()), Scaled(BannerPlace.top()), Scaled(BannerPlace.width()),
                        Scaled(BannerPlace.height()));
    // A written reason switches the banner to the refusal colour and 15-pixel text; otherwise it
    // uses gold at 24.
    const bool refusing = !reason_.isEmpty();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ground(QColor(0, 0, 0, 150)));
    painter.drawRoundedRect(banner, Scaled(10), Scaled(10));
    painter.setPen(refusing ? Refused.lighter(140) : Gold);
    painter.setFont(GameFont(refusing ? 15 : 24));
    painter.drawText(banner.adjusted(Scaled(8), 0, -Scaled(8), 0),
                     Qt::AlignVCenter | Qt::AlignRight | Qt::TextWordWrap, Said());
}
