/*
 * Compares clicked squares with the opening squares of a move's path.
 */
#include "MoveMatching.h"

bool PathGoesOnFrom(const TMovePath& path, const std::vector<int32_t>& clicked)
{
    const auto count = static_cast<int32_t>(clicked.size());
    // After clicks 5 and 14, the path 5, 14, 23 goes on, but 5, 14 has nothing left. With no
    // clicks, a path with at least one square passes.
    if (path.SquareCount() <= count)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        if (path.Square(i) != clicked[static_cast<size_t>(i)])
            return false;
    }
    return true;
}

bool PathStopsOn(const TMovePath& path, const std::vector<int32_t>& clicked, int32_t square)
{
    return PathGoesOnFrom(path, clicked) && path.End() == square;
}

std::vector<int32_t> SquareCodes(const TBoard& board, const std::vector<TSquarePos>& cells)
{
    std::vector<int32_t> codes;
    codes.reserve(cells.size());
    for (const TSquarePos& cell : cells)
        codes.push_back(PosToSquare(board, cell));
    return codes;
}
