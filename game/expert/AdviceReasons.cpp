#include "expert/AdviceReasons.h"

#include "contracts/SansToutAtout.h"
#include "variants/VariantRules.h"

namespace quorvane {

namespace {

// The play codes the seat cannot place: neither played yet nor in its own hand.
CodeSet UnseenCodes(const SeatKnowledge& knowledge) {
    const GameState& seen = knowledge.Seen;
    CodeSet unseen = 0;
    for (int code = 1; code <= 32; ++code)
        if (seen.PlayedFlag[PlayedFlagIndex(code)] == 0) unseen |= CodeBit(code);
    for (const int row : RowsOf(knowledge.Seat))
        if (seen.HandTable[row][knowledge.Seat] != 0) unseen &= ~CodeBit(seen.HandTable[row][knowledge.Seat]);
    return unseen;
}

// The partner holds the trick and `card` leaves it to him.
bool LeavesTrickToPartner(const GameState& seen, int seat, int card) {
    return RulesOf(seen).PlaysInTeams() && seen.TrickHolder != 0 && seen.TrickHolder == PartnerOf(seat) &&
           !BeatsOnTrick(seen, card, seen.TrickBestCard);
}

bool IsMaster(CodeSet unseen, int card) {
    const CodeSet above = BlockCodesOf(card) & ~CodesUpTo(card);
    return (unseen & above) == 0;
}

} // namespace

AdviceReason CardReason(const SeatKnowledge& knowledge, int row, double gain) {
    const GameState& seen = knowledge.Seen;
    const int seat = knowledge.Seat;
    const int card = seen.HandTable[row][seat];
    if (card == 0) return AdviceReason::None;
    if (LeavesTrickToPartner(seen, seat, card)) return AdviceReason::PartnerHoldsTrick;
    const CodeSet unseen = UnseenCodes(knowledge);
    if (IsMaster(unseen, card)) return AdviceReason::CardIsMaster;
    if (seen.SansOrToutAtout == 0 && (unseen & TrumpCodes) == 0) return AdviceReason::TrumpsDrawn;
    if (seen.Taker == seat && gain < TakerAtRiskGain) return AdviceReason::PointsAtRisk;
    return AdviceReason::None;
}

AdviceReason BestCardReason(const SeatKnowledge& knowledge, const ExpertChoice& choice) {
    return CardReason(knowledge, choice.Choice, choice.Gain);
}

} // namespace quorvane
