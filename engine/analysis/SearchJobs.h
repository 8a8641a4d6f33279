// The analysis' search as a job for the worker thread: the master's move, a hint, the analysis of
// the position shown.
#pragma once

#include "Search.h"
#include "Threads.h"

#include <functional>
#include <memory>

namespace Analysis {

// Both run on the main thread, through the worker, and never after it is stopped.
using TDepthReported = std::function<void(const TSearchReport& report)>;
// ok is false when the search failed.
using TSearchDone = std::function<void(bool ok, const TSearchReport& report)>;

// Searches a copy of position under a copy of game's rules. Hurried, it reports what it has found
// so far (the best move of the first depth when no depth is finished).
std::unique_ptr<TWorkerJob> MakeSearchJob(const TGame& game, const TBoardState& position, const TSearchLimits& limits,
                                          TDepthReported onDepth, TSearchDone onDone,
                                          const TSearchOptions& options = {});

}  // namespace Analysis
