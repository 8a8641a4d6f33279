// A draw's worth by the root's evaluation: less for the side clearly ahead, more for the side
// clearly behind, even otherwise or without contempt.
#include "Results.h"
#include "TestSupport.h"
#include "analysis/Search.h"

#include <gtest/gtest.h>

namespace {

using namespace Analysis;

TEST(Contempt, ADrawIsWorthLessAheadAndMoreBehind)
{
    auto game = MakeGame();
    // Kings only and no capture, one king move before the king-move draw: every move draws.
    const struct {
        const char* Fen;
        int32_t Contempt;
        int32_t Score;
    } cases[] = {
        {"B:WKa1:BKc7,Kd8,Kh6", 40, -40},  // three kings against one: ahead
        {"W:WKa1:BKc7,Kd8,Kh6", 40, 40},   // behind
        {"W:WKa1:BKc7,Kd8,Kh6", 0, 0},
        {"B:WKa1:BKc7,Kd8,Kh6", 0, 0},
        {"W:WKa1:BKh6", 40, 0},  // level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Fen) + " contempt " + std::to_string(c.Contempt));
        TBoardState position = FenPosition(*game, c.Fen);
        position[game->Board->CounterIndex] = static_cast<int8_t>(KingMoveLimit(*game->Board) - 1);
        TSearchOptions options;
        options.Contempt = c.Contempt;
        const TSearchReport report = Analyse(*game, position, {.Depth = 3, .TableBytes = size_t{1} << 16}, {}, options);
        EXPECT_EQ(report.Score, c.Score);
        EXPECT_FALSE(report.Line.empty());
    }
}

// With the game's earlier positions, a move back to one of them is a draw of the same worth.
TEST(Contempt, ARepetitionIsWorthTheSame)
{
    auto game = MakeGame();
    // White's only moves are its king's along the long diagonal; each of them has come before.
    const TBoardState root = FenPosition(*game, "W:WKa1:BKc7,Kd8,Kh6");
    std::vector<TBoardState> earlier;
    for (const TBoardState& child : Generate(*game, root, false).Positions) {
        earlier.push_back(child);
        earlier.push_back(root);
    }
    earlier.pop_back();
    TBoardState position = root;
    position[game->Board->CounterIndex] = static_cast<int8_t>(earlier.size() + 1);
    TSearchOptions options;
    options.Contempt = 40;
    options.Earlier = earlier;
    EXPECT_EQ(Analyse(*game, position, {.Depth = 2, .TableBytes = size_t{1} << 16}, {}, options).Score, 40);
}

// Without contempt a return to an earlier position is an even draw all the same: the side behind
// goes for it, the side ahead plays another move.
TEST(Contempt, AnEarlierPositionIsSoughtBehindAndAvoidedAhead)
{
    auto game = MakeGame();
    const struct {
        const char* Fen;
        bool Ahead;
    } cases[] = {
        {"W:WKa1:BKc7,Kd8,Kh6", false},
        {"B:WKa1:BKc7,Kd8,Kh6", true},
    };
    const TSearchLimits limits{.Depth = 5, .TableBytes = size_t{1} << 16};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fen);
        TBoardState root = FenPosition(*game, c.Fen);
        root[game->Board->CounterIndex] = 2;
        const TBoardState best = Analyse(*game, root, limits).After;
        const std::vector<TBoardState> children = Generate(*game, root, false).Positions;
        ASSERT_GT(children.size(), 2u);
        // Ahead, the best move's position has come before; behind, another move's has.
        const TBoardState repeated = c.Ahead ? best : children.front() == best ? children.back() : children.front();
        TSearchOptions options;
        options.Earlier = {repeated};
        const TSearchReport report = Analyse(*game, root, limits, {}, options);
        if (c.Ahead) {
            EXPECT_GT(report.Score, 0);
            EXPECT_NE(report.After, repeated);
        } else {
            EXPECT_EQ(report.Score, 0);
            EXPECT_EQ(report.After, repeated);
        }
    }
}

}  // namespace
