#include "Random.h"

#include <ctime>

namespace quorvane {

namespace {

// A uniform 0..n-1 from the generator's raw output, the same on every standard library: the raw
// value times n, in 64 bits, gives the draw in its high half. The few raw values that would make
// some draws more likely than others (a low half below 2^32 mod n) are drawn again; that bound
// costs a division, needed only when the low half is below n, which is rare.
int UniformBelow(Mt19937& generator, int n) {
    if (n <= 0) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{generator()} * range;
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t rejectedBelow = (0u - range) % range; // 2^32 mod n
        while (static_cast<std::uint32_t>(product) < rejectedBelow)
            product = std::uint64_t{generator()} * range;
    }
    return static_cast<int>(product >> 32);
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
