#include "SimTable.h"

namespace quorvane {

const char* const DefaultPlayerName = "M° BRUN";

int SimTable::Ask(const TableText&, BoxSpot spot) {
    // The first round's question is the only box asked at the bidding spot.
    if (spot == BoxSpot::Bidding) return HumanTakesTurnedCard(*state_, bid_, expert_) ? AnswerYes : AnswerNo;
    return AnswerYes;
}

int SimTable::ChooseSuit(int) {
    return HumanSecondRoundSuit(*state_, bid_, expert_);
}

} // namespace quorvane
