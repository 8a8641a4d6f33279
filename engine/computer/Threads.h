// The one worker thread: runs a job off the main thread (a computer's move, a search for the
// window) and hands what it finds back to the main thread. No toolkit here: the caller says how to
// run a routine on its main thread.
#pragma once

#include "Games.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// Runs the given routine later on the main thread, without waiting for it.
using TPostToMain = std::function<void(std::function<void()>)>;

// One step below the calling thread's current priority, so a search yields to the window.
void LowerThisThreadPriority();

// The job's own game: the rules, piece codes, board (shared) and a copy of the position; no OnChange.
std::unique_ptr<TGame> MakeTurnGame(const TGame& game);

// What a worker runs. A job owns whatever it searches (its copy of the game), so the main thread's
// game is never touched from the worker.
class TWorkerJob {
public:
    virtual ~TWorkerJob() = default;
    // On the worker thread. toMain runs a routine on the main thread unless the worker has been
    // stopped by then; the job's results go back through it.
    virtual void Run(const TPostToMain& toMain) = 0;
    // On the main thread while Run may still be going: makes it return as soon as it can (within
    // one node of a search).
    virtual void GiveUp() = 0;
    // On the main thread, once a Run asked to give up has returned and the thread has ended.
    virtual void GaveUp() {}
};

class TWorker {
public:
    // Starts the job at once on a thread of its own, one step below the calling thread's priority.
    TWorker(std::unique_ptr<TWorkerJob> job, TPostToMain postToMain);
    ~TWorker();  // stops the job if it is still going
    TWorker(const TWorker&) = delete;
    TWorker& operator=(const TWorker&) = delete;

    // Main thread: nothing the job posts runs any more, not even what is already queued; the job
    // is asked to give up and waited for. Safe to call more than once.
    void Stop();
    // Main thread: asks the job to end as soon as it can, as if a limit were reached; what it posts
    // still runs. Waits for nothing.
    void Hurry();

private:
    struct TShared;
    std::shared_ptr<TShared> Shared;
    std::thread Thread;
};
