// Cells of move paths: the squares of a move, and where the moves of a selected piece go.
#pragma once

#include "Boards.h"
#include "Movers.h"

#include <cstdint>
#include <vector>

// The cells a path names, in order, each once (c3:e5:c7 gives c3, e5, c7); none for no path.
std::vector<TSquarePos> MovePathCells(const TBoard& board, const TMovePath& path);

struct TMoveTargets {
    std::vector<TSquarePos> Ends;   // where a move that goes on from the clicked squares ends
    std::vector<TSquarePos> Steps;  // the next squares of captures that end on the same square
};

// Where the moves of moves (listed with paths) that go on from the clicked squares can go.
// Captures that end on one square are told apart by the square each names next: clicking it
// picks the route.
TMoveTargets MoveTargets(const TMover& moves, const TBoard& board, const std::vector<int32_t>& clicked);

// The cells where moves start, each once.
std::vector<TSquarePos> MoveStarts(const TMover& moves, const TBoard& board);
