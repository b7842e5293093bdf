#include "Random.h"

#include <ctime>

namespace quorvane {

namespace {

// A uniform 0..n-1 from the generator's raw output, the same on every standard library.
int UniformBelow(std::mt19937& generator, int n) {
    if (n <= 0)
        return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    const std::uint32_t limit = std::mt19937::max() - std::mt19937::max() % range;
    std::uint32_t value = 0;
    do {
        value = generator();
    } while (value >= limit);
    return static_cast<int>(value % range);
}

} // namespace

void ClockRandom::SeedRandom() { generator_.seed(static_cast<std::uint32_t>(std::time(nullptr))); }

int ClockRandom::Random(int n) { return UniformBelow(generator_, n); }

int SeededRandom::Random(int n) { return UniformBelow(generator_, n); }

ScriptedRandom::ScriptedRandom(std::deque<DrawOrder> deals) {
    for (const DrawOrder& deal : deals)
        AddDeal(deal);
}

void ScriptedRandom::AddDeal(const DrawOrder& deal) { draws_.insert(draws_.end(), deal.begin(), deal.end()); }

int ScriptedRandom::Random(int n) {
    if (n != 32)
        return 0;
    if (draws_.empty())
        throw NoDealLeft();
    const int code = draws_.front();
    draws_.pop_front();
    return code - 1;
}

} // namespace quorvane
