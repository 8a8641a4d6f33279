// Move-path counts by the analysis' generator and make, to hold against the rules engine's perft.
#pragma once

#include "Games.h"

#include <cstdint>
#include <vector>

namespace Analysis {

// Counts[d - 1] is the number of moves listed at depth d = 1 .. depth below root, as ::Perft
// counts them. Raises std::invalid_argument for a position ReadPosition refuses.
std::vector<int64_t> Perft(const TGame& game, const TBoardState& root, int32_t depth);

}  // namespace Analysis
