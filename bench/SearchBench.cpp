// The computer players' speed: a whole move choice at each strength, nodes per second, and how long
// a stop takes while the strongest search, or the analysis' search, runs.
#include "Brains.h"
#include "MoveJobs.h"
#include "Random.h"
#include "StandardGames.h"
#include "Threads.h"
#include "analysis/Search.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Args: standard game, level. From the starting position.
void BM_ChooseMove(benchmark::State& state)
{
    auto game = CreateStandardGame(static_cast<int>(state.range(0)));
    auto brain = CreateBrain(game.get());
    brain->Level = static_cast<int32_t>(state.range(1));
    const TBoardState start = game->Position;
    SeedRandom(1);
    int64_t nodes = 0;
    for (auto _ : state) {
        game->Position = start;
        TMovePath path;
        benchmark::DoNotOptimize(ChooseMove(*brain, path));
        nodes += brain->Nodes;
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChooseMove)
    ->ArgNames({"game", "level"})
    ->ArgsProduct({{0, 2}, {1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond);

// The time Stop takes to return while a level-5 search on the 10 x 10 board is running.
void BM_StopDuringSearch(benchmark::State& state)
{
    auto game = CreateStandardGame(2);
    auto brain = CreateBrain(game.get());
    brain->Level = 5;
    for (auto _ : state) {
        TWorker turn(MakeMoveJob(*brain, MakeTurnGame(*game), [](bool, const TBoardState&, const TMovePath&) {}),
                     [](std::function<void()>) {});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto begin = std::chrono::steady_clock::now();
        turn.Stop();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(BM_StopDuringSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The time from setting the analysis' stop flag to its search returning, on the 10 x 10 board with
// no other limit, the flag set while the first depths or a later one run (Args: milliseconds,
// threads).
void BM_AnalysisStop(benchmark::State& state)
{
    auto game = CreateStandardGame(2);
    Analysis::TSearchLimits limits;
    limits.Threads = static_cast<int32_t>(state.range(1));
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        limits.Stop = &stop;
        std::thread search([&] { Analysis::Analyse(*game, game->Position, limits); });
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        const auto begin = std::chrono::steady_clock::now();
        stop = true;
        search.join();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(BM_AnalysisStop)
    ->ArgsProduct({{1, 50}, {1, 4}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
