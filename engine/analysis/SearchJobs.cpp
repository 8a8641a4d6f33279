// The analysis' search on the worker: each finished depth and the result posted to the main thread.
#include "SearchJobs.h"

#include <atomic>

namespace Analysis {

namespace {

// Runs one search for the worker and hands its findings back as calls posted to the main thread.
// Run searches with the job's own copies, posting each depth's report and then, last, the outcome.
// GiveUp only sets a flag that the search polls, so Run still posts its outcome afterwards.
class TSearchJob final : public TWorkerJob {
public:
    TSearchJob(const TGame& game, const TBoardState& position, const TSearchLimits& limits, TDepthReported onDepth,
               TSearchDone onDone, const TSearchOptions& options)
        : Game(MakeTurnGame(game)), Position(position), Limits(limits), Options(options), OnDepth(std::move(onDepth)),
          OnDone(std::move(onDone))
    {
        // Replaces any Stop the caller set; it points into this object, so the job must not change
        // address.
        Limits.Stop = &StopFlag;
    }

    void Run(const TPostToMain& toMain) override
    {
        TSearchReport result;
        bool ok = true;
        try {
            result = Analyse(*Game, Position, Limits, [&](const TSearchReport& report) {
                // Captured by copy, so the posted call refers to neither job nor search.
                if (OnDepth)
                    toMain([onDepth = OnDepth, report] { onDepth(report); });
            }, Options);
        } catch (...) {
            // The result keeps its defaults here: Depth 0, empty Line.
            ok = false;
        }
        toMain([onDone = OnDone, ok, result = std::move(result)] { onDone(ok, result); });
    }

    void GiveUp() override { StopFlag = true; }

private:
    std::unique_ptr<TGame> Game;
    TBoardState Position;
    TSearchLimits Limits;
    // Endgames is copied as a bare pointer, so its store must outlive the search.
    TSearchOptions Options;
    TDepthReported OnDepth;
    TSearchDone OnDone;
    std::atomic<bool> StopFlag{false};
};

}  // namespace

std::unique_ptr<TWorkerJob> MakeSearchJob(const TGame& game, const TBoardState& position, const TSearchLimits& limits,
                                          TDepthReported onDepth, TSearchDone onDone,
                                          const TSearchOptions& options)
{
    return std::make_unique<TSearchJob>(game, position, limits, std::move(onDepth), std::move(onDone), options);
}

}  // namespace Analysis
