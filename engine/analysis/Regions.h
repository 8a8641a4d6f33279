// The board cut into overlapping regions of four columns by four rows, eight dark squares each,
// seen from either side: a region's state (empty, own man or other man on each square, kings left
// out) is a number below 3^8 that indexes a table of weights. Each side sees its regions from its
// own first row, the board turned half round, so one table serves both colours.
#pragma once

#include "Boards.h"

#include <array>
#include <cstdint>

namespace Analysis {

inline constexpr int32_t RegionColumns = 4;
inline constexpr int32_t RegionRows = 4;
inline constexpr int32_t RegionSquares = RegionColumns * RegionRows / 2;
inline constexpr int32_t RegionStates = 6561;  // 3^RegionSquares
inline constexpr int32_t MaxRegions = 7 * 11;  // a 14x14 board: columns 0, 2 .. 10, rows 0 .. 10

class TRegionLayout {
public:
    explicit TRegionLayout(const TBoard& board);

    // The half turn keeps dark squares dark only when width plus height is even.
    static bool Fits(const TBoard& board);

    int32_t Count() const { return RegionCount; }

    // Calls visit(region, white, black) for every region with its state as White sees it (White's
    // men its own) and as Black sees it.
    template <typename TSet, typename Visit>
    void ForEachState(TSet whiteMen, TSet blackMen, Visit visit) const
    {
        // Each row's two squares of a region, as four bits (own two, other two) for either view;
        // a row serves several regions, so it is read once.
        std::array<std::array<uint8_t, MaxPairs>, 2> pairs;
        for (int32_t k = 0; k < PairCount; ++k) {
            const auto white = static_cast<uint32_t>((whiteMen >> PairStart[static_cast<size_t>(k)]) & 3);
            const auto black = static_cast<uint32_t>((blackMen >> PairStart[static_cast<size_t>(k)]) & 3);
            pairs[0][static_cast<size_t>(k)] = static_cast<uint8_t>(white | black << 2);
            pairs[1][static_cast<size_t>(k)] = static_cast<uint8_t>(black | white << 2);
        }
        for (int32_t r = 0; r < RegionCount; ++r) {
            int32_t states[2];
            for (int view = 0; view < 2; ++view) {
                const auto& rows = Pairs[static_cast<size_t>(r)][static_cast<size_t>(view)];
                const auto& values = RowValue[static_cast<size_t>(view)];
                const auto& bits = pairs[static_cast<size_t>(view)];
                states[view] = values[0][bits[rows[0]]] + values[1][bits[rows[1]]] + values[2][bits[rows[2]]] +
                               values[3][bits[rows[3]]];
            }
            visit(r, states[0], states[1]);
        }
    }

private:
    // Each pair starts at a square of its own.
    static constexpr int32_t MaxPairs = MaxSquareCount;

    int32_t RegionCount = 0;
    int32_t PairCount = 0;
    // The lower code of each pair of squares; a row's two squares of a region have consecutive codes.
    std::array<uint8_t, MaxPairs> PairStart{};
    // Per region and view, its rows' pairs, from the viewing side's first row on.
    std::array<std::array<std::array<uint8_t, RegionRows>, 2>, MaxRegions> Pairs{};
    // Per view and row of a region, the base-3 digits of a pair's four bits: own 1, other 2, each
    // square's digit in the viewing side's order of the squares (in White's view the lower code
    // first, in Black's second).
    std::array<std::array<std::array<uint16_t, 16>, RegionRows>, 2> RowValue{};
};

}  // namespace Analysis
