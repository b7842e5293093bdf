#include "journal/CallRecord.h"

#include "Cards.h"

#include <charconv>

namespace quorvane {

namespace {

constexpr std::string_view KindLetters = "pbcs"; // by CallKind

std::optional<int> NumberOf(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<AuctionCall> BidOfValues(std::string_view values) {
    const std::size_t space = values.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto value = NumberOf(values.substr(0, space));
    const auto suit = NumberOf(values.substr(space + 1));
    if (!value || !suit || !IsBidValue(*value) || !IsContractSuit(*suit)) return std::nullopt;
    return BidCall(*value, *suit);
}

} // namespace

std::string CallRecordValues(const AuctionCall& call) {
    std::string values(1, KindLetters[static_cast<int>(call.Kind)]);
    if (call.Kind == CallKind::Bid)
        values += ' ' + std::to_string(call.Value) + ' ' + std::to_string(call.Suit);
    return values;
}

std::optional<AuctionCall> CallOfRecordValues(std::string_view values) {
    if (values.empty()) return std::nullopt;
    const std::size_t kind = KindLetters.find(values[0]);
    if (kind == std::string_view::npos) return std::nullopt;
    if (kind == static_cast<std::size_t>(CallKind::Bid))
        return values.size() > 2 && values[1] == ' ' ? BidOfValues(values.substr(2)) : std::nullopt;
    if (values.size() != 1) return std::nullopt;
    return AuctionCall{static_cast<CallKind>(kind), 0, 0};
}

} // namespace quorvane
