// How the computer players decide, the effort of the expert's search, and what it answers.
#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// How a computer player decides.
enum class Level {
    Classique, // the fixed rules of the game
    Expert,    // the search
};

// The level of seats 1..4 (index 0 unused). Seat 1 is played by the human and never by a level.
using SeatLevels = std::array<Level, 5>;

inline constexpr SeatLevels ClassicSeats = {Level::Classique, Level::Classique, Level::Classique,
                                            Level::Classique, Level::Classique};

// Deals drawn for each card by default: well within a quarter of a second on one core.
constexpr int DefaultExpertWorlds = 200;

// The effort of the search. The same settings and the same knowledge always give the same decision.
struct ExpertSettings {
    int Worlds = DefaultExpertWorlds; // deals drawn per card, 1..; a bid draws four times as many
    std::uint32_t Seed = 1;           // mixed into the draws of every decision
};

// A choice weighed and what it is expected to gain.
struct RankedChoice {
    int Choice = 0;
    double Gain = 0;
};

// The choices "Pourquoi ?" shows.
constexpr int RankedChoiceCount = 3;

// A decision and what it is expected to gain, for the hint.
struct ExpertChoice {
    int Choice = 0;          // the row 1..32 played, or the bid (see ExpertFirstRoundBid)
    double Gain = 0;         // average points gained in the hand with it
    double NextBestGain = 0; // with the next best choice; equal to Gain when there was no other
    int Alternatives = 0;    // number of choices weighed
    // The best choices weighed, best first: min(Alternatives, RankedChoiceCount) of them.
    std::array<RankedChoice, RankedChoiceCount> Best{};
};

} // namespace quorvane
