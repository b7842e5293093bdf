#include "net/NetTable.h"

#include "net/NetLink.h"
#include "net/NetWords.h"

#include "access/CardWords.h"

#include "variants/VariantRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TNetTable::TNetTable(const TCardPictures& cards, TNetLink& link, QWidget* parent)
    : QWidget(parent), link_(link), board_(new TNetBoard(cards, this)), answers_(new QWidget(this)),
      answerRow_(new QHBoxLayout(answers_)), calls_(new QLabel(this)), lines_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TableEnReseau"));
    calls_->setObjectName(QStringLiteral("EncheresReseau"));
    calls_->setWordWrap(true);
    calls_->setTextFormat(Qt::PlainText); // the players' names, as they typed them
    calls_->hide();
    lines_->setObjectName(QStringLiteral("NouvellesReseau"));
    lines_->setAccessibleName(QObject::tr("Ce que dit la table"));
    lines_->setFixedHeight(60);
    answerRow_->setContentsMargins(0, 0, 0, 0);
    answers_->setFixedHeight(36);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(board_, 0, Qt::AlignHCenter);
    layout->addWidget(answers_);
    layout->addWidget(calls_);
    layout->addWidget(lines_);
    connect(board_, &TNetBoard::CardChosen, &link_, &TNetLink::PlayCard);
    connect(board_, &TNetBoard::CardRefused, this, &TNetTable::Tell);
}

QList<QPushButton*> TNetTable::AnswerButtons() const {
    return answers_->findChildren<QPushButton*>();
}

QStringList TNetTable::Lines() const {
    QStringList told;
    for (int row = 0; row < lines_->count(); ++row)
        told << lines_->item(row)->text();
    return told;
}

void TNetTable::ShowSeats(const QJsonObject& table) {
    for (const QJsonValue& seat : table.value(QLatin1String("seats")).toArray()) {
        const int number = seat.toObject().value(QLatin1String("seat")).toInt();
        if (number >= 1 && number <= 4)
            names_[static_cast<std::size_t>(number)] =
                seat.toObject().value(QLatin1String("name")).toString();
    }
    variant_ = quorvane::VariantNamed(table.value(QLatin1String("variant")).toString().toStdString());
    teams_ = variant_ != nullptr && variant_->PlaysInTeams();
    board_->SetSeats(names_, teams_);
}

void TNetTable::ShowView(const quorvane::net::ReadView& read) {
    const quorvane::SeatView& view = read.View;
    board_->ShowView(view);
    ShowCalls(view);
    if (!view.Refused.Empty() && refusedMove_ != read.Move) {
        refusedMove_ = read.Move;
        Tell(Worded(view.Refused));
    }
    if (read.Move == shownMove_) return;
    shownMove_ = read.Move;
    ClearAnswers();
    if (view.Turn.Seat != view.Seat) return;
    switch (view.Turn.What) {
    case quorvane::Decision::TakeTurnedCard:
        OfferTake();
        break;
    case quorvane::Decision::NameSuit:
        OfferSuits(view);
        break;
    case quorvane::Decision::Call:
        OfferCalls(view);
        break;
    case quorvane::Decision::PlayCard:
        board_->setFocus();
        break;
    case quorvane::Decision::None:
        break;
    }
}

void TNetTable::Tell(const QString& line) {
    // A refusal comes twice, as the answer to the message refused and in the view: told once.
    if (lines_->count() > 0 && lines_->item(lines_->count() - 1)->text() == line) return;
    lines_->addItem(line);
    lines_->scrollToBottom();
}

QString TNetTable::Worded(const quorvane::SaidWords& said) const {
    return NetWordsSpoken(said, variant_);
}

void TNetTable::ShowOver(int winner) {
    ClearAnswers();
    board_->ShowMatchOver();
    if (winner < 1 || winner > 4) return Tell(QObject::tr("La partie est finie."));
    const QString& name = names_[static_cast<std::size_t>(winner)];
    if (!teams_) return Tell(QObject::tr("La partie est finie : %1 la gagne.").arg(name));
    Tell(QObject::tr("La partie est finie : %1 et %2 la gagnent.")
             .arg(name, names_[static_cast<std::size_t>(quorvane::PartnerOf(winner))]));
}

void TNetTable::ClearAnswers() {
    while (QLayoutItem* item = answerRow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QPushButton* TNetTable::AddAnswer(const QString& caption, const std::function<void()>& answer) {
    auto* button = new QPushButton(caption, answers_);
    answerRow_->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        // Answered: the buttons go until the table asks again.
        answers_->setEnabled(false);
        answer();
    });
    answers_->setEnabled(true);
    return button;
}

void TNetTable::OfferTake() {
    AddAnswer(QObject::tr("Prendre"), [this] { link_.Take(true); })->setFocus();
    AddAnswer(QObject::tr("Passer"), [this] { link_.Take(false); });
    answerRow_->addStretch(1);
}

void TNetTable::OfferSuits(const quorvane::SeatView& view) {
    for (const int suit : view.LegalSuits)
        AddAnswer(SuitWords(suit), [this, suit] { link_.NameSuit(suit); });
    // The second round may always be passed ("Deux"): the view lists only the suits.
    AddAnswer(QObject::tr("Passer"), [this] { link_.NameSuit(0); });
    answerRow_->addStretch(1);
}

void TNetTable::OfferCalls(const quorvane::SeatView& view) {
    auto* bids = new QComboBox(answers_);
    bids->setObjectName(QStringLiteral("EnchereReseau"));
    bids->setAccessibleName(QObject::tr("Enchère"));
    for (const quorvane::AuctionCall& call : view.LegalCalls) {
        if (call.Kind == quorvane::CallKind::Bid)
            bids->addItem(CallSaid(call), QVariantList{call.Value, call.Suit});
        else
            AddAnswer(CallSaid(call), [this, call] { link_.Call(call); });
    }
    if (bids->count() == 0) {
        delete bids;
    } else {
        answerRow_->addWidget(bids);
        AddAnswer(QObject::tr("Annoncer"), [this, bids] {
            const QVariantList bid = bids->currentData().toList();
            link_.Call(quorvane::BidCall(bid.value(0).toInt(), bid.value(1).toInt()));
        });
    }
    answerRow_->addStretch(1);
}

QString TNetTable::CallSaid(const quorvane::AuctionCall& call) const {
    return variant_ != nullptr ? CallInWords(*variant_, call) : QString();
}

void TNetTable::ShowCalls(const quorvane::SeatView& view) {
    QStringList said;
    for (const quorvane::SeenCall& call : view.Calls)
        said << QStringLiteral("%1 : %2").arg(names_[static_cast<std::size_t>(call.Seat)],
                                              CallSaid(call.Call));
    calls_->setText(QObject::tr("Enchères : ") + said.join(QStringLiteral(" ; ")));
    calls_->setVisible(!said.isEmpty());
}
