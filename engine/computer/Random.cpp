// The program's pseudo-random generator and its seed.
#include "Random.h"

#include <chrono>
#include <mutex>

namespace {

// Seeded on one thread and read by a search on another: the pair is kept together by the lock.
std::mutex SeedLock;
uint64_t ProgramSeed = 0;
uint64_t Seedings = 0;

}  // namespace

void SeedRandom(uint64_t seed)
{
    const std::lock_guard lock(SeedLock);
    ProgramSeed = seed;
    ++Seedings;
}

void SeedRandomFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<uint64_t>(now));
}

void TRandom::FollowSeed()
{
    const std::lock_guard lock(SeedLock);
    if (Seeding == Seedings)
        return;
    State = ProgramSeed;
    Seeding = Seedings;
}

void TRandom::Restart(uint64_t seed)
{
    const std::lock_guard lock(SeedLock);
    State = seed;
    Seeding = Seedings;
}

int32_t TRandom::RedrawBelow(uint32_t range, uint64_t product)
{
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(product) < threshold)
        product = (Next64() >> 32) * range;
    return static_cast<int32_t>(product >> 32);
}
