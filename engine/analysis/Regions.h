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

    // The state of region r seen by side view (0 White, 1 Black), own and other the men of that
    // side and of the other.
    template <typename TSet>
    int32_t State(int32_t region, int view, TSet own, TSet other) const
    {
        const auto& starts = RowStart[static_cast<size_t>(region)][static_cast<size_t>(view)];
        const auto& ternary = Ternary[static_cast<size_t>(view)];
        return ternary[Pairs(own, starts)] + 2 * ternary[Pairs(other, starts)];
    }

private:
    int32_t RegionCount = 0;
    // The lower code of each row's two squares; each row's two squares have consecutive codes.
    std::array<std::array<std::array<uint8_t, RegionRows>, 2>, MaxRegions> RowStart{};
    // The eight bits of a region, two a row, as a base-3 number whose digits follow the viewing
    // side's order of the squares: in White's view the lower code comes first, in Black's second.
    std::array<std::array<uint16_t, 256>, 2> Ternary{};

    template <typename TSet>
    static uint32_t Pairs(TSet set, const std::array<uint8_t, RegionRows>& starts)
    {
        uint32_t bits = 0;
        for (int32_t row = 0; row < RegionRows; ++row)
            bits |= static_cast<uint32_t>((set >> starts[static_cast<size_t>(row)]) & 3) << (2 * row);
        return bits;
    }
};

}  // namespace Analysis
