#include "MovePaths.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace {

bool IsSeparator(char c)
{
    return c == '-' || c == ':';
}

// The square names of a text, in order.
std::vector<std::string_view> SquareNames(std::string_view text)
{
    std::vector<std::string_view> names;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || IsSeparator(text[i])) {
            if (i > start)
                names.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return names;
}

std::optional<TSquarePos> CellNamed(const TBoard& board, std::string_view name)
{
    for (int32_t square = 0; square < board.SquareCount; ++square) {
        if (board.SquareNames[static_cast<size_t>(square)].View() == name) {
            TSquarePos cell;
            SquareToPos(board, square, cell);
            return cell;
        }
    }
    return std::nullopt;
}

void AddOnce(std::vector<TSquarePos>& cells, const TSquarePos& cell)
{
    if (std::find(cells.begin(), cells.end(), cell) == cells.end())
        cells.push_back(cell);
}

std::vector<TSquarePos> CellsOnce(const TBoard& board, const std::vector<std::string_view>& names)
{
    std::vector<TSquarePos> cells;
    for (const std::string_view name : names) {
        if (const std::optional<TSquarePos> cell = CellNamed(board, name))
            AddOnce(cells, *cell);
    }
    return cells;
}

}  // namespace

std::vector<TSquarePos> MoveTextCells(const TBoard& board, std::string_view text)
{
    return CellsOnce(board, SquareNames(text));
}

TMoveTargets MoveTargets(const TMover& moves, const TBoard& board, std::string_view path)
{
    // Each end square with the next squares of the routes that end there.
    std::map<std::string_view, std::vector<std::string_view>> routes;
    std::vector<std::string_view> ends;
    for (int32_t i = 0; i < moves.Count; ++i) {
        const std::string_view text = moves.Texts[static_cast<size_t>(i)].View();
        if (path.empty() || !text.starts_with(path))
            continue;
        const std::vector<std::string_view> rest = SquareNames(text.substr(path.size()));
        if (rest.empty())
            continue;
        if (!routes.contains(rest.back()))
            ends.push_back(rest.back());
        routes[rest.back()].push_back(rest.front());
    }
    std::vector<std::string_view> steps;
    for (const auto& [end, nextSquares] : routes) {
        if (nextSquares.size() > 1)
            steps.insert(steps.end(), nextSquares.begin(), nextSquares.end());
    }
    return {CellsOnce(board, ends), CellsOnce(board, steps)};
}

std::vector<TSquarePos> MoveStarts(const TMover& moves, const TBoard& board)
{
    std::vector<std::string_view> starts;
    for (int32_t i = 0; i < moves.Count; ++i) {
        const std::vector<std::string_view> names =
            SquareNames(moves.Texts[static_cast<size_t>(i)].View());
        if (!names.empty())
            starts.push_back(names.front());
    }
    return CellsOnce(board, starts);
}
