#include "variants/coinche/CoincheWords.h"

#include "Cards.h"

namespace quorvane {

std::string CallWords(const AuctionCall& call) {
    switch (call.Kind) {
    case CallKind::Pass:
        return "Passe";
    case CallKind::Double:
        return "Coinche";
    case CallKind::Redouble:
        return "Surcoinche";
    case CallKind::Bid:
        break;
    }
    const std::string value = call.Value == CapotBid ? "Capot" : std::to_string(call.Value);
    if (call.Suit == SansAtout) return value + " Sans atout";
    if (call.Suit == ToutAtout) return value + " Tout atout";
    return value + " à " + std::string(SuitWord(call.Suit));
}

std::string ContractWords(const ContractAuction& auction, std::string_view takerName) {
    if (auction.Taker == 0) return {};
    std::string words(takerName);
    words += " : " + CallWords(BidCall(auction.Value, auction.Suit));
    if (auction.Stake == ContractStake::Doubled) words += ", coinché";
    if (auction.Stake == ContractStake::Redoubled) words += ", surcoinché";
    return words;
}

std::string_view RefusalWords(CallRefusal refusal) {
    switch (refusal) {
    case CallRefusal::None:
        return {};
    case CallRefusal::AuctionOver:
        return "Les enchères sont finies.";
    case CallRefusal::NotYourTurn:
        return "Ce n'est pas à vous de parler.";
    case CallRefusal::BadBid:
        return "Une annonce va de 80 à 160 de 10 en 10, ou Capot, avec une couleur d'atout, sans atout ou "
               "tout atout.";
    case CallRefusal::BidTooLow:
        return "Il faut annoncer plus haut que la dernière annonce.";
    case CallRefusal::BidAfterDouble:
        return "Après une coinche, on ne peut que surcoincher ou passer.";
    case CallRefusal::NoBidToDouble:
        return "On ne coinche qu'une annonce : personne n'a encore annoncé.";
    case CallRefusal::DoubleOwnTeam:
        return "On ne coinche pas l'annonce de son équipe.";
    case CallRefusal::AlreadyDoubled:
        return "L'annonce est déjà coinchée.";
    case CallRefusal::NotDoubled:
        return "On ne surcoinche qu'une annonce coinchée.";
    case CallRefusal::RedoubleByDefenders:
        return "Seule l'équipe qui a annoncé peut surcoincher.";
    }
    return {};
}

} // namespace quorvane
