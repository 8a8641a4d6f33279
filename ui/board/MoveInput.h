// A move entered by clicking squares: the squares clicked so far begin the path of a legal
// move, and a click that picks out exactly one move makes it.
#pragma once

#include "Boards.h"
#include "Moves.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The move being entered: its text so far (square names each followed by a separator) and the
// clicked squares, which the board frames.
struct TMoveSelection {
    std::string Path;
    std::vector<TSquarePos> Squares;
};

// What a click did.
enum class TClickKind : uint8_t {
    NotASquare,  // a light cell: nothing to match
    NoMove,      // no move fits: the selection stays as it was
    Framed,      // the path grew by the cell, or a new one starts there
    Chosen,      // the click completed exactly one move; the selection is done with
};

struct TClickAnswer {
    TClickKind Kind = TClickKind::NoMove;
    TMoveSelection Selection;  // Framed: the selection to keep
    size_t Move = 0;           // Chosen: its index in the moves
};

// A click on cell with selection framed, matched against the paths of the legal moves (a list
// holds captures only or quiet moves only). Completion comes first: a square that ends one move
// and continues another makes the move. Then the path is extended through the cell, else a new
// path starts there. A move is never made by the first click.
TClickAnswer ClickCell(const TBoard& board, std::span<const TMovePath> moves,
                       const TMoveSelection& selection, const TSquarePos& cell);
