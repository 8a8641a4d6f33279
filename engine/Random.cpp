/*
 * Holds the generator's shared state, its seeding and the slow path of a bounded draw.
 */
#include "Random.h"

#include <chrono>

namespace RandomDetail {

std::atomic<uint64_t> State{0x9E3779B97F4A7C15ull};

int32_t RedrawBelow(uint32_t range, uint64_t product)
{
    // This is 2^32 mod range: for range 6 it is 4, so low halves 0 to 3 are redrawn.
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(product) < threshold)
        product = (Next64() >> 32) * range;
    return static_cast<int32_t>(product >> 32);
}

}  // namespace RandomDetail

void SeedRandom(uint64_t seed)
{
    RandomDetail::State.store(seed, std::memory_order_relaxed);
}

void SeedRandomFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<uint64_t>(now));
}
