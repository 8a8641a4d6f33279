// The one worker thread: a job run below normal priority, its results handed to the main thread.
#include "Threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

// What the worker object, its thread and the routines it posted share; each holds its own
// reference, so a posted routine stays safe after the worker object is gone, and a thread that
// stops its own worker (a routine run on the thread itself) keeps its job.
struct TWorker::TShared {
    std::unique_ptr<TWorkerJob> Job;
    TPostToMain PostToMain;
    // Main thread only: a stopped worker's posted routines do nothing.
    bool Stopped = false;
    // Main thread only: the job was asked to give up, so it hears GaveUp once it has ended.
    bool AskedToGiveUp = false;
    // Set by the thread once Run has returned: a job no longer running must not be disturbed (it
    // may share a searcher with the next one).
    std::atomic<bool> Done{false};

    void GiveUp()
    {
        if (Done || AskedToGiveUp)
            return;
        AskedToGiveUp = true;
        Job->GiveUp();
    }

    static void Run(const std::shared_ptr<TShared>& shared);
};

// Linux sets nice values per thread; failure (a sandbox, a limit) only costs responsiveness.
void LowerThisThreadPriority()
{
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0)
        setpriority(PRIO_PROCESS, self, nice + 1);
}

std::unique_ptr<TGame> MakeTurnGame(const TGame& game)
{
    auto copy = std::make_unique<TGame>(game);
    copy->OnChange = nullptr;
    return copy;
}

TWorker::TWorker(std::unique_ptr<TWorkerJob> job, TPostToMain postToMain) : Shared(std::make_shared<TShared>())
{
    Shared->Job = std::move(job);
    Shared->PostToMain = std::move(postToMain);
    Thread = std::thread([shared = Shared] { TShared::Run(shared); });
}

TWorker::~TWorker()
{
    Stop();
}

void TWorker::Stop()
{
    Shared->Stopped = true;
    if (!Thread.joinable())
        return;
    // Only when a posted routine runs on the thread itself: its job has finished.
    if (Thread.get_id() == std::this_thread::get_id()) {
        Thread.detach();
        return;
    }
    Shared->GiveUp();
    Thread.join();
    if (Shared->AskedToGiveUp)
        Shared->Job->GaveUp();
}

void TWorker::Hurry()
{
    if (!Shared->Stopped)
        Shared->GiveUp();
}

void TWorker::TShared::Run(const std::shared_ptr<TShared>& shared)
{
    LowerThisThreadPriority();
    const TPostToMain toMain = [shared](std::function<void()> routine) {
        try {
            shared->PostToMain([shared, routine = std::move(routine)] {
                if (!shared->Stopped)
                    routine();
            });
        } catch (...) {
            // Nowhere to report from here; the routine is simply lost.
        }
    };
    try {
        shared->Job->Run(toMain);
    } catch (...) {
        // A job reports its own failures; nothing may escape the thread.
    }
    shared->Done = true;
}
