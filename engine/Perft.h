// Move-path enumeration for checking and timing the generator.
#pragma once

#include "Movers.h"

#include <cstdint>
#include <vector>

// Counts[d - 1] is the number of results listed at depth d = 1 .. depth below the root, every
// result the generator lists counting once. Uses the mover as a stack from its Count on (as the
// search does) and leaves Count as it found it. Texts are not built.
std::vector<int64_t> Perft(TMover& mover, const TBoardState& root, int32_t depth);
