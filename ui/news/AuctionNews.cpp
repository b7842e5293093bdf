#include "news/AuctionNews.h"

#include "access/CardWords.h"
#include "access/Display.h"

#include "Cards.h"

#include <QPainter>

namespace {

constexpr int CallWidth = 190;
constexpr int CallHeight = 30;
const QColor Gold(0xff, 0xd7, 0x40);

} // namespace

TAuctionLine::TAuctionLine(QWidget* parent, const QString& name, const QString& spokenAs, int designWidth,
                           int fontPixels)
    : TTableOverlay(parent, designWidth), spokenAs_(spokenAs), fontPixels_(fontPixels) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TAuctionLine::Say(const QString& text) {
    text_ = text;
    setAccessibleName(text.isEmpty() ? QString() : spokenAs_ + text);
    if (text.isEmpty())
        hide();
    else
        ShowOnTop();
}

void TAuctionLine::paintEvent(QPaintEvent*) {
    if (!drawn_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QColor(0, 20, 30, 210), 8);
    painter.setPen(Gold);
    painter.setFont(GameFont(fontPixels_));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text_);
}

QRect TAuctionNews::CallPlace(int seat) {
    switch (seat) {
    case 1:
        return {752, 800, CallWidth, CallHeight};
    case 2:
        return {18, 548, CallWidth, CallHeight};
    case 3:
        return {540, 90, CallWidth, CallHeight};
    default:
        return {1052, 548, CallWidth, CallHeight};
    }
}

TAuctionNews::TAuctionNews(QWidget* table, const TPlayAids::Placer& place) : QObject(table) {
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat) {
        const QString caller =
            seat == quorvane::Human
                ? QObject::tr("Votre annonce : ")
                : QObject::tr("Annonce de %1 : ").arg(QString::fromStdString(quorvane::ComputerName(seat)));
        Calls[seat] = new TAuctionLine(table, QStringLiteral("Annonce%1").arg(seat), caller, CallWidth, 17);
        // Each call shows in its seat's bubble already (the speech label of the table): the line
        // under the name is the screen reader's alone, so that no call shows twice.
        Calls[seat]->SetDrawn(false);
        place(Calls[seat], CallPlace(seat), 0);
    }
    MakeRoomForLargeCards(Calls[quorvane::Human], LargeCardsCallPlace);
    Contract = new TAuctionLine(table, QStringLiteral("Contrat"), QObject::tr("Contrat, "),
                                ContractPlace.width(), 19);
    place(Contract, ContractPlace, 0);
    Sign = new TAuctionLine(table, QStringLiteral("SansCouleur"), QString(), SignPlace.width(), 24);
    place(Sign, SignPlace, 0);
}

void TAuctionNews::Clear() {
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        Calls[seat]->Say({});
    Contract->Say({});
    Sign->Say({});
}

void TAuctionNews::CallMade(int seat, const QString& callWords) {
    Calls[seat]->Say(callWords);
}

void TAuctionNews::ContractMade(const quorvane::ContractAuction& auction, const QString& contractWords) {
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        Calls[seat]->Say({});
    Contract->Say(contractWords);
    // A suit shows its symbol on the trump's place; the two other contracts are written there.
    const bool suitless = auction.Suit == quorvane::SansAtout || auction.Suit == quorvane::ToutAtout;
    Sign->Say(suitless ? ContractSuitWords(auction.Suit) : QString());
}
