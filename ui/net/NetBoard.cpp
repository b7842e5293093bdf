/*
 * Draws a networked table from the last seat view it was given: the cloth, four names, the trick,
 * the player's fanned hand, the last trick and two corners of text, in fixed board coordinates
 * with the player always at the bottom. ShowView replaces the view, writes it again as the spoken
 * description and repaints; ShowMatchOver marks the match over and shows the same view again.
 * Clicks on the hand and keys 1 to 8 pick a row, which ChooseRow checks against the view's turn
 * and legal cards: it emits CardRefused with a reason, or CardChosen with the card's face and
 * clears the turn so the same turn gives one card only.
 */
#include "net/NetBoard.h"

#include "access/CardWords.h"
#include "pictures/CardPictures.h"
#include "pictures/Drawing.h"
#include "session/GameLanguage.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize CardPixels = TNetBoard::CardSize;
// The size of the last trick's cards, smaller than the hand's and the trick's.
constexpr QSize SmallCardPixels{44, 67};
// The last trick, small, in the bottom left corner: its title, then its cards from the player's
// round the table to his left.
constexpr QRect LastTrickBox{10, 410, 210, 100};
// The hand's cards overlap: each lies 64 px right of the one before.
constexpr int FanStep = 64;
// The hand's top edge, 10 px above the bottom of the board.
constexpr int HandTop = TNetBoard::BoardSize.height() - CardPixels.height() - 10;
// Where each place's card lies on the trick: bottom, left, top, right.
constexpr std::array<QPoint, 4> TrickCorners{QPoint(460, 212), QPoint(340, 140), QPoint(460, 72),
                                             QPoint(580, 140)};
// Where each place's name is written: bottom, left, top, right.
constexpr std::array<QRect, 4> NameBoxes{QRect(330, 342, 340, 28), QRect(20, 230, 300, 60),
                                         QRect(330, 40, 340, 28), QRect(680, 230, 300, 60)};

// 1 to 4 are suits; any other value than those and SansAtout reads as "Tout atout". A trump of 0
// never comes here: ScoreText leaves it out.
QString TrumpWords(int trump) {
    if (trump >= 1 && trump <= 4) return SuitWords(trump);
    return trump == quorvane::SansAtout ? QObject::tr("Sans atout") : QObject::tr("Tout atout");
}

// None gives no words; TurnText answers before it would ask for them.
QString DecisionWords(quorvane::Decision what) {
    switch (what) {
    case quorvane::Decision::TakeTurnedCard:
        return QObject::tr("prendre ou passer");
    case quorvane::Decision::NameSuit:
        return QObject::tr("choisir une couleur ou passer");
    case quorvane::Decision::Call:
        return QObject::tr("annoncer");
    case quorvane::Decision::PlayCard:
        return QObject::tr("jouer une carte");
    case quorvane::Decision::None:
        break;
    }
    return {};
}

} // namespace

TNetBoard::TNetBoard(const TCardPictures& cards, QWidget* parent)
    : QWidget(parent), cards_(cards), cloth_(DrawTableCloth(BoardSize)) {
    setObjectName(QStringLiteral("TableReseau"));
    setFixedSize(BoardSize);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QObject::tr("Table en réseau"));
}

void TNetBoard::SetSeats(const std::array<QString, 5>& names, bool teams) {
    names_ = names;
    teams_ = teams;
    update();
}

void TNetBoard::ShowView(const quorvane::SeatView& view) {
    view_ = view;
    // The spoken description is made again from each view, and screen readers are told it changed.
    setAccessibleDescription(SpokenText());
    QAccessibleEvent told(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
    update();
}

void TNetBoard::ShowMatchOver() {
    // over_ is never reset here: once the match is over, TurnText says so for every later view.
    over_ = true;
    ShowView(view_);
}

QString TNetBoard::SpokenText() const {
    QStringList hand;
    // Rows are told from 1, as the keys that play them, each legal card marked playable, for
    // example "1 <card>, jouable".
    for (std::size_t row = 0; row < view_.Hand.size(); ++row) {
        const int face = view_.Hand[row];
        const bool legal = std::ranges::find(view_.LegalCards, face) != view_.LegalCards.end();
        hand << QStringLiteral("%1 %2%3").arg(row + 1).arg(CardWords(face),
                                                           legal ? QObject::tr(", jouable") : QString());
    }
    QStringList trick;
    // The trick is indexed by seat 1 to 4, and 0 means that seat has no card on it yet.
    for (int seat = 1; seat <= 4; ++seat)
        if (const int card = view_.Trick[static_cast<std::size_t>(seat)]; card != 0)
            trick << QStringLiteral("%1 : %2").arg(NameOf(seat), CardWords(card));
    QStringList said{TurnText()};
    if (!hand.isEmpty()) said << QObject::tr("Votre main : %1.").arg(hand.join(QStringLiteral(" ; ")));
    if (!trick.isEmpty()) said << QObject::tr("Le pli : %1.").arg(trick.join(QStringLiteral(" ; ")));
    return said.join(QLatin1Char(' '));
}

int TNetBoard::SeatAt(int place) const {
    // Place 0 is the bottom, then left, top, right; a seat of 0 is drawn as from seat 1. With the
    // player at seat 3: place 1 is seat (2+1)%4+1 = 4, place 2 is seat (2+2)%4+1 = 1.
    const int own = view_.Seat == 0 ? 1 : view_.Seat;
    return (own - 1 + place) % 4 + 1;
}

QString TNetBoard::NameOf(int seat) const {
    // A seat without a name is called by its number.
    return names_[static_cast<std::size_t>(seat)].isEmpty() ? QObject::tr("Place %1").arg(seat)
                                                            : names_[static_cast<std::size_t>(seat)];
}

QRect TNetBoard::HandCardRect(int row) const {
    const int count = static_cast<int>(view_.Hand.size());
    // A row outside 1..count gives an empty rectangle, which neither draws a card nor holds a
    // click.
    if (row < 1 || row > count) return {};
    // The fan is centred: it spans one card's width plus 64 px for each further card, 448 px more
    // for 8 cards.
    const int left = (BoardSize.width() - CardPixels.width() - (count - 1) * FanStep) / 2;
    return {QPoint(left + (row - 1) * FanStep, HandTop), CardPixels};
}

QString TNetBoard::ScoreText() const {
    QStringList lines;
    // Trump, contract and trick number are each left out while they are 0; the scores are always
    // listed.
    if (view_.Trump != 0)
        lines << QObject::tr("Atout : %1, pris par %2").arg(TrumpWords(view_.Trump), NameOf(view_.Taker));
    if (view_.ContractValue != 0)
        lines << QObject::tr("Contrat : %1 points, mise x%2")
                     .arg(view_.ContractValue)
                     .arg(quorvane::StakeMultiplier(view_.Stake));
    lines << QObject::tr("Scores :");
    for (int seat = 1; seat <= 4; ++seat)
        lines << QStringLiteral("%1 : %2")
                     .arg(NameOf(seat))
                     .arg(view_.MatchScore[static_cast<std::size_t>(seat)]);
    if (view_.TrickNumber != 0) lines << QObject::tr("Pli %1 sur 8").arg(view_.TrickNumber);
    return lines.join('\n');
}

QString TNetBoard::TurnText() const {
    // The order matters: a finished match says so whatever the view's stage and turn say.
    if (over_) return QObject::tr("La partie est finie.");
    if (view_.Stage == quorvane::DealStage::NotDealt) return QObject::tr("La partie va commencer.");
    if (view_.Turn.What == quorvane::Decision::None) return QObject::tr("Les autres jouent.");
    const QString what = DecisionWords(view_.Turn.What);
    if (view_.Turn.Seat == view_.Seat) return QObject::tr("À vous de %1.").arg(what);
    return QObject::tr("À %1 de %2.").arg(NameOf(view_.Turn.Seat), what);
}

// Drawn in this order, later parts over earlier ones: the corners' text lies over any card under
// it.
void TNetBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, cloth_);
    DrawNames(painter);
    DrawTrick(painter);
    DrawHand(painter);
    DrawLastTrick(painter);
    DrawCorner(painter, QRect(10, 10, 300, 190), ScoreText());
    DrawCorner(painter, QRect(690, 10, 300, 50), TurnText());
}

void TNetBoard::DrawCard(QPainter& painter, int face, QPoint corner, bool dimmed, QSize size) const {
    const QImage picture = cards_.Picture(face, size, devicePixelRatioF());
    const QRect box(corner, size);
    // With no picture, the card is a white box showing its face number.
    if (picture.isNull()) {
        painter.fillRect(box, Qt::white);
        painter.drawText(box, Qt::AlignCenter, QString::number(face));
    } else {
        painter.drawImage(box, picture);
    }
    if (dimmed) painter.fillRect(box, QColor(0, 0, 0, 90));
}

void TNetBoard::DrawNames(QPainter& painter) const {
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    for (int place = 0; place < 4; ++place) {
        const int seat = SeatAt(place);
        QString name = NameOf(seat);
        // Place 2, across the table, is the partner when seats play in teams.
        if (teams_ && place == 2) name += QObject::tr(" (partenaire)");
        // A name is lit while its seat has a decision to make.
        const bool turn = view_.Turn.Seat == seat && view_.Turn.What != quorvane::Decision::None;
        const QRect box = NameBoxes[static_cast<std::size_t>(place)];
        painter.fillRect(box, QColor(0, 0, 0, turn ? 200 : 120));
        painter.setPen(turn ? QColor(255, 230, 90) : QColor(Qt::white));
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, name);
    }
}

void TNetBoard::DrawTrick(QPainter& painter) const {
    // The turned card lies in the middle of the trick during bidding: the bottom card's x and the
    // side cards' y.
    if (view_.Stage == quorvane::DealStage::Bidding && view_.Turned != 0)
        DrawCard(painter, view_.Turned, QPoint(TrickCorners[0].x(), TrickCorners[1].y()));
    for (int place = 0; place < 4; ++place) {
        const int card = view_.Trick[static_cast<std::size_t>(SeatAt(place))];
        if (card != 0) DrawCard(painter, card, TrickCorners[static_cast<std::size_t>(place)]);
    }
}

void TNetBoard::DrawLastTrick(QPainter& painter) const {
    // Nothing at all, not even the box, before a first trick is taken.
    if (std::ranges::all_of(view_.LastTrick, [](int card) { return card == 0; })) return;
    painter.fillRect(LastTrickBox, QColor(0, 0, 0, 120));
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(LastTrickBox.adjusted(6, 4, -6, 0), Qt::AlignLeft | Qt::AlignTop,
                     QObject::tr("Dernier pli"));
    for (int place = 0; place < 4; ++place) {
        const int card = view_.LastTrick[static_cast<std::size_t>(SeatAt(place))];
        // The small cards go 50 px apart in place order, under the title.
        if (card != 0)
            DrawCard(painter, card, LastTrickBox.topLeft() + QPoint(6 + place * 50, 26), false,
                     SmallCardPixels);
    }
}

void TNetBoard::DrawHand(QPainter& painter) const {
    // Only on the player's own turn to play: legal cards rise 10 px, the others are dimmed.
    const bool playing = view_.Turn.What == quorvane::Decision::PlayCard && view_.Turn.Seat == view_.Seat;
    for (int row = 1; row <= static_cast<int>(view_.Hand.size()); ++row) {
        const int face = view_.Hand[static_cast<std::size_t>(row - 1)];
        const bool legal = std::ranges::find(view_.LegalCards, face) != view_.LegalCards.end();
        DrawCard(painter, face, HandCardRect(row).topLeft() - QPoint(0, playing && legal ? 10 : 0),
                 playing && !legal);
    }
}

void TNetBoard::DrawCorner(QPainter& painter, QRect box, const QString& text) const {
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    // The dark background fits the text written, not the whole box given.
    const QRect used =
        painter.boundingRect(box.adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::TextWordWrap, text);
    painter.fillRect(used.adjusted(-8, -6, 8, 6), QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(used, Qt::AlignLeft | Qt::TextWordWrap, text);
}

void TNetBoard::mousePressEvent(QMouseEvent* event) {
    setFocus();
    // The fan overlaps from the left: the card on top at a point is the rightmost holding it.
    for (int row = static_cast<int>(view_.Hand.size()); row >= 1; --row) {
        // The rectangle reaches 10 px higher so that a raised card is clicked on its raised part
        // too.
        if (HandCardRect(row).adjusted(0, -10, 0, 0).contains(event->position().toPoint())) {
            ChooseRow(row);
            return;
        }
    }
}

void TNetBoard::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_8) {
        // Key 1 gives row 1, key 8 row 8.
        ChooseRow(key - Qt::Key_0);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TNetBoard::ChooseRow(int row) {
    // A row past the hand's end is ignored without a word; rows below 1 never come from the mouse
    // or the keys.
    if (row > static_cast<int>(view_.Hand.size())) return;
    if (view_.Turn.What != quorvane::Decision::PlayCard || view_.Turn.Seat != view_.Seat) {
        emit CardRefused(QObject::tr("Ce n'est pas à vous de jouer une carte."));
        return;
    }
    const int face = view_.Hand[static_cast<std::size_t>(row - 1)];
    if (std::ranges::find(view_.LegalCards, face) == view_.LegalCards.end()) {
        emit CardRefused(QObject::tr("Vous ne pouvez pas jouer cette carte maintenant."));
        return;
    }
    // Answered: no second card goes for the same turn.
    view_.Turn.What = quorvane::Decision::None;
    update();
    emit CardChosen(face);
}
