#include "Perft.h"

namespace {

// Adds the moves of position to counts[level] and walks each of them one level down; the last
// two levels only count them. position may lie in the mover's arrays: it is read only before the
// generation, which may grow them.
void PerftNode(TMover& mover, const TBoardState& position, size_t level, std::vector<int64_t>& counts)
{
    if (level + 1 == counts.size()) {
        counts[level] += CountMoves(mover, position);
        return;
    }
    const bool replies = level + 2 == counts.size();
    const int32_t first = mover.Count;
    const int32_t count = GenerateMoves(mover, position, replies ? TMoveRequest::Replies : TMoveRequest::Positions);
    counts[level] += count;
    for (int32_t i = first; i < first + count; ++i) {
        if (replies)
            counts[level + 1] += mover.Materials[static_cast<size_t>(i)];
        else
            PerftNode(mover, mover.Positions[static_cast<size_t>(i)], level + 1, counts);
    }
    mover.Count = first;
}

}  // namespace

std::vector<int64_t> Perft(TMover& mover, const TBoardState& root, int32_t depth)
{
    std::vector<int64_t> counts(static_cast<size_t>(depth > 0 ? depth : 0), 0);
    if (depth > 0)
        PerftNode(mover, root, 0, counts);
    return counts;
}

std::vector<TPerftDivision> PerftDivide(TMover& mover, const TBoardState& root, int32_t depth)
{
    std::vector<TPerftDivision> divisions;
    if (depth <= 0)
        return divisions;
    const int32_t first = mover.Count;
    const int32_t count = GenerateMoves(mover, root, TMoveRequest::Texts);
    for (int32_t i = first; i < first + count; ++i) {
        // A copy: the walk below may grow the mover's arrays.
        const TBoardState child = mover.Positions[static_cast<size_t>(i)];
        const int64_t below = depth == 1 ? 1 : Perft(mover, child, depth - 1).back();
        divisions.push_back({mover.Texts[static_cast<size_t>(i)], below});
    }
    mover.Count = first;
    return divisions;
}
