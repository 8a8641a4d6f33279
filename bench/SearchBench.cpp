// The computer players' speed: a whole move choice at each strength, nodes per second, and how long
// a stop takes while the strongest search, or the analysis' search, or a build of its endgame
// tables runs.
#include "Brains.h"
#include "MoveJobs.h"
#include "Random.h"
#include "StandardGames.h"
#include "Threads.h"
#include "analysis/Search.h"
#include "analysis/tables/EndgameStore.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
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

// Seconds from setting the stop flag to work returning, run on a thread of its own and the flag set
// after ms milliseconds.
double SecondsToStop(int64_t ms, const std::function<void(const std::atomic<bool>&)>& work)
{
    std::atomic<bool> stop{false};
    std::thread running([&] { work(stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    const auto begin = std::chrono::steady_clock::now();
    stop = true;
    running.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The time from setting the analysis' stop flag to its search returning, on the 10 x 10 board with
// no other limit, the flag set while the first depths or a later one run (Args: milliseconds,
// threads).
void BM_AnalysisStop(benchmark::State& state)
{
    auto game = CreateStandardGame(2);
    Analysis::TSearchLimits limits;
    limits.Threads = static_cast<int32_t>(state.range(1));
    for (auto _ : state) {
        state.SetIterationTime(SecondsToStop(state.range(0), [&](const std::atomic<bool>& stop) {
            Analysis::TSearchLimits stopped = limits;
            stopped.Stop = &stop;
            Analysis::Analyse(*game, game->Position, stopped);
        }));
    }
}
BENCHMARK(BM_AnalysisStop)
    ->ArgsProduct({{1, 50}, {1, 4}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The time from setting the stop flag to the store's giving up a game's endgame tables, the flag
// set so many milliseconds after they were asked for: while the first build runs, or while the
// file of an earlier one is read (Args: standard game, milliseconds, from a file).
void BM_TablesStop(benchmark::State& state)
{
    auto game = CreateStandardGame(static_cast<int>(state.range(0)));
    const bool fromFile = state.range(2) != 0;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorvin-bench-tables";
    if (fromFile)
        Analysis::TEndgameStore(folder).Tables(*game);
    for (auto _ : state) {
        Analysis::TEndgameStore store(fromFile ? folder : std::filesystem::path{});
        state.SetIterationTime(SecondsToStop(state.range(1), [&](const std::atomic<bool>& stop) {
            benchmark::DoNotOptimize(store.Tables(*game, nullptr, &stop));
        }));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TablesStop)
    ->ArgNames({"game", "ms", "file"})
    ->Args({0, 0, 0})
    ->Args({0, 300, 0})
    ->Args({2, 300, 0})
    ->Args({0, 0, 1})
    ->Args({0, 2, 1})
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
