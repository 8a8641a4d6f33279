// Move-path counts by the analysis' generator, to hold against the rules engine's.
#include "Perft.h"

#include "MoveGenerator.h"

#include <stdexcept>

namespace Analysis {

namespace {

// One list per level, reused from node to node; the last level only counts.
template <typename TSet>
void PerftNode(TMoveGenerator<TSet>& generator, const TPosition<TSet>& position, size_t level,
               std::vector<TMoveList<TSet>>& lists, std::vector<int64_t>& counts)
{
    TMoveList<TSet>& list = lists[level];
    if (level + 1 == counts.size()) {
        counts[level] += generator.Count(position, list);
        return;
    }
    list.Clear();
    counts[level] += generator.Generate(position, list, false);
    for (const TMove<TSet>& move : list)
        PerftNode(generator, MakeMove(position, move), level + 1, lists, counts);
}

}  // namespace

std::vector<int64_t> Perft(const TGame& game, const TBoardState& root, int32_t depth)
{
    std::vector<int64_t> counts(static_cast<size_t>(depth > 0 ? depth : 0), 0);
    WithSquareSet(*game.Board, [&](auto set) {
        using TSet = decltype(set);
        TPosition<TSet> position;
        if (!ReadPosition(game, root, position))
            throw std::invalid_argument("a square holds a byte that is no piece code");
        if (depth <= 0)
            return;
        TMoveGenerator<TSet> generator(game);
        std::vector<TMoveList<TSet>> lists(counts.size());
        PerftNode(generator, position, 0, lists, counts);
    });
    return counts;
}

}  // namespace Analysis
