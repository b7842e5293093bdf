#include "SimTable.h"

namespace quorvane {

const char* const DefaultPlayerName = "M° BRUN";

namespace {

const std::string FirstRoundQuestionEnd = " Tu la prends cette carte?";

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int SimTable::Ask(const std::string& text, BoxSpot) {
    if (EndsWith(text, FirstRoundQuestionEnd))
        return HumanTakesTurnedCard(*state_, bid_) ? AnswerYes : AnswerNo;
    return AnswerYes;
}

int SimTable::ChooseSuit(int) {
    return HumanSecondRoundSuit(*state_, bid_);
}

} // namespace quorvane
