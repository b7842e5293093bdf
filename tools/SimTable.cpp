#include "SimTable.h"

namespace quorvane {

const char* const DefaultPlayerName = "M° BRUN";

namespace {

const std::string FirstRoundQuestionEnd = " Tu la prends cette carte?";

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int SimTable::TextSlot(const std::string& control) {
    // Read by hand: the engine sets texts hundreds of times a hand.
    const std::size_t size = control.size();
    if ((size == 3 || size == 4) && control[0] == 'E' && control[1] == 'T' && control[2] != '0') {
        int number = 0;
        for (std::size_t i = 2; i < size; ++i) {
            if (control[i] < '0' || control[i] > '9') return -1;
            number = 10 * number + (control[i] - '0');
        }
        return number >= 1 && number <= 22 ? number : -1; // 1..22
    }
    if (size == 6 && control.compare(0, 5, "Label") == 0 && control[5] >= '4' && control[5] <= '7')
        return 23 + (control[5] - '4'); // 23..26
    return control == "Meilleur" ? 27 : -1;
}

void SimTable::SetText(const std::string& control, const std::string& text) {
    const int slot = TextSlot(control);
    if (slot >= 0)
        texts_[slot] = text;
    else
        otherTexts_[control] = text;
}

std::string SimTable::Text(const std::string& control) const {
    const int slot = TextSlot(control);
    if (slot >= 0) return texts_[slot];
    const auto found = otherTexts_.find(control);
    return found == otherTexts_.end() ? std::string() : found->second;
}

int SimTable::Ask(const std::string& text, BoxSpot) {
    if (EndsWith(text, FirstRoundQuestionEnd))
        return HumanTakesTurnedCard(*state_, bid_) ? AnswerYes : AnswerNo;
    return AnswerYes;
}

int SimTable::ChooseSuit(int) {
    return HumanSecondRoundSuit(*state_, bid_);
}

} // namespace quorvane
