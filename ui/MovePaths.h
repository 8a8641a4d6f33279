// Cells named by move texts: the path of a move, and where the moves of a selected piece go.
#pragma once

#include "Boards.h"
#include "Movers.h"

#include <string_view>
#include <vector>

// The cells of a text's square names in order, each once ("c3:e5:c7" gives c3, e5, c7); a name
// the board does not have is skipped.
std::vector<TSquarePos> MoveTextCells(const TBoard& board, std::string_view text);

struct TMoveTargets {
    std::vector<TSquarePos> Ends;   // where a move that begins with the path ends
    std::vector<TSquarePos> Steps;  // the next squares of captures that end on the same square
};

// Where the moves of moves (listed with texts) that begin with path can go. Captures that end
// on one square are told apart by the square each visits next: clicking it picks the route.
TMoveTargets MoveTargets(const TMover& moves, const TBoard& board, std::string_view path);

// The cells where moves start, each once.
std::vector<TSquarePos> MoveStarts(const TMover& moves, const TBoard& board);
