// The analysis of a game on the worker: its progress and its result posted to the main thread.
#include "GameAnalysisJobs.h"

#include <atomic>

namespace Analysis {

namespace {

// Runs a whole-game analysis on the worker thread and hands its results to the main thread. The
// factory wraps copies of the rules, positions and moves in a job; Run gives them to AnalyseGame
// and sends each outcome through toMain. StopFlag joins the two sides: GiveUp sets it, the search
// sees it through Limits.Stop, and Run tests it before the last post.
class TGameAnalysisJob final : public TWorkerJob {
public:
    TGameAnalysisJob(const TGame& game, std::vector<TBoardState> positions, std::vector<TMovePath> moves,
                     const TGameAnalysisLimits& limits, TGameAnalysisReported onPosition, TGameAnalysisDone onDone)
        : Game(MakeTurnGame(game)), Positions(std::move(positions)), Moves(std::move(moves)), Limits(limits),
          OnPosition(std::move(onPosition)), OnDone(std::move(onDone))
    {
        Limits.Stop = &StopFlag;
    }

    void Run(const TPostToMain& toMain) override
    {
        TGameAnalysis result;
        bool ok = true;
        try {
            // Each post carries its own copy of soFar and of the callback, since it may run after
            // the search has moved on.
            result = AnalyseGame(*Game, Positions, Moves, Limits, [&](const TGameAnalysis& soFar) {
                if (OnPosition)
                    toMain([onPosition = OnPosition, soFar] { onPosition(soFar); });
            });
        } catch (...) {
            // An exception ends here as a failed analysis, with result still empty.
            ok = false;
        }
        // OnDone is called without a test, so unlike OnPosition it must be set.
        if (!StopFlag)
            toMain([onDone = OnDone, ok, result = std::move(result)] { onDone(ok, result); });
    }

    void GiveUp() override { StopFlag = true; }

private:
    std::unique_ptr<TGame> Game;
    std::vector<TBoardState> Positions;
    std::vector<TMovePath> Moves;
    TGameAnalysisLimits Limits;
    TGameAnalysisReported OnPosition;
    TGameAnalysisDone OnDone;
    std::atomic<bool> StopFlag{false};
};

}  // namespace

std::unique_ptr<TWorkerJob> MakeGameAnalysisJob(const TGame& game, std::vector<TBoardState> positions,
                                                std::vector<TMovePath> moves, const TGameAnalysisLimits& limits,
                                                TGameAnalysisReported onPosition, TGameAnalysisDone onDone)
{
    return std::make_unique<TGameAnalysisJob>(game, std::move(positions), std::move(moves), limits,
                                              std::move(onPosition), std::move(onDone));
}

}  // namespace Analysis
