// The player's record over all his matches: matches played and won, points, contracts, capots and
// dedans by seat, his best and worst match. Kept in a small file, added to at each match's end,
// one record for each variant: a match counts in its own variant's figures only.
#pragma once

#include "GameEvents.h"
#include "GameState.h"
#include "variants/GameVariant.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

using SeatTotals = std::array<long long, 5>; // [seat 1..4]

// A finished match as the human sees it: his margin over the best of his opponents.
struct MatchOutcome {
    int Margin = 0; // seat 1's final score minus the best final score of his opponents
    PerSeat Scores{};
    bool operator==(const MatchOutcome&) const = default;
};

// A team match's record keeps the figures by seat as the game tells them: partners gain alike and
// are both marked capot, a won match counts for the first seat of the winning team (1: the human
// and MARIUS, 2: CESAR and PANISSE), and the margin is the human's team's over the other.
struct PlayerRecord {
    long long Matches = 0; // matches played to their end
    SeatTotals Wins{};     // matches won
    long long Hands = 0;   // hands scored
    SeatTotals Points{};   // points gained over all hands
    SeatTotals ContractsTaken{};
    SeatTotals ContractsMade{};        // contracts taken whose taker was not "DEDANS"
    SeatTotals Capots{};               // hands the seat won no trick
    SeatTotals Dedans{};               // hands the seat took and was "DEDANS"
    SeatTotals Doubles{};              // in an auction: the seat's doubles of a contract that stood
    SeatTotals Redoubles{};            // in an auction: the seat's redoubles
    std::optional<MatchOutcome> Best;  // seat 1's match of the largest margin
    std::optional<MatchOutcome> Worst; // ... of the smallest
    bool operator==(const PlayerRecord&) const = default;
};

// Adds the figures of `match` (a record of one or more matches) to `record`.
void AddMatches(PlayerRecord& record, const PlayerRecord& match);

// Points per hand of a seat on average; 0 before any hand.
double PointsPerHand(const PlayerRecord& record, int seat);

// The record as the text of its file, and back; nothing when the text is not a record.
std::string RecordText(const PlayerRecord& record);
std::optional<PlayerRecord> ReadRecord(std::string_view text);

// Counts the match being played from the game's events (and passes them on to Next); at its end,
// hands it over as a record of one match and starts again from zero.
class MatchTally : public ForwardedEvents {
public:
    std::function<void(const PlayerRecord& match)> MatchOver;

    void Contract(int taker, int trump) override;
    void HandScored(const GameState& state, const HandResult& result) override;
    void MatchWon(int winner, const PerSeat& scores) override;

private:
    // The doubles and redoubles of the hand's auction.
    void CountDoubles(const ContractAuction& auction);

    PlayerRecord match_;
    int taker_ = 0;      // the seat that took the hand being played, 0 before the contract
    bool teams_ = false; // the match is played in teams: MARIUS is the human's partner
};

} // namespace quorvane
