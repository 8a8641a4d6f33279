// The analysis' search: iterative deepening alpha-beta with principal-variation search, a
// transposition table and capture extension, within limits of depth, nodes or time. For a given
// node limit the result is the same on every run.
#pragma once

#include "Games.h"
#include "Moves.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Analysis {

// A won position scores WinScore less the plies to the win; a lost one the negative.
inline constexpr int32_t WinScore = 30000;
inline constexpr int32_t MaxSearchDepth = 64;

// Zero means no limit of that kind; with none at all the search goes to MaxSearchDepth. The first
// depth is always finished, so there is always a move.
struct TSearchLimits {
    int32_t Depth = 0;
    int64_t Nodes = 0;
    int64_t TimeMs = 0;
    size_t TableBytes = size_t{64} << 20;
    // When set (from any thread), the search gives up within 1024 nodes, at any depth; what it
    // returns then is not to be used.
    const std::atomic<bool>* Stop = nullptr;
};

// One finished depth: the score from the side to move's view, the nodes searched so far, and the
// best line (empty when the side to move has no move).
struct TSearchReport {
    int32_t Depth = 0;
    int32_t Score = 0;
    int64_t Nodes = 0;
    double Seconds = 0;
    std::vector<TMovePath> Line;
    // The position after the line's first move.
    TBoardState After;
};

// Searches position under game's rules; calls onDepth (when given) after each finished depth and
// returns the last one's report. Raises std::invalid_argument for a position ReadPosition refuses.
TSearchReport Analyse(const TGame& game, const TBoardState& position, const TSearchLimits& limits,
                      const std::function<void(const TSearchReport&)>& onDepth = {});

}  // namespace Analysis
