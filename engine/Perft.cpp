#include "Perft.h"

namespace {

void PerftNode(TMover& mover, int32_t index, int32_t level, std::vector<int64_t>& counts)
{
    const int32_t first = mover.Count;
    const int32_t count = GenerateMoves(mover, mover.Positions[static_cast<size_t>(index)], false);
    counts[static_cast<size_t>(level)] += count;
    if (level + 1 < static_cast<int32_t>(counts.size())) {
        for (int32_t i = first; i < first + count; ++i)
            PerftNode(mover, i, level + 1, counts);
    }
    mover.Count = first;
}

}  // namespace

std::vector<int64_t> Perft(TMover& mover, const TBoardState& root, int32_t depth)
{
    std::vector<int64_t> counts(static_cast<size_t>(depth > 0 ? depth : 0), 0);
    if (depth <= 0)
        return counts;
    const int32_t first = mover.Count;
    const int32_t count = GenerateMoves(mover, root, false);
    counts[0] = count;
    if (depth > 1) {
        for (int32_t i = first; i < first + count; ++i)
            PerftNode(mover, i, 1, counts);
    }
    mover.Count = first;
    return counts;
}
