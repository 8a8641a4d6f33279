// The computer's players: the five levels and the master, each thinking on the worker thread over a
// copy of the game of its own and answering through the asker's main thread.
#pragma once

#include "Brains.h"
#include "Players.h"
#include "Threads.h"
#include "analysis/Search.h"

#include <cstdint>
#include <functional>
#include <memory>

// What the two have in common: the worker of the move being chosen, and the answer waiting for it.
class TWorkerPlayer : public TPlayer {
public:
    void Ask(const TPlayerRequest& request) final;
    void Stop() override;
    bool Thinking() const final { return Worker != nullptr; }

protected:
    // The job that chooses the move; it hands its move to answer.
    virtual std::unique_ptr<TWorkerJob> MakeJob(const TPlayerRequest& request, TPlayerAnswer answer) = 0;
    TWorker* ThinkingWorker() const { return Worker.get(); }

private:
    std::unique_ptr<TWorker> Worker;
};

// One of the five strengths: ChooseMove of a brain that serves one search at a time.
class TLevelPlayer final : public TWorkerPlayer {
public:
    // With the brain of the asker (the debug window's and the computer move command's too).
    TLevelPlayer(TBrain& brain, int32_t level) : Brain(&brain), Level(level) {}
    // With a brain of its own, on the game's rules, its noise started from seed.
    TLevelPlayer(int32_t level, TGame& game, uint64_t seed);
    // The search ends before the brain it runs on goes.
    ~TLevelPlayer() override { Stop(); }

private:
    std::unique_ptr<TWorkerJob> MakeJob(const TPlayerRequest& request, TPlayerAnswer answer) override;

    std::unique_ptr<TBrain> OwnBrain;
    TBrain* Brain;
    int32_t Level;
};

// The analysis' search, keeping its table from move to move of the same game.
class TMasterPlayer final : public TWorkerPlayer {
public:
    explicit TMasterPlayer(const Analysis::TSearchLimits& limits, Analysis::TSearchOptions options = {});
    // The search ends before what its reports use goes.
    ~TMasterPlayer() override { Stop(); }

    void Stop() override;
    bool Hurry() override;

    // From the next move on.
    void SetLimits(const Analysis::TSearchLimits& limits) { Limits = limits; }
    // The table goes: another game's rules may judge the same pieces otherwise.
    void ForgetTable() { Table.reset(); }
    // The depth finished so far on the move being chosen; 0 when not thinking.
    int32_t Depth() const { return DepthDone; }
    // Runs on the asking thread after each finished depth.
    std::function<void()> DepthReported;

private:
    std::unique_ptr<TWorkerJob> MakeJob(const TPlayerRequest& request, TPlayerAnswer answer) override;

    Analysis::TSearchLimits Limits;
    Analysis::TSearchOptions Options;
    std::shared_ptr<Analysis::TTranspositionTable> Table;
    int32_t DepthDone = 0;
};
