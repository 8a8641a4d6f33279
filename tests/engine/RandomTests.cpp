#include "Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> Draws(uint64_t seed, int32_t n, int count)
{
    SeedRandom(seed);
    TRandom random;
    random.FollowSeed();
    std::vector<int32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.Below(n));
    return draws;
}

TEST(Random, FollowsEachSeedingOnceAndKeepsItsPlaceBetween)
{
    SeedRandom(42);
    TRandom random;
    random.FollowSeed();
    const int32_t first = random.Below(1000000);
    random.FollowSeed();  // no new seeding: the sequence goes on
    const int32_t second = random.Below(1000000);
    SeedRandom(42);
    random.FollowSeed();  // seeded again: the sequence starts over
    EXPECT_EQ(random.Below(1000000), first);
    EXPECT_EQ(random.Below(1000000), second);
    EXPECT_NE(first, second);
}

TEST(Random, SeedFixesTheSequence)
{
    EXPECT_EQ(Draws(5, 1000, 50), Draws(5, 1000, 50));
    EXPECT_NE(Draws(5, 1000, 50), Draws(6, 1000, 50));
}

TEST(Random, EveryValueBelowNAndNothingElse)
{
    for (int32_t n : {1, 2, 101}) {
        std::vector<int> seen(static_cast<size_t>(n));
        for (int32_t value : Draws(11, n, 100 * n)) {
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            ++seen[static_cast<size_t>(value)];
        }
        for (int32_t v = 0; v < n; ++v)
            EXPECT_GT(seen[static_cast<size_t>(v)], 0) << v << " of " << n;
    }
}

TEST(Random, NoModuloBiasForLargeRanges)
{
    // With a 32-bit draw taken modulo n = 1.5 * 2^30, the values below 2^30 would come up three
    // times in four instead of two times in three.
    const int32_t n = 3 << 29;
    int below = 0;
    const int count = 30000;
    for (int32_t value : Draws(3, n, count))
        below += value < (1 << 30);
    EXPECT_NEAR(static_cast<double>(below) / count, 2.0 / 3.0, 0.02);
}

}  // namespace
