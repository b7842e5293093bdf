#include "Random.h"

#include <ctime>

namespace quorvane {

namespace {

// The raw values from the highest multiple of n on, up to the generator's maximum, are drawn again.
// The shuffle's 32, drawn about 130 times a deal, is a power of two: no division is needed.
std::uint32_t RejectedFrom(std::uint32_t n) {
    constexpr std::uint32_t rawMax = Mt19937::max();
    const bool powerOfTwo = (n & (n - 1)) == 0;
    return powerOfTwo ? rawMax - (n - 1) : rawMax - rawMax % n;
}

// A uniform 0..n-1 from the generator's raw output, the same on every standard library: a raw
// value below RejectedFrom(n) gives its remainder, the others are drawn again.
int UniformBelow(Mt19937& generator, int n) {
    if (n <= 0) return 0;
    std::uint32_t value = generator();
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    while (value >= RejectedFrom(range))
        value = generator();
    const bool powerOfTwo = (range & (range - 1)) == 0;
    return static_cast<int>(powerOfTwo ? value & (range - 1) : value % range);
}

} // namespace

void ClockRandom::SeedRandom() {
    generator_.seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

int ClockRandom::Random(int n) {
    return UniformBelow(generator_, n);
}

int SeededRandom::Random(int n) {
    return UniformBelow(generator_, n);
}

ScriptedRandom::ScriptedRandom(std::deque<DrawOrder> deals) {
    for (const DrawOrder& deal : deals)
        AddDeal(deal);
}

void ScriptedRandom::AddDeal(const DrawOrder& deal) {
    draws_.insert(draws_.end(), deal.begin(), deal.end());
}

int ScriptedRandom::Random(int n) {
    if (n != 32) return 0;
    if (draws_.empty()) throw NoDealLeft();
    const int code = draws_.front();
    draws_.pop_front();
    return code - 1;
}

} // namespace quorvane
