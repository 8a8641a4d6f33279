// An event loop for a thread without a window (the command line, tests): routines posted from any
// thread run on the thread that runs the loop.
#pragma once

#include "Threads.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class TMainLoop {
public:
    using TClock = std::chrono::steady_clock;

    TPostToMain Poster()
    {
        return [this](std::function<void()> routine) {
            const std::lock_guard lock(Mutex);
            Queue.push_back(std::move(routine));
            Posted.notify_all();
        };
    }

    // Runs posted routines until done() holds, however long it takes.
    void Run(const std::function<bool()>& done)
    {
        while (!done())
            RunOne(TClock::now() + std::chrono::hours(1));
    }

    // Runs posted routines until done() holds; false when the time runs out first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
    {
        const auto deadline = TClock::now() + timeout;
        while (!done()) {
            if (!RunOne(deadline))
                return false;
        }
        return true;
    }

    // Runs posted routines as they come, for the given time.
    void RunFor(std::chrono::microseconds time)
    {
        const auto deadline = TClock::now() + time;
        while (RunOne(deadline)) {
        }
    }

    // Runs what has been posted so far.
    void RunPending() { RunFor(std::chrono::microseconds(0)); }

    bool WaitForPost(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(Mutex);
        return Posted.wait_for(lock, timeout, [this] { return !Queue.empty(); });
    }

private:
    // Waits until deadline for one routine and runs it; false when none came.
    bool RunOne(TClock::time_point deadline)
    {
        std::function<void()> routine;
        {
            std::unique_lock lock(Mutex);
            if (!Posted.wait_until(lock, deadline, [this] { return !Queue.empty(); }))
                return false;
            routine = std::move(Queue.front());
            Queue.pop_front();
        }
        routine();
        return true;
    }

    std::mutex Mutex;
    std::condition_variable Posted;
    std::deque<std::function<void()>> Queue;
};
