// Whole numbers read from the game's files and the simulator's command line.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quorvane {

// A whole decimal number min..max written without sign or blank, the whole of `text`; nothing else.
inline std::optional<long long> WholeNumberIn(std::string_view text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || value < min ||
        value > max)
        return std::nullopt;
    return value;
}

} // namespace quorvane
