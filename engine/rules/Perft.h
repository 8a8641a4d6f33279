// Move-path enumeration for checking and timing the generator.
#pragma once

#include "Movers.h"

#include <cstdint>
#include <vector>

// Counts[d - 1] is the number of results listed at depth d = 1 .. depth below the root, every
// result the generator lists counting once. Uses the mover as a stack from its Count on (as the
// search does) and leaves Count as it found it. Texts are not built; the last two levels only
// count, the replies of each move worked out from the squares it changed.
std::vector<int64_t> Perft(TMover& mover, const TBoardState& root, int32_t depth);

// One move of the root and how many results at depth lie below it (1 at depth 1).
struct TPerftDivision {
    TMoveText Text;
    int64_t Count = 0;
};

// The results at depth, divided by the root move they begin with: one entry per root move, in
// the order of the list. For comparing two generators subtree by subtree. Uses the mover as
// Perft does.
std::vector<TPerftDivision> PerftDivide(TMover& mover, const TBoardState& root, int32_t depth);
