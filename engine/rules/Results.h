// How a game stands: still going, won by one side, or drawn by the king-move counter.
#pragma once

#include "Games.h"

#include <cstdint>

// Unknown: the game goes on (or, read from a file, its result is not given).
enum class TGameResult { Unknown, WhiteWon, BlackWon, Draw };

// Half-moves of kings without a capture or a man's move after which the game is drawn.
int32_t KingMoveLimit(const TBoard& board);

// The side to move has no legal move: it loses, or wins under giveaway (TakeAllWin off).
TGameResult StuckSideResult(const TGame& game, const TBoardState& position);

// The king-move draw first, then a side to move without a legal move; otherwise Unknown.
// game.Position is left as it was.
TGameResult GameResult(TGame& game, const TBoardState& position);
