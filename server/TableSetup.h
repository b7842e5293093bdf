// What a table is played by and the answers its people's seats give: kept by the table's engine
// and its journal.
#pragma once

#include "GameState.h"
#include "auction/ContractAuction.h"
#include "expert/Levels.h"
#include "variants/GameVariant.h"
#include "view/SeatView.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::server {

// A person's answer, read from the network.
struct SeatAnswer {
    int Seat = 0;
    int Move = 0;
    Decision What = Decision::None;
    bool Takes = false;
    int Suit = 0;
    AuctionCall Call;
    int Face = 0;
};

// An answer a person's seat took, as the table's journal keeps it.
struct RecordedAnswer {
    int Seat = 0;
    Decision What = Decision::None;
    bool Computer = false; // the computer answered for the seat: its person was away
    SeatAnswer Answer;
};

// What a table is played by, fixed when it starts.
struct TableSetup {
    GameVariant Variant = DefaultGameVariant;
    int Points = StartTargetPoints;
    SeatLevels Levels = ClassicSeats;   // of each seat when the computer plays it
    std::array<bool, 5> People{};       // [seat 1..4] a person sits there
    int TurnSeconds = 0;                // a person's time for each turn before the computer plays it, 0: none
    std::uint32_t Seed = 1;             // of the table's shuffle
    std::string TraceFile;              // the simulator's trace of the match, empty for none
    std::string AnswersPath;            // where the answers taken are written, empty for nowhere
    std::vector<RecordedAnswer> Replay; // the answers of the match to play again before going on
};

} // namespace quorvane::server
