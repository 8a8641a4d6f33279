// The program's pseudo-random generator: an object each brain owns, started from the program's seed.
#pragma once

#include <cstdint>

// The program's seed, set once at start (from the clock, or by tests and the CLI). Every generator
// starts over from it when asked to follow it after a new seeding.
void SeedRandom(uint64_t seed);
void SeedRandomFromClock();

// splitmix64: tiny state, full 64-bit period, passes the usual statistical batteries. Plain
// state, no sharing: one search draws from its brain's own generator.
class TRandom {
public:
    // Starts the sequence again from the program's seed if it was seeded since this generator last
    // did so; otherwise keeps its place, so that one seeding gives one sequence over many searches.
    void FollowSeed();
    // Starts the sequence again from seed, then keeps its place until the program is seeded again:
    // games played side by side each draw their own sequence.
    void Restart(uint64_t seed);

    // A uniform draw from 0 .. n - 1 (n > 0). Inline: the search draws once for every leaf.
    int32_t Below(int32_t n)
    {
        // Lemire's multiply-and-reject: uniform over 0 .. n - 1 without a modulo bias.
        const auto range = static_cast<uint32_t>(n);
        const uint64_t product = (Next64() >> 32) * range;
        if (static_cast<uint32_t>(product) < range) [[unlikely]]
            return RedrawBelow(range, product);
        return static_cast<int32_t>(product >> 32);
    }

private:
    static constexpr uint64_t DefaultSeed = 0x9E3779B97F4A7C15ull;

    uint64_t State = DefaultSeed;
    // Which seeding of the program State came from: 0 is the default seed.
    uint64_t Seeding = 0;

    uint64_t Next64()
    {
        State += 0x9E3779B97F4A7C15ull;
        uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // The rare second half of Below: a first product that may fall in the biased zone.
    int32_t RedrawBelow(uint32_t range, uint64_t product);
};
