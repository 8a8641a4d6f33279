// Move-path counts from the standard starting positions: a broad check of the whole generator.
#include "Perft.h"
#include "StandardGames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Perft, StandardStarts)
{
    const struct {
        int Game;
        std::vector<int64_t> Counts;
    } cases[] = {
        {0, {7, 49, 302, 1469, 7482, 37986}},     // Russian
        {3, {7, 49, 302, 1469, 7361, 36768}},     // American: men capture forwards only
        {2, {9, 81, 658, 4265, 27132}},           // international 10x10
        {6, {9, 81, 658, 4265, 27132, 168316}},   // 10 wide, 8 high
        {4, {6, 36, 154, 720, 2536, 9892}},       // own pieces must be captured too
        {5, {14, 210, 2528, 25916}},              // either side's pieces move
    };
    for (const auto& c : cases) {
        auto game = CreateStandardGame(c.Game);
        auto mover = CreateMover(1024, game.get());
        EXPECT_EQ(Perft(*mover, game->Position, static_cast<int32_t>(c.Counts.size())), c.Counts)
            << GameLabel(c.Game);
        EXPECT_EQ(mover->Count, 0);
    }
}

TEST(Perft, StacksAfterEarlierResults)
{
    auto game = CreateStandardGame(0);
    auto mover = CreateMover(16, game.get());
    mover->Count = 10;
    EXPECT_EQ(Perft(*mover, game->Position, 4), (std::vector<int64_t>{7, 49, 302, 1469}));
    EXPECT_EQ(mover->Count, 10);
    EXPECT_TRUE(Perft(*mover, game->Position, 0).empty());
}

}  // namespace
