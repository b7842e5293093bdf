#include "variants/coinche/CoincheWords.h"

#include "Cards.h"
#include "Words.h"

namespace quorvane {

CallPieces PiecesOf(const AuctionCall& call) {
    switch (call.Kind) {
    case CallKind::Pass:
        return {QUORVANE_WORDS("Engine", "Passe"), {}, {}};
    case CallKind::Double:
        return {QUORVANE_WORDS("Engine", "Coinche"), {}, {}};
    case CallKind::Redouble:
        return {QUORVANE_WORDS("Engine", "Surcoinche"), {}, {}};
    case CallKind::Bid:
        break;
    }
    std::string value =
        call.Value == CapotBid ? QUORVANE_WORDS("Engine", "Capot") : std::to_string(call.Value);
    if (call.Suit == SansAtout) return {std::move(value), " ", QUORVANE_WORDS("Engine", "Sans atout")};
    if (call.Suit == ToutAtout) return {std::move(value), " ", QUORVANE_WORDS("Engine", "Tout atout")};
    return {std::move(value), QUORVANE_WORDS("Engine", " à "), SuitWord(call.Suit)};
}

std::string_view StakeWords(ContractStake stake) {
    if (stake == ContractStake::Doubled) return QUORVANE_WORDS("Engine", ", coinché");
    if (stake == ContractStake::Redoubled) return QUORVANE_WORDS("Engine", ", surcoinché");
    return {};
}

std::string_view RefusalWords(CallRefusal refusal) {
    switch (refusal) {
    case CallRefusal::None:
        return {};
    case CallRefusal::AuctionOver:
        return QUORVANE_WORDS("Engine", "Les enchères sont finies.");
    case CallRefusal::NotYourTurn:
        return QUORVANE_WORDS("Engine", "Ce n'est pas à vous de parler.");
    case CallRefusal::BadBid:
        return QUORVANE_WORDS(
            "Engine",
            "Une annonce va de 80 à 160 de 10 en 10, ou Capot, avec une couleur d'atout, sans atout ou "
            "tout atout.");
    case CallRefusal::BidTooLow:
        return QUORVANE_WORDS("Engine", "Il faut annoncer plus haut que la dernière annonce.");
    case CallRefusal::BidAfterDouble:
        return QUORVANE_WORDS("Engine", "Après une coinche, on ne peut que surcoincher ou passer.");
    case CallRefusal::NoBidToDouble:
        return QUORVANE_WORDS("Engine", "On ne coinche qu'une annonce : personne n'a encore annoncé.");
    case CallRefusal::DoubleOwnTeam:
        return QUORVANE_WORDS("Engine", "On ne coinche pas l'annonce de son équipe.");
    case CallRefusal::AlreadyDoubled:
        return QUORVANE_WORDS("Engine", "L'annonce est déjà coinchée.");
    case CallRefusal::NotDoubled:
        return QUORVANE_WORDS("Engine", "On ne surcoinche qu'une annonce coinchée.");
    case CallRefusal::RedoubleByDefenders:
        return QUORVANE_WORDS("Engine", "Seule l'équipe qui a annoncé peut surcoincher.");
    }
    return {};
}

} // namespace quorvane
