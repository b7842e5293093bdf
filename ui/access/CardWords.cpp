#include "access/CardWords.h"

#include "Cards.h"
#include "auction/ContractAuction.h"

QString CardWords(int picture) {
    static const char* const Ranks[8] = {"As", "Roi", "Dame", "Valet", "Dix", "Neuf", "Huit", "Sept"};
    if (picture < 1 || picture > 32) return {};
    return QLatin1String(Ranks[quorvane::DealOffset(picture)]) + QStringLiteral(" de ") +
           SuitWords(quorvane::SuitOfDealCode(picture));
}

QString SuitWords(int suit) {
    const std::string_view word = quorvane::SuitWord(suit);
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

QString ContractSuitWords(int suit) {
    if (suit == quorvane::SansAtout) return QStringLiteral("Sans atout");
    if (suit == quorvane::ToutAtout) return QStringLiteral("Tout atout");
    return SuitWords(suit);
}

QString TrumpOfContractWords(int suit) {
    if (suit == quorvane::SansAtout || suit == quorvane::ToutAtout) return ContractSuitWords(suit).toLower();
    const QString words = SuitWords(suit);
    return words.isEmpty() ? QString() : QStringLiteral("atout ") + words;
}

int SuitOfSymbol(int picture) {
    for (int suit = quorvane::Coeur; suit <= quorvane::Trefle; ++suit)
        if (quorvane::SuitSymbolPicture(suit) == picture) return suit;
    return 0;
}
