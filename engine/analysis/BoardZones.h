// Parts of the board both evaluations weigh: the cone of squares ahead of each square that a man
// there may still pass on its way to the crowning row, and the longest diagonals.
#pragma once

#include "Boards.h"
#include "Position.h"
#include "SquareSets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace Analysis {

template <typename TSet>
struct TBoardZones {
    explicit TBoardZones(const TBoard& board)
    {
        std::array<TSquarePos, MaxSquareCount> at{};
        for (int32_t s = 0; s < board.SquareCount; ++s)
            SquareToPos(board, s, at[static_cast<size_t>(s)]);
        std::map<int32_t, int32_t> diagonalLengths;
        for (int32_t s = 0; s < board.SquareCount; ++s) {
            const TSquarePos& pos = at[static_cast<size_t>(s)];
            ++diagonalLengths[DiagonalKey(pos, true)];
            ++diagonalLengths[DiagonalKey(pos, false)];
            // The squares of each row ahead as far to either side as the rows gone.
            for (int32_t t = 0; t < board.SquareCount; ++t) {
                const TSquarePos& to = at[static_cast<size_t>(t)];
                const int32_t up = to.Row - pos.Row;
                const int32_t across = std::abs(to.Column - pos.Column);
                if (up > 0 && across <= up)
                    Cone[0][static_cast<size_t>(s)] |= TSet{1} << t;
                if (up < 0 && across <= -up)
                    Cone[1][static_cast<size_t>(s)] |= TSet{1} << t;
            }
        }
        for (const auto& [key, length] : diagonalLengths)
            LongestDiagonal = std::max(LongestDiagonal, length);
        for (int32_t s = 0; s < board.SquareCount; ++s) {
            const TSquarePos& pos = at[static_cast<size_t>(s)];
            if (diagonalLengths[DiagonalKey(pos, true)] == LongestDiagonal ||
                diagonalLengths[DiagonalKey(pos, false)] == LongestDiagonal)
                MainRoad |= TSet{1} << s;
        }
    }

    // Per colour (White up, Black down) and square.
    std::array<std::array<TSet, MaxSquareCount>, 2> Cone{};
    TSet MainRoad = 0;
    int32_t LongestDiagonal = 0;

private:
    // Which diagonal of one direction a square lies on; the two directions' keys never meet.
    static int32_t DiagonalKey(const TSquarePos& pos, bool rising)
    {
        return rising ? pos.Column - pos.Row : 1000 + pos.Column + pos.Row;
    }
};

// The free squares the men of C can step to: up for White, down for Black.
template <int C, typename TSet>
int32_t FreeManSteps(const TBoard& board, const TPosition<TSet>& position)
{
    const TSet men = position.Men[static_cast<size_t>(C)];
    const TSet empty = static_cast<TSet>(board.Steps.All) & ~position.Occupied();
    constexpr int first = C == White ? 3 : 0;
    constexpr int second = C == White ? 2 : 1;
    return CountSquares(StepSet<first>(board.Steps, men) & empty) +
           CountSquares(StepSet<second>(board.Steps, men) & empty);
}

// The free squares next to the kings of C, in all four directions.
template <int C, typename TSet>
int32_t FreeKingSteps(const TBoard& board, const TPosition<TSet>& position)
{
    const TSet kings = position.Kings[static_cast<size_t>(C)];
    const TSet empty = static_cast<TSet>(board.Steps.All) & ~position.Occupied();
    return CountSquares(StepSet<0>(board.Steps, kings) & empty) + CountSquares(StepSet<1>(board.Steps, kings) & empty) +
           CountSquares(StepSet<2>(board.Steps, kings) & empty) + CountSquares(StepSet<3>(board.Steps, kings) & empty);
}

}  // namespace Analysis
