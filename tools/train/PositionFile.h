// Training positions on file: each a game position with the result of the game it was played in
// and the score the player's search gave it, grouped by game.
#pragma once

#include "Games.h"

#include <cstdint>
#include <string>
#include <vector>

struct TTrainingPosition {
    // The game it comes from: positions of one game stay on one side of the held-out split.
    uint32_t Game = 0;
    // The game's result for White: 1 won, 0 drawn, -1 lost.
    int8_t Result = 0;
    // The search's score, from the side to move's view.
    int16_t Score = 0;
    TBoardState Position;
};

// Appends positions to path, starting the file when it is new. Raises std::runtime_error when
// it cannot write.
void AppendPositions(const std::string& path, const TBoard& board, const std::vector<TTrainingPosition>& positions);
// Adds the positions of path to positions. Raises std::runtime_error for a file it cannot read or
// made on another board.
void ReadPositions(const std::string& path, const TBoard& board, std::vector<TTrainingPosition>& positions);
