// The search's table: what is stored comes back whole, under its own key only.
#include "analysis/TranspositionTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace Analysis;

TEST(TranspositionTable, KeepsEachFieldWholeUnderItsKey)
{
    TTranspositionTable table(size_t{1} << 12);
    const struct {
        uint64_t Key;
        int32_t Depth, Score;
        TBound Bound;
        int32_t Move;
    } cases[] = {
        {0x0123'4567'89AB'CDEFull, 1, -30000, TBound::Upper, 0},
        {0xFEDC'BA98'7654'3210ull, 64, 29990, TBound::Lower, 0xFFFF},
        {0, 0, -1, TBound::Exact, 7},
        {0x8000'0000'0000'0001ull, 13, 0, TBound::Exact, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        table.Store(c.Key, c.Depth, c.Score, c.Bound, c.Move);
        const std::optional<TTableEntry> entry = table.Find(c.Key);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Key, c.Key);
        EXPECT_EQ(entry->Depth, c.Depth);
        EXPECT_EQ(entry->Score, c.Score);
        EXPECT_EQ(entry->Bound, c.Bound);
        EXPECT_EQ(entry->Move, c.Move);
        // Another position of the same slot is not found there.
        EXPECT_FALSE(table.Find(c.Key ^ (uint64_t{1} << 40)));
    }
    // A fresh table knows nothing, not even the key 0 its zeroed memory would match.
    EXPECT_FALSE(TTranspositionTable(size_t{1} << 12).Find(0));
}

}  // namespace
