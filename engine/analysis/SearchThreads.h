// The analysis' search on a worker thread of its own, for the window: the master's move, a hint,
// the analysis of the position shown. The only place that drives the search for the window.
#pragma once

#include "Search.h"
#include "Threads.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace Analysis {

// Both run on the main thread, through the caller's TPostToMain, and never after a stop.
using TDepthReported = std::function<void(const TSearchReport& report)>;
// ok is false when the search failed.
using TSearchDone = std::function<void(bool ok, const TSearchReport& report)>;

class TSearchThread {
public:
    // Starts searching a copy of position under a copy of game's rules at once, below normal
    // priority.
    TSearchThread(const TGame& game, const TBoardState& position, const TSearchLimits& limits,
                  TPostToMain postToMain, TDepthReported onDepth, TSearchDone onDone);
    ~TSearchThread();  // stops the search if it is still going
    TSearchThread(const TSearchThread&) = delete;
    TSearchThread& operator=(const TSearchThread&) = delete;

    // Main thread: nothing is reported any more; makes the search give up and waits for the
    // worker. Safe to call more than once.
    void Stop();
    // Ends the search as soon as it can, as if a limit were reached: it reports what it has
    // found so far (the best move of the first depth when no depth is finished). Waits for
    // nothing.
    void Hurry();

private:
    struct TJob;
    std::shared_ptr<TJob> Job;
    std::thread Worker;
};

}  // namespace Analysis
