// The program's one pseudo-random generator, seeded once (from the clock, or by tests and the CLI).
#pragma once

#include <atomic>
#include <cstdint>

void SeedRandom(uint64_t seed);
void SeedRandomFromClock();

// The generator's insides, here only so that RandomBelow can be inline: the search draws once for
// every leaf. Nothing else touches them.
namespace RandomDetail {

// splitmix64: tiny state, full 64-bit period, passes the usual statistical batteries.
// The state is an atomic only so that an unexpected concurrent draw is a lost update and never a
// data race; plain relaxed loads and stores cost nothing on the search's hot path.
extern std::atomic<uint64_t> State;

inline uint64_t Next64()
{
    const uint64_t s = State.load(std::memory_order_relaxed) + 0x9E3779B97F4A7C15ull;
    State.store(s, std::memory_order_relaxed);
    uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The rare second half of RandomBelow: a first product that may fall in the biased zone.
int32_t RedrawBelow(uint32_t range, uint64_t product);

}  // namespace RandomDetail

// A uniform draw from 0 .. n - 1 (n > 0).
inline int32_t RandomBelow(int32_t n)
{
    // Lemire's multiply-and-reject: uniform over 0 .. n - 1 without a modulo bias.
    const auto range = static_cast<uint32_t>(n);
    const uint64_t product = (RandomDetail::Next64() >> 32) * range;
    if (static_cast<uint32_t>(product) < range) [[unlikely]]
        return RandomDetail::RedrawBelow(range, product);
    return static_cast<int32_t>(product >> 32);
}
