// How a game stands: going on, won or drawn.
#include "Results.h"

#include "Movers.h"

int32_t KingMoveLimit(const TBoard& board)
{
    // An 8 by 8 board gives 32, a 10 by 10 board 50.
    return board.Width * board.Height / 2;
}

TGameResult StuckSideResult(const TGame& game, const TBoardState& position)
{
    const bool whiteStuck = position[game.Board->SideIndex] == 0;
    // With TakeAllWin on and White stuck, true != true is false and Black wins; with it off, the
    // same position goes to White.
    const bool whiteWins = (game.TakeAllWin != 0) != whiteStuck;
    return whiteWins ? TGameResult::WhiteWon : TGameResult::BlackWon;
}

TGameResult GameResult(TGame& game, const TBoardState& position)
{
    if (position[game.Board->CounterIndex] >= KingMoveLimit(*game.Board))
        return TGameResult::Draw;
    // 64 is only a starting size; the list grows when needed.
    auto mover = CreateMover(64, &game);
    if (GenerateMoves(*mover, position, false) == 0)
        return StuckSideResult(game, position);
    return TGameResult::Unknown;
}
