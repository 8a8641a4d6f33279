#include "MoveMatching.h"

#include "Fen.h"
#include "Movers.h"

namespace {

bool IsSeparator(char c)
{
    return c == '-' || c == ':';
}

// The square the moving piece stops on: the one the move filled or turned into another piece,
// or, when it came back to its start square unchanged, that square.
int32_t StopSquare(const TBoard& board, const TBoardState& before, std::string_view text,
                   const TBoardState& after)
{
    for (int32_t square = 0; square < board.SquareCount; ++square) {
        if (after[square] != 0 && after[square] != before[square])
            return square;
    }
    return NotationToSquare(board, text.substr(0, text.find_first_of("-:")));
}

}  // namespace

char MoveSeparator(std::string_view firstText)
{
    return firstText.find(':') != std::string_view::npos ? ':' : '-';
}

bool EndsWithSquare(std::string_view text, std::string_view square)
{
    if (square.empty() || !text.ends_with(square))
        return false;
    return text.size() == square.size() || IsSeparator(text[text.size() - square.size() - 1]);
}

bool MoveStopsOn(const TBoard& board, const TBoardState& before, std::string_view text,
                 const TBoardState& after, int32_t square)
{
    if (text.size() < static_cast<size_t>(TMoveText::MaxLength))
        return EndsWithSquare(text, board.SquareNames[static_cast<size_t>(square)].View());
    return StopSquare(board, before, text, after) == square;
}
