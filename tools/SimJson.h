// The JSON the simulator writes, its summary and its trace alike.
#pragma once

#include "GameState.h"

#include <nlohmann/json.hpp>

namespace quorvane {

using Json = nlohmann::ordered_json;

// The entries of seats 1..4 as a JSON array.
template <typename PerSeatValues> Json SeatArray(const PerSeatValues& values) {
    Json array = Json::array();
    for (int seat = 1; seat <= SeatCount; ++seat)
        array.push_back(values[seat]);
    return array;
}

} // namespace quorvane
