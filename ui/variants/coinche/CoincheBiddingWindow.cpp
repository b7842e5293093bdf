#include "variants/coinche/CoincheBiddingWindow.h"
#include "access/CardWords.h"
#include "session/GameLanguage.h"
#include "variants/VariantRegistry.h"
#include "variants/coinche/CoincheWords.h"

#include "Cards.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// The contract buttons in their order on the window, the four suits then "Sans atout" and "Tout
// atout": their names, words, tips, the words a screen reader says and the key that chooses them.
struct ContractButton {
    int Suit;
    const char* Name;
    const char* Caption;
    const char* Tip;
    const char* Spoken;
    Qt::Key Key;
};
constexpr const char* SuitTip = QT_TRANSLATE_NOOP("QObject", "Couleur de l'atout (↑ ↓ ou sa lettre)");
const ContractButton ContractButtons[] = {
    {quorvane::Coeur, "CouleurCoeur", QT_TRANSLATE_NOOP("QObject", "♥ Coeur (C)"), SuitTip,
     QT_TRANSLATE_NOOP("QObject", "Coeur, touche C"), Qt::Key_C},
    {quorvane::Carreau, "CouleurCarreau", QT_TRANSLATE_NOOP("QObject", "♦ Carreau (K)"), SuitTip,
     QT_TRANSLATE_NOOP("QObject", "Carreau, touche K"), Qt::Key_K},
    {quorvane::Pique, "CouleurPique", QT_TRANSLATE_NOOP("QObject", "♠ Pique (P)"), SuitTip,
     QT_TRANSLATE_NOOP("QObject", "Pique, touche P"), Qt::Key_P},
    {quorvane::Trefle, "CouleurTrefle", QT_TRANSLATE_NOOP("QObject", "♣ Trèfle (T)"), SuitTip,
     QT_TRANSLATE_NOOP("QObject", "Trèfle, touche T"), Qt::Key_T},
    {quorvane::SansAtout, "SansAtout", QT_TRANSLATE_NOOP("QObject", "Sans atout (A)"),
     QT_TRANSLATE_NOOP("QObject",
                       "Sans atout : aucune couleur n'est atout, l'As est la plus forte carte (↑ ↓ ou A)"),
     QT_TRANSLATE_NOOP("QObject", "Sans atout, touche A"), Qt::Key_A},
    {quorvane::ToutAtout, "ToutAtout", QT_TRANSLATE_NOOP("QObject", "Tout atout (U)"),
     QT_TRANSLATE_NOOP("QObject",
                       "Tout atout : chaque couleur est atout, le Valet puis le Neuf en tête (↑ ↓ ou U)"),
     QT_TRANSLATE_NOOP("QObject", "Tout atout, touche U"), Qt::Key_U}};
constexpr int ContractCount = quorvane::ToutAtout; // suits 1..4, SansAtout, ToutAtout

// A call in the coinche's words, as the window writes it.
QString CoincheCallWords(const quorvane::AuctionCall& call) {
    return CallInWords(quorvane::VariantOf(quorvane::GameVariant::Coinche), call);
}

QPushButton* CallButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

} // namespace

std::vector<int> BidValues() {
    std::vector<int> values;
    for (int value = quorvane::LowestBid; value != 0; value = quorvane::NextBidValue(value))
        values.push_back(value);
    return values;
}

QString BidValueWord(int value) {
    return value == quorvane::CapotBid ? QObject::tr("Capot") : QString::number(value);
}

std::vector<std::array<QString, 5>> AuctionRows(const quorvane::ContractAuction& auction) {
    std::vector<std::array<QString, 5>> rows;
    int lastSeat = quorvane::SeatCount; // a call of a seat at or left of the last starts a row
    for (int index = 0; index < auction.CallCount; ++index) {
        const int seat = quorvane::AuctionCallerAt(auction, index);
        if (rows.empty() || seat <= lastSeat) rows.emplace_back();
        rows.back()[seat] = CoincheCallWords(quorvane::AuctionCallAt(auction, index));
        lastSeat = seat;
    }
    return rows;
}

QString CallAdviceLine(const quorvane::CallChoice& choice) {
    return QObject::tr("Conseil : %1 (avance attendue : %2 points)")
        .arg(CoincheCallWords(choice.Call))
        .arg(std::lround(choice.Gain));
}

TCoincheBidding::TCoincheBidding(QWidget* parent, const quorvane::ContractAuction& auction,
                                 const std::array<QString, 5>& names)
    : TCallWindow(parent, Qt::Dialog | Qt::FramelessWindowHint), auction_(auction),
      legal_(quorvane::LegalCalls(auction, quorvane::Human)) {
    setObjectName(QStringLiteral("FormEncheres"));
    setWindowTitle(QObject::tr("Enchères"));
    setModal(true);
    setToolTip(QObject::tr(
        "Touches : ← → la valeur, ↑ ↓ ou C, K, P, T la couleur, A sans atout, U tout atout, Entrée annonce, "
        "Échap passe, O coinche, S surcoinche, ? conseil, R pourquoi, Tab d'un bouton à l'autre"));
    // Without the desktop's frame, the window draws its own round it.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setLineWidth(2);
    (new QVBoxLayout(this))->addWidget(frame);
    layout()->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(frame);
    auto* title = new QLabel(QObject::tr("<b>Enchères : à vous de parler</b>"), this);
    layout->addWidget(title);
    BuildAuction(names);
    layout->addWidget(Encheres);
    BuildValues();
    BuildSuits();
    BuildCalls();
    auto* values = new QGridLayout;
    for (std::size_t index = 0; index < Valeurs.size(); ++index)
        values->addWidget(Valeurs[index], int(index / 5), int(index % 5));
    layout->addLayout(values);
    auto* suits = new QHBoxLayout;
    for (int suit = 1; suit <= ContractCount; ++suit)
        suits->addWidget(Couleurs[suit]);
    layout->addLayout(suits);
    Choix = new QLabel(this);
    Choix->setObjectName(QStringLiteral("Choix"));
    layout->addWidget(Choix);
    auto* calls = new QHBoxLayout;
    for (QPushButton* button : {Annoncer, Passer, BoutonCoinche, BoutonSurcoinche})
        calls->addWidget(button);
    layout->addLayout(calls);
    BuildExplanations();
    layout->addWidget(Regle);
    layout->addWidget(Refus);
    Advice = new TBidAdvice(this, QObject::tr("L'enchère que ferait un expert et les points qu'il en "
                                              "attend (touche ?)"));
    layout->addWidget(Advice);
    ChooseValue(quorvane::LowestBidAllowed(auction_));
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
}

void TCoincheBidding::BuildAuction(const std::array<QString, 5>& names) {
    Encheres = new QTableWidget(this);
    Encheres->setObjectName(QStringLiteral("Encheres"));
    Encheres->setToolTip(QObject::tr("Les annonces de chacun, tour par tour"));
    Encheres->setFocusPolicy(Qt::NoFocus);
    Encheres->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Encheres->setSelectionMode(QAbstractItemView::NoSelection);
    Encheres->verticalHeader()->hide();
    Encheres->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Encheres->setColumnCount(quorvane::SeatCount);
    Encheres->setHorizontalHeaderLabels({names[1], names[2], names[3], names[4]});
    const std::vector<std::array<QString, 5>> rows = AuctionRows(auction_);
    Encheres->setRowCount(int(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int seat = 1; seat <= quorvane::SeatCount; ++seat)
            Encheres->setItem(int(row), seat - 1, new QTableWidgetItem(rows[row][seat]));
    // Its headings and three whole rows of calls: a tour and more of the auction at a glance. The
    // heights are fixed here, not left to the style once shown, which the desktop's fonts change.
    const int headingHeight = Encheres->horizontalHeader()->sizeHint().height();
    const int rowHeight = Encheres->verticalHeader()->defaultSectionSize();
    Encheres->horizontalHeader()->setFixedHeight(headingHeight);
    Encheres->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Encheres->verticalHeader()->setDefaultSectionSize(rowHeight);
    Encheres->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Encheres->setFixedHeight(headingHeight + 3 * rowHeight + 2 * Encheres->frameWidth());
    Encheres->scrollToBottom();
}

void TCoincheBidding::BuildValues() {
    for (const int value : BidValues()) {
        QPushButton* button = CallButton(this, QStringLiteral("Valeur") + BidValueWord(value),
                                         BidValueWord(value), QObject::tr("Valeur de l'annonce (← →)"));
        button->setCheckable(true);
        button->setEnabled(Allowed(quorvane::BidCall(value, quorvane::Coeur)));
        connect(button, &QPushButton::clicked, this, [this, value] { ChooseValue(value); });
        Valeurs.push_back(button);
    }
}

void TCoincheBidding::BuildSuits() {
    for (const ContractButton& contract : ContractButtons) {
        QPushButton* button = CallButton(this, QLatin1String(contract.Name), QObject::tr(contract.Caption),
                                         QObject::tr(contract.Tip));
        button->setAccessibleName(QObject::tr(contract.Spoken));
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, [this, code = contract.Suit] { ChooseSuit(code); });
        Couleurs[contract.Suit] = button;
        tips_[contract.Suit] = button->toolTip();
    }
}

void TCoincheBidding::BuildCalls() {
    Annoncer = CallButton(this, QStringLiteral("Annoncer"), QObject::tr("Annoncer"),
                          QObject::tr("Annonce la valeur et la couleur choisies (Entrée)"));
    Annoncer->setDefault(true);
    Passer =
        CallButton(this, QStringLiteral("Passer"), QObject::tr("Passer"), QObject::tr("Je passe (Échap)"));
    BoutonCoinche = CallButton(this, QStringLiteral("Coinche"), QObject::tr("Coinche"),
                               QObject::tr("Coinche l'annonce adverse : elle compte double (O)"));
    BoutonSurcoinche =
        CallButton(this, QStringLiteral("Surcoinche"), QObject::tr("Surcoinche"),
                   QObject::tr("Surcoinche la coinche adverse : l'annonce compte quadruple (S)"));
    Passer->setEnabled(Allowed(quorvane::PassCall));
    BoutonCoinche->setEnabled(Allowed(quorvane::DoubleCall));
    BoutonSurcoinche->setEnabled(Allowed(quorvane::RedoubleCall));
    connect(Annoncer, &QPushButton::clicked, this, [this] { Make(quorvane::BidCall(value_, suit_)); });
    connect(Passer, &QPushButton::clicked, this, [this] { Make(quorvane::PassCall); });
    connect(BoutonCoinche, &QPushButton::clicked, this, [this] { Make(quorvane::DoubleCall); });
    connect(BoutonSurcoinche, &QPushButton::clicked, this, [this] { Make(quorvane::RedoubleCall); });
}

void TCoincheBidding::BuildExplanations() {
    Regle =
        new QLabel(QObject::tr("Coincher double les points du contrat ; surcoincher les quadruple."), this);
    Regle->setObjectName(QStringLiteral("Regle"));
    Regle->setWordWrap(true);
    Refus = new QLabel(this);
    Refus->setObjectName(QStringLiteral("Refus"));
    Refus->setWordWrap(true);
    Refus->setStyleSheet(QStringLiteral("font-weight: bold;")); // the answer to the key just pressed
    // The line keeps its room: the window does not move when a reason shows.
    Refus->setMinimumHeight(Refus->fontMetrics().lineSpacing());
    // A call the auction does not allow tells why on its button too.
    for (const auto& [button, call] : {std::pair{BoutonCoinche, quorvane::DoubleCall},
                                       std::pair{BoutonSurcoinche, quorvane::RedoubleCall}})
        if (!Allowed(call)) button->setToolTip(button->toolTip() + '\n' + RefusalLine(call));
}

QString TCoincheBidding::RefusalLine(const quorvane::AuctionCall& call) const {
    return language::EngineWords(
        quorvane::RefusalWords(quorvane::RefusalOf(auction_, quorvane::Human, call)));
}

void TCoincheBidding::TryCall(const quorvane::AuctionCall& call, QPushButton* button) {
    if (Allowed(call))
        button->click();
    else
        Refus->setText(RefusalLine(call));
}

void TCoincheBidding::keyPressEvent(QKeyEvent* event) {
    if (TakeWindowKey(event->key()))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

bool TCoincheBidding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TakeWindowKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    // "?" and R are the window's advice, before the table's own shortcuts for its card advice.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Question || key == Qt::Key_R) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TCoincheBidding::TakeWindowKey(int key) {
    // The window's keys act wherever its focus is; the others (Tab, Espace, Entrée) are Qt's own.
    const std::pair<int, std::function<void()>> keys[] = {
        {Qt::Key_Left, [this] { StepValue(-1); }},
        {Qt::Key_Right, [this] { StepValue(1); }},
        {Qt::Key_Up, [this] { StepSuit(-1); }},
        {Qt::Key_Down, [this] { StepSuit(1); }},
        {Qt::Key_Escape, [this] { Passer->click(); }},
        {Qt::Key_O, [this] { TryCall(quorvane::DoubleCall, BoutonCoinche); }},
        {Qt::Key_S, [this] { TryCall(quorvane::RedoubleCall, BoutonSurcoinche); }},
        {Qt::Key_Question, [this] { Advice->BoutonConseil->click(); }},
        {Qt::Key_R, [this] { Advice->BoutonPourquoi->click(); }},
    };
    for (const auto& [windowKey, action] : keys)
        if (key == windowKey) {
            action();
            return true;
        }
    for (const ContractButton& contract : ContractButtons)
        if (key == contract.Key) {
            PickContract(contract.Suit);
            return true;
        }
    return false;
}

void TCoincheBidding::PickContract(int suit) {
    if (value_ == 0) return TellBidsClosed();
    const quorvane::AuctionCall bid = quorvane::BidCall(value_, suit);
    if (Allowed(bid))
        Couleurs[suit]->click();
    else
        Refus->setText(RefusalLine(bid));
}

bool TCoincheBidding::Allowed(const quorvane::AuctionCall& call) const {
    return std::find(legal_.begin(), legal_.end(), call) != legal_.end();
}

void TCoincheBidding::ChooseValue(int value) {
    if (!Allowed(quorvane::BidCall(value, quorvane::Coeur))) value = 0;
    value_ = value;
    ShowChoice();
}

void TCoincheBidding::ChooseSuit(int suit) {
    suit_ = suit;
    ShowChoice();
}

void TCoincheBidding::StepValue(int step) {
    const std::vector<int> values = BidValues();
    const auto at = std::find(values.begin(), values.end(), value_);
    if (at == values.end()) return TellBidsClosed();
    const auto next = at + step;
    const int value = next >= values.begin() && next < values.end() ? *next : 0;
    // Past either end the value stays, and the window says why no other may be named.
    const quorvane::AuctionCall bid = quorvane::BidCall(value, suit_ == 0 ? quorvane::Coeur : suit_);
    if (Allowed(bid))
        ChooseValue(value);
    else
        Refus->setText(RefusalLine(bid));
}

void TCoincheBidding::TellBidsClosed() {
    // No value at all may be named: not even the highest one.
    Refus->setText(RefusalLine(quorvane::BidCall(quorvane::CapotBid, quorvane::Coeur)));
}

void TCoincheBidding::StepSuit(int step) {
    if (value_ == 0) return TellBidsClosed();
    // Round the contracts the auction allows at this value, from the first or the last one.
    int suit = suit_;
    for (int tried = 0; tried < ContractCount; ++tried) {
        suit = suit == 0 ? (step > 0 ? 1 : ContractCount)
                         : (suit - 1 + step + ContractCount) % ContractCount + 1;
        if (Allowed(quorvane::BidCall(value_, suit))) return ChooseSuit(suit);
    }
}

void TCoincheBidding::ShowChoice() {
    Refus->clear();
    const std::vector<int> values = BidValues();
    for (std::size_t index = 0; index < values.size(); ++index)
        Valeurs[index]->setChecked(values[index] == value_);
    const bool bidding = value_ != 0;
    for (int suit = 1; suit <= ContractCount; ++suit)
        ShowContractButton(suit);
    const quorvane::AuctionCall bid = quorvane::BidCall(value_, suit_);
    Annoncer->setEnabled(Allowed(bid));
    if (!bidding)
        Choix->setText(QObject::tr("Aucune annonce n'est plus possible."));
    else if (suit_ == 0)
        Choix->setText(QObject::tr("Votre annonce : %1, choisissez la couleur.").arg(BidValueWord(value_)));
    else
        Choix->setText(QObject::tr("Votre annonce : %1").arg(CoincheCallWords(bid)));
}

void TCoincheBidding::ShowContractButton(int suit) {
    // A contract the auction does not allow at the value chosen tells why on its button.
    const quorvane::AuctionCall bid = quorvane::BidCall(value_ == 0 ? quorvane::CapotBid : value_, suit);
    const bool allowed = value_ != 0 && Allowed(bid);
    Couleurs[suit]->setEnabled(allowed);
    Couleurs[suit]->setChecked(allowed && suit == suit_);
    Couleurs[suit]->setToolTip(allowed ? tips_[suit] : tips_[suit] + '\n' + RefusalLine(bid));
}

void TCoincheBidding::ShowAdvice(const quorvane::CallChoice& choice) {
    Advice->ShowAdvice(CallAdviceLine(choice));
    if (choice.Call.Kind != quorvane::CallKind::Bid) return;
    ChooseValue(choice.Call.Value);
    ChooseSuit(choice.Call.Suit);
}

void TCoincheBidding::Make(const quorvane::AuctionCall& call) {
    if (!Allowed(call)) return;
    call_ = call;
    accept();
}
