#include "access/TableVoices.h"

#include "Controls.h"
#include "access/CardWords.h"
#include "access/ScoreWords.h"
#include "input/InputGate.h"
#include "news/HandAccount.h"

#include "Cards.h"

#include <QAccessibleWidget>
#include <QShortcut>

#include <functional>

namespace {

constexpr int HandRows = 8;
constexpr int CentreFirst = 9; // Image9..Image12: the trick, seats 1..4
constexpr int TrumpPicture = 13;
constexpr int OpponentsFirst = 14; // Image14..Image16: the hands of seats 2..4

const char* const RoleProperty = "quorvaneRole";

// A picture of the table: its role is read from the picture each time, as the table gives it its
// role after making it.
class TPictureInterface : public QAccessibleWidget {
public:
    explicit TPictureInterface(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
    QAccessible::Role role() const override {
        const QVariant role = widget()->property(RoleProperty);
        return role.isValid() ? QAccessible::Role(role.toInt()) : QAccessible::Graphic;
    }
    // A place with nothing to tell (a card played out of the hand, a trick's place still empty)
    // is left out of what the screen reader lists, rather than read as an item without a name.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty()) state.invisible = true;
        return state;
    }
};

QAccessibleInterface* TableControlInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("TImage")) return new TPictureInterface(widget);
    if (className == QLatin1String("TAnnouncer"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    // The displays drawn over the table (the teams' scores, the hand's account, the contract...)
    // are read as labels, by their names.
    if (className == QLatin1String("TTableOverlay"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    return nullptr;
}

// Gives `picture` the name `words`: the screen reader hears of a name only when it changes, not
// on every step of a card's flight.
void Rename(QWidget* picture, const QString& words) {
    if (picture->accessibleName() != words) picture->setAccessibleName(words);
}

// The trump's place: the turned card during the bidding, then the trump's symbol.
QString TrumpWords(int shown) {
    if (const int suit = SuitOfSymbol(shown)) return QObject::tr("Atout : ") + SuitWords(suit);
    const QString card = CardWords(shown);
    return card.isEmpty() ? QString() : QObject::tr("Carte retournée : ") + card;
}

// The "Sans atout" or "Tout atout" of the contract being played, 0 for none (no contract
// yet, or a suit's).
int SuitlessContract(const quorvane::GameState& state) {
    const quorvane::ContractAuction& auction = state.Auction;
    if (state.Taker < 1 || !auction.Over || auction.Taker != state.Taker) return 0;
    return auction.Suit == quorvane::SansAtout || auction.Suit == quorvane::ToutAtout ? auction.Suit : 0;
}

QString Joined(const QStringList& parts) {
    return parts.join(QStringLiteral(", "));
}

} // namespace

void InstallTableAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(TableControlInterface);
}

TTableVoices::TTableVoices(QWidget* table, const quorvane::GameState& state,
                           const std::array<TImage*, 17>& pictures, const TLastTrick& lastTrick)
    : QObject(table), Announcer(new TAnnouncer(table)), state_(state), pictures_(pictures),
      lastTrick_(lastTrick) {
    for (int index = 1; index <= 16; ++index) {
        TImage* picture = pictures_[index];
        picture->setProperty(RoleProperty,
                             int(index <= HandRows ? QAccessible::ListItem : QAccessible::Graphic));
        connect(picture, &TImage::PictureChanged, this, [this, index] { NamePicture(index); });
    }
    const QString keys = KeysWords();
    for (int row = 1; row <= HandRows; ++row)
        pictures_[row]->setToolTip(keys);
    const std::pair<int, std::function<QString()>> readings[] = {
        {Qt::Key_F5, [this] { return HandWords(); }},      {Qt::Key_F6, [this] { return TrickWords(); }},
        {Qt::Key_F7, [this] { return LastTrickWords(); }}, {Qt::Key_F8, [this] { return ScoreWords(); }},
        {Qt::Key_F9, [this] { return DealWords(); }},
    };
    // The keys read in every window of the game: a bidding box asks while the hand is read.
    for (const auto& [key, words] : readings) {
        auto* shortcut = new QShortcut(QKeySequence(key), table);
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setProperty(ReadsOnly, true);
        connect(shortcut, &QShortcut::activated, this, [this, words] { Announcer->Say(words()); });
    }
    NamePictures();
}

QString TTableVoices::KeysWords() {
    return QObject::tr("Touches : F5 votre main, F6 le pli, F7 le dernier pli, F8 les scores, "
                       "F9 la donne ; flèches gauche et droite les cartes jouables, Entrée pour jouer");
}

void TTableVoices::HumanTurn(const std::array<bool, 9>& playable) {
    playable_ = playable;
    humanTurn_ = true;
    NamePictures();
}

void TTableVoices::TurnEnded() {
    humanTurn_ = false;
    NamePictures();
}

void TTableVoices::NamePictures() {
    for (int index = 1; index <= 16; ++index)
        NamePicture(index);
}

void TTableVoices::NamePicture(int index) {
    TImage* picture = pictures_[index];
    if (index <= HandRows)
        NameHandCard(index);
    else if (index < TrumpPicture)
        Rename(picture, SeatCard(index - CentreFirst + 1, picture->Card()));
    else if (index == TrumpPicture)
        Rename(picture, TrumpWords(picture->Card()));
    else
        Rename(picture, picture->Picture().isNull()
                            ? QString()
                            : QObject::tr("Main de ") + SeatName(state_, index - OpponentsFirst + 2));
}

void TTableVoices::NameHandCard(int row) {
    TImage* card = pictures_[row];
    const QString words = CardWords(card->Card());
    // Only a card the player sees is named, and only it takes the keyboard's focus.
    card->setFocusPolicy(words.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    Rename(card, words);
    const QString state = words.isEmpty() || !humanTurn_
                              ? QString()
                              : (playable_[row] ? QObject::tr("jouable") : QObject::tr("non jouable"));
    if (card->accessibleDescription() != state) card->setAccessibleDescription(state);
}

QString TTableVoices::SeatCard(int seat, int picture) const {
    const QString card = CardWords(picture);
    if (card.isEmpty()) return {};
    return SaidBy(SeatName(state_, seat), card);
}

QString TTableVoices::HandWords() const {
    QStringList cards;
    QStringList playable;
    for (int row = 1; row <= HandRows; ++row) {
        const QString card = CardWords(pictures_[row]->Card());
        if (card.isEmpty()) continue;
        cards << card;
        if (humanTurn_ && playable_[row]) playable << card;
    }
    if (cards.isEmpty()) return QObject::tr("Votre main est vide.");
    QString words = QObject::tr("Votre main : ") + Joined(cards) + QLatin1Char('.');
    if (humanTurn_) words += QObject::tr(" Jouables : ") + Joined(playable) + QLatin1Char('.');
    return words;
}

QString TTableVoices::TrickWords() const {
    QStringList cards;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat) {
        const QString card = SeatCard(seat, pictures_[CentreFirst - 1 + seat]->Card());
        if (!card.isEmpty()) cards << card;
    }
    if (cards.isEmpty()) return QObject::tr("Aucune carte sur le pli.");
    return QObject::tr("Pli en cours : ") + Joined(cards) + QLatin1Char('.');
}

QString TTableVoices::LastTrickWords() const {
    if (!lastTrick_.Available()) return QObject::tr("Pas encore de dernier pli.");
    const PlayedTrick& trick = lastTrick_.Trick();
    QStringList cards;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        if (trick.DealCode[seat] != 0) cards << SaidBy(trick.Name[seat], CardWords(trick.DealCode[seat]));
    return QObject::tr("Dernier pli : ") + Joined(cards) + QObject::tr(". Pli pour ") +
           trick.Name[trick.Winner] + QLatin1Char('.');
}

QString TTableVoices::ScoreWords() const {
    std::array<QString, 5> names;
    for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
        names[seat] = SeatName(state_, seat);
    return MatchScoreWords(state_, names);
}

QString TTableVoices::DealWords() const {
    // The trump's place tells the turned card during the bidding, then the trump.
    QStringList words;
    const int shown = pictures_[TrumpPicture]->Card();
    if (const int contract = SuitlessContract(state_)) {
        words << ContractSuitWords(contract) << QObject::tr("pris par ") + SeatName(state_, state_.Taker);
    } else if (const int trump = SuitOfSymbol(shown)) {
        words << QObject::tr("Atout : ") + SuitWords(trump);
        if (state_.Taker >= 1) words << QObject::tr("pris par ") + SeatName(state_, state_.Taker);
    } else if (const QString turned = CardWords(shown); !turned.isEmpty()) {
        words << QObject::tr("Carte retournée : ") + turned;
    }
    if (state_.BeloteSeat >= 1 && state_.BeloteState >= 1)
        words << QObject::tr("Belote pour ") + SeatName(state_, state_.BeloteSeat);
    if (humanTurn_) words << QObject::tr("À vous de jouer");
    if (words.isEmpty()) return QObject::tr("Pas de donne en cours.");
    return Joined(words) + QLatin1Char('.');
}

QString SummaryWords(const THandSummary& summary) {
    QStringList words{summary.Title(), summary.ContractLine()};
    for (int line = 1; line <= summary.LineCount(); ++line)
        words << SaidBy(summary.Cell(line, THandSummary::Player), QStringLiteral("%1 %2, %3 %4"))
                     .arg(THandSummary::Heading(THandSummary::Gain).toLower(),
                          summary.Cell(line, THandSummary::Gain),
                          THandSummary::Heading(THandSummary::Total).toLower(),
                          summary.Cell(line, THandSummary::Total));
    words.removeAll(QString());
    // Each part ends with its own full stop, or is given one.
    for (QString& part : words)
        if (!part.endsWith(QLatin1Char('.'))) part += QLatin1Char('.');
    return words.join(QLatin1Char(' '));
}
