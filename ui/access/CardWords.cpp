#include "access/CardWords.h"

#include "session/GameLanguage.h"

#include "Cards.h"
#include "auction/ContractAuction.h"

#include <QObject>

QString CardWords(int picture) {
    static const char* const Ranks[8] = {
        QT_TRANSLATE_NOOP("QObject", "As"),   QT_TRANSLATE_NOOP("QObject", "Roi"),
        QT_TRANSLATE_NOOP("QObject", "Dame"), QT_TRANSLATE_NOOP("QObject", "Valet"),
        QT_TRANSLATE_NOOP("QObject", "Dix"),  QT_TRANSLATE_NOOP("QObject", "Neuf"),
        QT_TRANSLATE_NOOP("QObject", "Huit"), QT_TRANSLATE_NOOP("QObject", "Sept")};
    if (picture < 1 || picture > 32) return {};
    return QObject::tr(Ranks[quorvane::DealOffset(picture)]) + QObject::tr(" de ") +
           SuitWords(quorvane::SuitOfDealCode(picture));
}

QString SaidBy(const QString& who, const QString& what) {
    return who + QObject::tr(" : ", "between a name and what it said") + what;
}

QString SuitWords(int suit) {
    return language::EngineWords(quorvane::SuitWord(suit));
}

QString ContractSuitWords(int suit) {
    if (suit == quorvane::SansAtout) return QObject::tr("Sans atout");
    if (suit == quorvane::ToutAtout) return QObject::tr("Tout atout");
    return SuitWords(suit);
}

QString TrumpOfContractWords(int suit) {
    if (suit == quorvane::SansAtout || suit == quorvane::ToutAtout) return ContractSuitWords(suit).toLower();
    const QString words = SuitWords(suit);
    return words.isEmpty() ? QString() : QObject::tr("atout ") + words;
}

QString CallInWords(const quorvane::Variant& rules, const quorvane::AuctionCall& call) {
    const quorvane::CallPieces pieces = rules.CallPiecesOf(call);
    return language::EngineWords(pieces.Value) + language::EngineWords(pieces.Joiner) +
           language::EngineWords(pieces.Contract);
}

QString ContractInWords(const quorvane::Variant& rules, const quorvane::ContractAuction& auction,
                        const QString& takerName) {
    if (auction.Taker == 0) return {};
    return takerName + language::EngineWords(" : ") +
           CallInWords(rules, quorvane::BidCall(auction.Value, auction.Suit)) +
           language::EngineWords(rules.StakeWords(auction.Stake));
}

int SuitOfSymbol(int picture) {
    for (int suit = quorvane::Coeur; suit <= quorvane::Trefle; ++suit)
        if (quorvane::SuitSymbolPicture(suit) == picture) return suit;
    return 0;
}
