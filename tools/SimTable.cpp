#include "SimTable.h"

namespace quorvane {

const char* const DefaultPlayerName = "M° BRUN";

std::optional<int> SimTable::Ask(Question question, const TableText&) {
    if (question == Question::TakeTurnedCard)
        return HumanTakesTurnedCard(*state_, bid_, expert_) ? AnswerYes : AnswerNo;
    return AnswerYes;
}

std::optional<int> SimTable::ChooseSuit(int) {
    return HumanSecondRoundSuit(*state_, bid_, expert_);
}

std::optional<AuctionCall> SimTable::ChooseCall(const ContractAuction&) {
    return HumanAuctionCall(*state_, bid_, expert_);
}

} // namespace quorvane
