// Positions set up by hand can hold astronomically many capture sequences; one generation stops
// after a fixed number of capture steps, keeping the legal moves found so far.
#include "TestSupport.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

int32_t PieceCount(const TBoardState& position, int32_t squareCount, bool white)
{
    return static_cast<int32_t>(std::count_if(
        position.Bytes.begin(), position.Bytes.begin() + squareCount,
        [white](int8_t v) { return white ? v > 0 : v < 0; }));
}

}  // namespace

TEST(CaptureLimit, ListsAreWholeBelowTheLimit)
{
    // Captured men vanish at once, so the king may cross their squares again.
    auto game = MakeGame(RulesFromBits("101110100"), 10, 10);
    const TMoveList list = Generate(*game, FenPosition(*game, LatticeFen(10)));
    EXPECT_EQ(list.Positions.size(), 629u);
}

class CaptureLimitRules : public ::testing::TestWithParam<const char*> {};

TEST_P(CaptureLimitRules, HugeCaptureTreeEndsWithLegalCaptures)
{
    auto game = MakeGame(RulesFromBits(GetParam()), 14, 14);
    const TBoard& board = *game->Board;
    const TBoardState start = FenPosition(*game, LatticeFen(14));
    const TMoveList withTexts = Generate(*game, start);
    const TMoveList withoutTexts = Generate(*game, start, false);

    ASSERT_FALSE(withTexts.Positions.empty());
    EXPECT_LE(withTexts.Positions.size(), static_cast<size_t>(MaxCaptureSteps));
    // The search and the mouse see the same list.
    EXPECT_EQ(withoutTexts.Positions, withTexts.Positions);
    const int32_t blackBefore = PieceCount(start, board.SquareCount, false);
    for (size_t i = 0; i < withTexts.Positions.size(); ++i) {
        const TBoardState& result = withTexts.Positions[i];
        ASSERT_TRUE(withTexts.Texts[i].starts_with("a1:")) << withTexts.Texts[i];
        ASSERT_EQ(PieceCount(result, board.SquareCount, true), 1);
        ASSERT_LT(PieceCount(result, board.SquareCount, false), blackBefore);
        ASSERT_EQ(result[board.SideIndex], 1);
        ASSERT_EQ(result[board.CounterIndex], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, CaptureLimitRules,
                         ::testing::Values("101111100",    // Turkish strike
                                           "101110100",    // captured pieces vanish at once
                                           "101111101",    // greatest capture
                                           "101110101"));  // both
