// The players of the server's benchmark in one process: tables of four players without a window,
// seated a few at a time, each answering its turns after a person's think time; and the latency
// from a card sent to the next seat told to play, measured by this process's steady clock while
// asked to.
#pragma once

#include "NetClient.h"

#include <QUrl>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace quorvane::bench {

constexpr int ThinkLeastMs = 500;
constexpr int ThinkMostMs = 2000;

class BenchPlayers {
public:
    // Tables `first` to `first + count - 1` of the benchmark; `seated()` once all play.
    BenchPlayers(const QUrl& server, int first, int count, std::function<void()> seated);
    BenchPlayers(const BenchPlayers&) = delete;
    BenchPlayers& operator=(const BenchPlayers&) = delete;

    void Seat();
    void Measure(bool measuring) { measuring_ = measuring; }
    void Stopping() { stopping_ = true; }

    const std::vector<double>& LatenciesMs() const { return latencies_; }
    int Refusals() const { return refusals_; }
    int Dropped() const { return dropped_; }

private:
    using Clock = std::chrono::steady_clock;
    // A table: four players, the host at seat 1, and the card waiting for the next seat's turn.
    struct Table {
        int Number = 0;
        std::array<std::unique_ptr<netclient::NetClient>, 5> Seats; // [1..4]
        std::array<int, 5> Answered{};                              // the last move each seat answered
        int Joined = 0;
        std::optional<Clock::time_point> CardSent;
        int CardMove = 0;
    };

    void SeatMore();
    void Seat(Table& table);
    void SeatJoined(Table& table);
    void Viewed(Table& table, int seat);

    QUrl server_;
    std::function<void()> seated_;
    std::vector<Table> tables_;
    std::size_t next_ = 0;
    int seating_ = 0;
    std::size_t playing_ = 0;
    std::mt19937 random_;
    std::uniform_int_distribution<int> think_{ThinkLeastMs, ThinkMostMs};
    bool measuring_ = false;
    bool stopping_ = false;
    std::vector<double> latencies_;
    int refusals_ = 0;
    int dropped_ = 0;
};

} // namespace quorvane::bench
