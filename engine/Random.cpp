#include "Random.h"

#include <atomic>
#include <chrono>

namespace {

// splitmix64: tiny state, full 64-bit period, passes the usual statistical batteries.
// The state is an atomic only so that an unexpected concurrent draw is a lost update and never a
// data race; plain relaxed loads and stores cost nothing on the search's hot path.
std::atomic<uint64_t> State{0x9E3779B97F4A7C15ull};

uint64_t Next64()
{
    const uint64_t s = State.load(std::memory_order_relaxed) + 0x9E3779B97F4A7C15ull;
    State.store(s, std::memory_order_relaxed);
    uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void SeedRandom(uint64_t seed)
{
    State.store(seed, std::memory_order_relaxed);
}

void SeedRandomFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<uint64_t>(now));
}

int32_t RandomBelow(int32_t n)
{
    // Lemire's multiply-and-reject: uniform over 0 .. n - 1 without a modulo bias.
    const auto range = static_cast<uint32_t>(n);
    uint64_t product = (Next64() >> 32) * range;
    auto low = static_cast<uint32_t>(product);
    if (low < range) {
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = (Next64() >> 32) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(product >> 32);
}
