// The analysis of a whole game as a job for the worker thread, for the window: the analysis so far
// posted after each position, then the whole of it.
#pragma once

#include "GameAnalysis.h"
#include "Threads.h"

#include <functional>
#include <memory>
#include <vector>

namespace Analysis {

// Both run on the main thread, through the worker, and never after it is stopped.
using TGameAnalysisReported = std::function<void(const TGameAnalysis& soFar)>;
// ok is false when the analysis failed.
using TGameAnalysisDone = std::function<void(bool ok, const TGameAnalysis& analysis)>;

// Analyses copies of the game's rules, positions and moves as AnalyseGame does; its own stop flag
// replaces the limits' one. Given up, it posts nothing more.
std::unique_ptr<TWorkerJob> MakeGameAnalysisJob(const TGame& game, std::vector<TBoardState> positions,
                                                std::vector<TMovePath> moves, const TGameAnalysisLimits& limits,
                                                TGameAnalysisReported onPosition, TGameAnalysisDone onDone);

}  // namespace Analysis
