// Whole-set diagonal steps and jumps agree with the neighbour table on every board shape.
#include "SquareSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <int D>
TWideSquareSet StepOne(const TBoardSteps& steps, TWideSquareSet set)
{
    return StepSet<D>(steps, set);
}

template <int D>
TWideSquareSet JumpSourcesOne(const TBoardSteps& steps, TWideSquareSet set)
{
    return JumpSources<D>(steps, set);
}

TEST(SquareSets, StepsMatchNeighboursOnEveryShape)
{
    using TStep = TWideSquareSet (*)(const TBoardSteps&, TWideSquareSet);
    const TStep step[DirectionCount] = {StepOne<0>, StepOne<1>, StepOne<2>, StepOne<3>};
    const TStep jumpSources[DirectionCount] = {JumpSourcesOne<0>, JumpSourcesOne<1>, JumpSourcesOne<2>,
                                               JumpSourcesOne<3>};
    for (int32_t w = MinBoardSide; w <= MaxBoardSide; ++w) {
        for (int32_t h = MinBoardSide; h <= MaxBoardSide; ++h) {
            for (int32_t a1 : {0, 1}) {
                auto board = CreateBoard(w, h, a1);
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " a1 " + std::to_string(a1));
                const TBoardSteps& steps = board->Steps;
                for (int d = 0; d < DirectionCount; ++d) {
                    TWideSquareSet all = 0;
                    TWideSquareSet expectedAll = 0;
                    for (int32_t k = 0; k < board->SquareCount; ++k) {
                        const int32_t n = board->Neighbours[static_cast<size_t>(board->DirStart[static_cast<size_t>(d)] + k)];
                        const TWideSquareSet expected = n < 0 ? 0 : TWideSquareSet{1} << n;
                        ASSERT_TRUE(step[d](steps, TWideSquareSet{1} << k) == expected) << "square " << k << " dir " << d;
                        // Two steps on: only k has its square there among all the squares.
                        const int32_t n2 = n < 0 ? -1 : board->Next[static_cast<size_t>(d)][static_cast<size_t>(n)];
                        if (n2 >= 0) {
                            ASSERT_TRUE(jumpSources[d](steps, TWideSquareSet{1} << n2) == (TWideSquareSet{1} << k))
                                << "square " << k << " dir " << d;
                        }
                        all |= TWideSquareSet{1} << k;
                        expectedAll |= expected;
                    }
                    EXPECT_TRUE(step[d](steps, all) == expectedAll);
                    EXPECT_TRUE(all == steps.All);
                }
            }
        }
    }
}

TEST(SquareSets, VisitsMembersInAscendingOrder)
{
    const TWideSquareSet set = (TWideSquareSet{1} << 97) | (TWideSquareSet{1} << 64) | (TWideSquareSet{1} << 63) | 5;
    std::vector<int32_t> seen;
    ForEachSquare(set, [&](int32_t s) { seen.push_back(s); });
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 2, 63, 64, 97}));
    seen.clear();
    ForEachSquare(uint64_t{0x8000000000000001}, [&](int32_t s) { seen.push_back(s); });
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 63}));
    EXPECT_TRUE(HasSquare(set, 97));
    EXPECT_FALSE(HasSquare(set, 96));
}

}  // namespace
