// The random source of the game: SeedRandom and random(n).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

namespace quorvane {

// The standard generator std::mt19937 (the same parameters, so the same outputs) on 32-bit words:
// std::mt19937 keeps its words in 64 bits here, which makes it about twice as slow.
using Mt19937 = std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0df, 11, 0xffffffff, 7,
                                             0x9d2c5680, 15, 0xefc60000, 18, 1812433253>;

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seed the generator (the game seeds from the clock at fixed points of a deal).
    virtual void SeedRandom() = 0;
    // A number 0..n-1 (0 when n is 0).
    virtual int Random(int n) = 0;
};

// The game's own source: the standard generator seeded from the clock in whole seconds, so two
// seedings within one second repeat the same draws, which the game tolerates.
class ClockRandom : public RandomSource {
public:
    void SeedRandom() override;
    int Random(int n) override;

private:
    Mt19937 generator_;
};

// Thrown by a scripted source asked for a deal it does not have: the run ends there.
struct NoDealLeft : std::runtime_error {
    NoDealLeft() : std::runtime_error("no scripted deal left") {}
};

// A deal as the 32 deal codes in the order of the shuffle's draws 1..32.
using DrawOrder = std::array<int, 32>;

// A source that deals given cards: each random(32) returns the next code of the queued draw
// orders (minus one, as the shuffle adds one). Any other random(n) returns 0. When no draw is left,
// random(32) throws NoDealLeft.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<DrawOrder> deals);
    void AddDeal(const DrawOrder& deal);
    bool HasDealLeft() const { return !draws_.empty(); }

    void SeedRandom() override {}
    int Random(int n) override;

private:
    std::deque<int> draws_;
};

// A seeded source that is the same on every machine: for the simulator and benchmarks.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}
    void SeedRandom() override {}
    int Random(int n) override;

private:
    Mt19937 generator_;
};

} // namespace quorvane
