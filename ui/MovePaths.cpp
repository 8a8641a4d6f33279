/*
 * Turns move paths into lists of board cells: the squares of one path, the starts of the legal
 * moves, and the ends still reachable after some clicks. Square codes are collected first and
 * converted last, when repeated cells are dropped.
 */
#include "MovePaths.h"

#include "MoveMatching.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

void AddOnce(std::vector<TSquarePos>& cells, const TSquarePos& cell)
{
    // The linear search keeps cells in order of first appearance.
    if (std::find(cells.begin(), cells.end(), cell) == cells.end())
        cells.push_back(cell);
}

std::vector<TSquarePos> CellsOnce(const TBoard& board, const std::vector<int32_t>& squares)
{
    std::vector<TSquarePos> cells;
    for (const int32_t square : squares) {
        TSquarePos cell;
        SquareToPos(board, square, cell);
        AddOnce(cells, cell);
    }
    return cells;
}

}  // namespace

std::vector<TSquarePos> MovePathCells(const TBoard& board, const TMovePath& path)
{
    std::vector<int32_t> squares;
    for (int32_t i = 0; i < path.SquareCount(); ++i)
        squares.push_back(path.Square(i));
    return CellsOnce(board, squares);
}

// Returns the reachable end cells, then the next cells where several routes share an end. If two
// routes reach one end through 12 and 14, both are listed as steps; an end with a single route
// adds none.
TMoveTargets MoveTargets(const TMover& moves, const TBoard& board, const std::vector<int32_t>& clicked)
{
    // Each end square, by name, with the next squares of the routes that end there.
    std::map<std::string_view, std::vector<int32_t>> routes;
    std::vector<int32_t> ends;
    for (int32_t i = 0; i < moves.Count; ++i) {
        const TMovePath& path = moves.Paths[static_cast<size_t>(i)];
        // Empty clicks would match nearly every path, so they are refused and both lists stay
        // empty.
        if (clicked.empty() || !PathGoesOnFrom(path, clicked))
            continue;
        const std::string_view end = board.SquareNames[static_cast<size_t>(path.End())].View();
        if (!routes.contains(end))
            ends.push_back(path.End());
        // This index is valid because PathGoesOnFrom requires a square beyond the clicked ones.
        routes[end].push_back(path.Square(static_cast<int32_t>(clicked.size())));
    }
    std::vector<int32_t> steps;
    for (const auto& [end, nextSquares] : routes) {
        if (nextSquares.size() > 1)
            steps.insert(steps.end(), nextSquares.begin(), nextSquares.end());
    }
    return {CellsOnce(board, ends), CellsOnce(board, steps)};
}

std::vector<TSquarePos> MoveStarts(const TMover& moves, const TBoard& board)
{
    std::vector<int32_t> starts;
    for (int32_t i = 0; i < moves.Count; ++i)
        starts.push_back(moves.Paths[static_cast<size_t>(i)].Start);
    return CellsOnce(board, starts);
}
