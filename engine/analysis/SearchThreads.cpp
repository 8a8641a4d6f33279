// The analysis' search on its worker thread: started, stopped and reporting to the main thread.
#include "SearchThreads.h"

namespace Analysis {

// What the worker and the posted reports share with the TSearchThread; each posted report holds
// its own reference, so it stays safe after the TSearchThread is gone.
struct TSearchThread::TJob {
    std::unique_ptr<TGame> Game;
    TBoardState Position;
    TSearchLimits Limits;
    TPostToMain PostToMain;
    TDepthReported OnDepth;
    TSearchDone OnDone;
    std::atomic<bool> StopFlag{false};
    // Main thread only: a stopped search reports nothing.
    bool Stopped = false;

    // The worker's body.
    static void Run(const std::shared_ptr<TJob>& job);
    // Runs routine on the main thread unless the search has been stopped by then.
    static void Post(const std::shared_ptr<TJob>& job, std::function<void()> routine);
};

TSearchThread::TSearchThread(const TGame& game, const TBoardState& position, const TSearchLimits& limits,
                             TPostToMain postToMain, TDepthReported onDepth, TSearchDone onDone)
    : Job(std::make_shared<TJob>())
{
    Job->Game = MakeTurnGame(game);
    Job->Position = position;
    Job->Limits = limits;
    Job->Limits.Stop = &Job->StopFlag;
    Job->PostToMain = std::move(postToMain);
    Job->OnDepth = std::move(onDepth);
    Job->OnDone = std::move(onDone);
    Worker = std::thread([job = Job] { TJob::Run(job); });
}

TSearchThread::~TSearchThread()
{
    Stop();
}

void TSearchThread::Stop()
{
    Job->Stopped = true;
    Job->StopFlag = true;
    if (!Worker.joinable())
        return;
    // Only when a report runs on the worker itself: it has finished searching.
    if (Worker.get_id() == std::this_thread::get_id())
        Worker.detach();
    else
        Worker.join();
}

void TSearchThread::Hurry()
{
    Job->StopFlag = true;
}

void TSearchThread::TJob::Post(const std::shared_ptr<TJob>& job, std::function<void()> routine)
{
    try {
        job->PostToMain([job, routine = std::move(routine)] {
            if (!job->Stopped)
                routine();
        });
    } catch (...) {
        // Nowhere to report from here; the report is simply lost.
    }
}

void TSearchThread::TJob::Run(const std::shared_ptr<TJob>& job)
{
    LowerThisThreadPriority();
    TSearchReport result;
    bool ok = true;
    try {
        result = Analyse(*job->Game, job->Position, job->Limits, [&job](const TSearchReport& report) {
            if (job->OnDepth)
                Post(job, [job, report] { job->OnDepth(report); });
        });
    } catch (...) {
        ok = false;
    }
    Post(job, [job, ok, result = std::move(result)] { job->OnDone(ok, result); });
}

}  // namespace Analysis
