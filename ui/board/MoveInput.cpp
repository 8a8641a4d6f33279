#include "MoveInput.h"

#include "MoveMatching.h"

#include <algorithm>

namespace {

bool AnyMoveGoesOnFrom(std::span<const TMovePath> moves, const std::vector<int32_t>& clicked)
{
    return std::ranges::any_of(moves, [&](const TMovePath& path) { return PathGoesOnFrom(path, clicked); });
}

TClickAnswer Framed(TMoveSelection selection)
{
    return {TClickKind::Framed, std::move(selection), 0};
}

}  // namespace

TClickAnswer ClickCell(const TBoard& board, std::span<const TMovePath> moves,
                       const TMoveSelection& selection, const TSquarePos& cell)
{
    if (!IsPlayable(board, cell))
        return {TClickKind::NotASquare, {}, 0};
    const int32_t square = PosToSquare(board, cell);
    std::vector<int32_t> clicked = SquareCodes(board, selection.Squares);
    if (!selection.Path.empty()) {
        size_t found = 0;
        int32_t matches = 0;
        for (size_t i = 0; i < moves.size(); ++i) {
            if (PathStopsOn(moves[i], clicked, square)) {
                found = i;
                ++matches;
            }
        }
        if (matches == 1)
            return {TClickKind::Chosen, {}, found};
    }
    if (moves.empty())
        return {};
    // The path's text goes on as the move texts do.
    TSquareName name;
    PosToNotation(board, cell, name);
    std::string step(name.View());
    step += moves.front().IsCapture() ? ':' : '-';
    clicked.push_back(square);
    if (AnyMoveGoesOnFrom(moves, clicked)) {
        TMoveSelection extended = selection;
        extended.Path += step;
        extended.Squares.push_back(cell);
        return Framed(std::move(extended));
    }
    if (AnyMoveGoesOnFrom(moves, {square}))
        return Framed({step, {cell}});
    return {};
}
