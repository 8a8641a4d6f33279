// Generator throughput: move paths from the starting positions of the standard games, counted
// with one mover used as a stack as the search does. items/s is moves generated per second.
#include "Perft.h"
#include "StandardGames.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

void PerftFromStart(benchmark::State& state)
{
    const auto index = static_cast<int>(state.range(0));
    auto game = CreateStandardGame(index);
    auto mover = CreateMover(1024, game.get());
    const auto depth = static_cast<int32_t>(state.range(1));
    int64_t moves = 0;
    for (auto _ : state) {
        const std::vector<int64_t> counts = Perft(*mover, game->Position, depth);
        moves += std::accumulate(counts.begin(), counts.end(), int64_t{0});
        benchmark::DoNotOptimize(counts.data());
    }
    state.SetItemsProcessed(moves);
    state.SetLabel("standard game " + std::to_string(index));
}

// Russian to depth 9 (5.7 million moves), international 10x10 to depth 6 (0.2 million).
BENCHMARK(PerftFromStart)->Args({0, 9})->Args({2, 6})->Args({2, 7})->Unit(benchmark::kMillisecond);

}  // namespace
