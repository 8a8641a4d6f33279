// zorvin-cli perft: the number of move paths of each length, and the generator's speed.
#include "Commands.h"
#include "Movers.h"
#include "Perft.h"
#include "Selection.h"
#include "analysis/Perft.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>

int RunPerft(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    const auto depth = options.Integer("depth", 1, 64);
    const bool divide = options.Flag("divide");
    const bool analysis = options.Flag("analysis");
    options.CheckAllUsed();
    if (!depth)
        throw TCliError("perft needs --depth D");

    auto mover = CreateMover(1024, selection.Game.get());
    if (divide) {
        for (const TPerftDivision& division : PerftDivide(*mover, selection.Position, static_cast<int32_t>(*depth)))
            std::printf("%s: %" PRId64 "\n", division.Text.Str().c_str(), division.Count);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto d = static_cast<int32_t>(*depth);
    const std::vector<int64_t> counts = analysis ? Analysis::Perft(*selection.Game, selection.Position, d)
                                                 : Perft(*mover, selection.Position, d);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    int64_t total = 0;
    for (size_t d = 0; d < counts.size(); ++d) {
        std::printf("perft %zu %" PRId64 "\n", d + 1, counts[d]);
        total += counts[d];
    }
    const double seconds = elapsed.count();
    const double rate = seconds > 0 ? static_cast<double>(total) / seconds : 0.0;
    std::printf("time %.0f ms, %.0f moves/s\n", seconds * 1000.0, rate);
    return 0;
}
