#include "news/RefusalReasons.h"
#include "session/GameLanguage.h"

#include <QObject>

#include "variants/VariantPresenters.h"

#include "Cards.h"

namespace {

// The suit 1..4 of the plain block of play code `card` 1..24 under trump `trumpSuit`: the suits
// after the trump take the blocks 17..24, 9..16 and 1..8 in turn.
int SuitOfPlainCode(int card, int trumpSuit) {
    int suit = trumpSuit;
    for (int base = 16; base >= quorvane::BlockBaseOf(card); base -= 8)
        suit = quorvane::NextSuit(suit);
    return suit;
}

} // namespace

QString RefusalText(quorvane::Refusal rule, const quorvane::GameState& state) {
    using quorvane::Refusal;
    const auto ledSuit = [&] {
        const int card = state.LedCard;
        if (card < 1 || card > 32 || state.TrumpSuit < quorvane::Coeur || state.TrumpSuit > quorvane::Trefle)
            return QObject::tr("la couleur demandée");
        // A card of the trump's block is asked to be followed only in sans atout and tout atout, which
        // lay a suit out there as if it were trump.
        const int suit = card > 24 ? state.TrumpSuit : SuitOfPlainCode(card, state.TrumpSuit);
        return language::EngineWords(quorvane::SuitName(suit));
    };
    switch (rule) {
    case Refusal::None:
        return {};
    case Refusal::FollowSuit:
        return QObject::tr("Il faut fournir : %1 est demandé.").arg(ledSuit());
    case Refusal::FollowTrump:
        return QObject::tr("Atout demandé : il faut jouer atout.");
    case Refusal::GoAbove:
        return QObject::tr("Il faut monter : vous avez un atout plus fort que ceux du pli.");
    case Refusal::GoAboveLed:
        return QObject::tr("Il faut jouer un atout plus fort que l'atout demandé.");
    case Refusal::Trump:
        return PresenterOf(state.Variant).MustTrumpReason(ledSuit());
    case Refusal::UnderTrump:
        return QObject::tr("Il faut pisser : vous ne pouvez pas monter sur l'atout adverse, "
                           "mais vous devez jouer atout.");
    }
    return {};
}
