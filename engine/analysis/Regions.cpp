// The regions of a board: where each begins, row by row, in either side's view.
#include "Regions.h"

#include <cassert>
#include <vector>

namespace Analysis {

namespace {

// Every two columns, and the last four columns when an odd width leaves them out; every row.
std::vector<int32_t> Offsets(int32_t side, int32_t step)
{
    std::vector<int32_t> offsets;
    for (int32_t at = 0; at + 4 <= side; at += step)
        offsets.push_back(at);
    if (offsets.back() + 4 < side)
        offsets.push_back(side - 4);
    return offsets;
}

}  // namespace

bool TRegionLayout::Fits(const TBoard& board)
{
    return (board.Width + board.Height) % 2 == 0 && board.Width >= RegionColumns && board.Height >= RegionRows;
}

TRegionLayout::TRegionLayout(const TBoard& board)
{
    assert(Fits(board));
    const auto pairOf = [&](int32_t start) {
        for (int32_t k = 0; k < PairCount; ++k) {
            if (PairStart[static_cast<size_t>(k)] == start)
                return static_cast<uint8_t>(k);
        }
        PairStart[static_cast<size_t>(PairCount)] = static_cast<uint8_t>(start);
        return static_cast<uint8_t>(PairCount++);
    };
    for (int32_t column : Offsets(board.Width, 2)) {
        for (int32_t row : Offsets(board.Height, 1)) {
            for (int view = 0; view < 2; ++view) {
                for (int32_t r = 0; r < RegionRows; ++r) {
                    // Black's view of (column, row) is the board turned half round.
                    const int32_t y = view == 0 ? row + r : board.Height - 1 - row - r;
                    int32_t lowest = MaxSquareCount;
                    for (int32_t c = 0; c < RegionColumns; ++c) {
                        const int32_t x = view == 0 ? column + c : board.Width - 1 - column - c;
                        const TSquarePos pos{x, y};
                        if (IsPlayable(board, pos) != 0)
                            lowest = std::min(lowest, PosToSquare(board, pos));
                    }
                    Pairs[static_cast<size_t>(RegionCount)][static_cast<size_t>(view)][static_cast<size_t>(r)] =
                        pairOf(lowest);
                }
            }
            ++RegionCount;
        }
    }
    for (int view = 0; view < 2; ++view) {
        for (int32_t r = 0; r < RegionRows; ++r) {
            for (uint32_t bits = 0; bits < 16; ++bits) {
                uint32_t value = 0;
                for (uint32_t square = 0; square < 2; ++square) {
                    // Black sees a row's two squares the other way round.
                    const uint32_t digit = 2 * static_cast<uint32_t>(r) + (view == 0 ? square : square ^ 1);
                    uint32_t power = 1;
                    for (uint32_t i = 0; i < digit; ++i)
                        power *= 3;
                    if ((bits >> square) & 1)
                        value += power;
                    else if ((bits >> (square + 2)) & 1)
                        value += 2 * power;
                }
                RowValue[static_cast<size_t>(view)][static_cast<size_t>(r)][bits] = static_cast<uint16_t>(value);
            }
        }
    }
}

}  // namespace Analysis
