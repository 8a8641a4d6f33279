// How a game stands after a move: the king-move draw, the stuck side's loss (or win at giveaway),
// and the standard games as they are created.
#include "Results.h"
#include "StandardGames.h"
#include "TestSupport.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(GameResult, CounterDrawThenStuckSideThenInProgress)
{
    enum { Russian = 0, Giveaway = 1, International = 2, TenByEight = 6 };
    const struct {
        int Game;
        const char* Fen;  // nullptr: the starting position
        int8_t Counter;
        TGameResult Expected;
    } cases[] = {
        {Russian, nullptr, 0, TGameResult::Unknown},
        // White's only man is blocked and cannot jump: White loses, or wins at giveaway.
        {Russian, "W:Wa1:Bb2,c3", 0, TGameResult::BlackWon},
        {Giveaway, "W:Wa1:Bb2,c3", 0, TGameResult::WhiteWon},
        // Black to move with nothing left.
        {Russian, "B:Wc3:B", 0, TGameResult::WhiteWon},
        {Giveaway, "B:Wc3:B", 0, TGameResult::BlackWon},
        // The king-move counter draws at width x height / 2, before anything else is looked at.
        {Russian, "W:WKa1:BKh8", 31, TGameResult::Unknown},
        {Russian, "W:WKa1:BKh8", 32, TGameResult::Draw},
        {Russian, "W:Wa1:Bb2,c3", 32, TGameResult::Draw},
        {International, "W:WKa1:BKj10", 49, TGameResult::Unknown},
        {International, "W:WKa1:BKj10", 50, TGameResult::Draw},
        {TenByEight, "W:WKa1:BKj8", 39, TGameResult::Unknown},
        {TenByEight, "W:WKa1:BKj8", 40, TGameResult::Draw},
    };
    for (const auto& c : cases) {
        auto game = CreateStandardGame(c.Game);
        TBoardState position = c.Fen ? FenPosition(*game, c.Fen) : game->Position;
        position[game->Board->CounterIndex] = c.Counter;
        const TBoardState gamePosition = game->Position;
        EXPECT_EQ(GameResult(*game, position), c.Expected)
            << GameLabel(c.Game) << " " << (c.Fen ? c.Fen : "start") << " counter "
            << int{c.Counter};
        EXPECT_EQ(game->Position, gamePosition);
    }
}

TEST(CreateStandardGame, PresetBoardAndRulesInTheStartingPosition)
{
    for (int index = 0; index < StandardGameCount; ++index) {
        const TStandardGame& preset = StandardGames[static_cast<size_t>(index)];
        SCOPED_TRACE(GameLabel(index));
        auto game = CreateStandardGame(index);
        EXPECT_EQ(game->Rules(), preset.Rules);
        EXPECT_EQ(game->Board->Width, preset.Width);
        EXPECT_EQ(game->Board->Height, preset.Height);
        EXPECT_EQ(game->FreeRows, preset.FreeRows);
        auto byHand = MakeGame(preset.Rules, preset.Width, preset.Height, preset.A1Color, preset.FreeRows);
        EXPECT_EQ(game->Position, byHand->Position);
    }
    EXPECT_THROW(CreateStandardGame(StandardGameCount), std::out_of_range);
    EXPECT_THROW(CreateStandardGame(-1), std::out_of_range);
}

}  // namespace
