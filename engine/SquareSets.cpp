#include "SquareSets.h"

bool BuildSteps(const TBoard& board, TBoardSteps& steps)
{
    steps = TBoardSteps{};
    for (int d = 0; d < DirectionCount; ++d) {
        int groups = 0;
        for (int32_t k = 0; k < board.SquareCount; ++k) {
            const int32_t n = board.Neighbours[static_cast<size_t>(board.DirStart[static_cast<size_t>(d)] + k)];
            if (n < 0)
                continue;
            const int32_t delta = n > k ? n - k : k - n;
            int g = 0;
            while (g < groups && steps.Delta[d][g] != delta)
                ++g;
            if (g == groups) {
                if (groups == 2)
                    return false;
                steps.Delta[d][groups++] = delta;
            }
            steps.Group[d][g] |= TWideSquareSet{1} << k;
        }
    }
    steps.Width = board.Width;
    steps.Height = board.Height;
    steps.A1Color = board.A1Color;
    return true;
}
