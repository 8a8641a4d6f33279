// zorvin-train: training positions by self-play, and the learned weights fitted to them.
#include "Fit.h"
#include "Options.h"
#include "PositionFile.h"
#include "Selection.h"
#include "SelfPlay.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// The defaults quoted here are plain text: a change to those in TFitSettings, TSelfPlaySettings or
// RunPlay must be repeated by hand.
constexpr const char* Usage =
    "usage: zorvin-train play [selection] --games N [--first G] [--nodes K] [--seed S] [--threads T]\n"
    "                         [--eval classic] --out FILE\n"
    "         games G .. G+N-1 (G 0) of the master against itself at K nodes a move (3000), from 4 to 8\n"
    "         random plies and now and then a random move in the first 30; appends their quiet\n"
    "         positions, each with the game's result and the search's score, to FILE; --eval classic\n"
    "         plays the hand-set evaluation instead of the game's built-in weights\n"
    "       zorvin-train fit [selection] [--epochs E] [--rate R] [--l2 X] [--result-share P]\n"
    "                        [--threads T] --out WEIGHTS FILE...\n"
    "         fits the learned weights to the positions of the FILEs (E epochs, 400; Adam step R, 4;\n"
    "         L2 penalty X per (weight/100)^2, 1e-6; target P parts result to 1-P search score, 0.5),\n"
    "         a tenth of the games held out; writes WEIGHTS\n"
    "The same options give the same files byte for byte, whatever the threads.\n";

// Reads a non-negative real option, or gives fallback when it is absent. Text that stod rejects,
// trailing characters, negative values and NaN all end in the same error.
double Real(TOptions& options, const std::string& name, double fallback)
{
    const std::optional<std::string> text = options.Value(name);
    if (!text)
        return fallback;
    try {
        size_t used = 0;
        const double value = std::stod(*text, &used);
        // stod stops quietly at the first character it cannot use: for "4x" used is 1 while the
        // size is 2, so the value is refused. NaN fails the comparison with 0.
        if (used == text->size() && value >= 0)
            return value;
    } catch (const std::exception&) {
    }
    throw TCliError("--" + name + " needs a number, not '" + *text + "'");
}

int RunPlay(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    // Capping both first and games here keeps game numbers within uint32_t: the highest possible,
    // first + games - 1, is 4294967293.
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    const auto games = options.Integer("games", 1, most);
    // A game's random numbers come from the seed and its number, so a later run with the same seed
    // and settings repeats games unless first moves on. After --games 100, continue with --first
    // 100.
    const auto first = options.Integer("first", 0, most).value_or(0);
    TSelfPlaySettings settings;
    settings.Nodes = options.Integer("nodes", 1, most).value_or(3000);
    settings.Seed = static_cast<uint64_t>(options.Integer("seed", 0, most).value_or(1));
    settings.Threads = static_cast<int32_t>(options.Integer("threads", 1, 64).value_or(1));
    if (const auto eval = options.Value("eval")) {
        if (*eval != "classic")
            throw TCliError("--eval must be classic, not '" + *eval + "'");
        settings.Options.Classic = true;
    }
    const std::optional<std::string> out = options.Value("out");
    options.CheckAllUsed();
    // Tested before any game is played, so a missing --out does not cost a whole run.
    if (!games || !out)
        throw TCliError("play needs --games N and --out FILE");
    const auto started = std::chrono::steady_clock::now();
    // All positions are held in memory and written only once the last game is over; a run broken
    // off during play leaves the file as it was.
    const std::vector<TTrainingPosition> positions =
        PlayTrainingGames(*selection.Game, selection.Position, static_cast<uint32_t>(first),
                          static_cast<uint32_t>(*games), settings);
    AppendPositions(*out, *selection.Game->Board, positions);
    std::printf("%lld games, %zu positions in %.0f s\n", static_cast<long long>(*games), positions.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return 0;
}

int RunFit(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    TFitSettings settings;
    // An absent option falls back on the value already in the struct, so the default is set in
    // TFitSettings alone.
    settings.Epochs = static_cast<int32_t>(options.Integer("epochs", 1, 100000).value_or(settings.Epochs));
    settings.Rate = Real(options, "rate", settings.Rate);
    settings.L2 = Real(options, "l2", settings.L2);
    // Real has refused negatives and this caps the top, so the search score's share, 1 -
    // ResultShare, stays between 0 and 1: --result-share 1.5 counts as 1.
    settings.ResultShare = std::min(1.0, Real(options, "result-share", settings.ResultShare));
    settings.Threads = static_cast<int32_t>(options.Integer("threads", 1, 64).value_or(1));
    // Counted from the selected position, replacing the struct's 24, so that games with another
    // number of pieces are fitted by their own count.
    settings.FullBoard = PieceCount(*selection.Game->Board, selection.Position);
    const std::optional<std::string> out = options.Value("out");
    std::vector<std::string> files;
    while (const auto file = options.Argument())
        files.push_back(*file);
    options.CheckAllUsed();
    if (!out || files.empty())
        throw TCliError("fit needs --out WEIGHTS and at least one positions FILE");
    const TBoard& board = *selection.Game->Board;
    // One vector takes the positions of all the files, in the order they were given. A file made
    // on another board throws here, before any fitting.
    std::vector<TTrainingPosition> positions;
    for (const std::string& file : files)
        ReadPositions(file, board, positions);
    const auto started = std::chrono::steady_clock::now();
    TFitReport report;
    const Analysis::TLearnedWeights weights = FitWeights(*selection.Game, positions, settings, report, stdout);
    // Opening empties an existing weights file, so it waits until the fit has succeeded. Binary
    // mode stops line ends from being translated, which would make the bytes differ between
    // platforms.
    std::ofstream file(*out, std::ios::binary);
    file << Analysis::WriteLearnedWeights(weights);
    if (!file)
        throw TCliError("cannot write " + *out);
    // The hand-set evaluation's losses are the yardstick for the fitted ones. A held-out loss well
    // above the training loss points to over-fitting.
    std::printf("loss %.5f, held out %.5f (hand-set %.5f, %.5f); %s written in %.0f s\n", report.TrainLoss,
                report.HeldOutLoss, report.ClassicTrainLoss, report.ClassicHeldOutLoss, out->c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The emptiness test must come first, as args[0] does not exist without it. A call with no
    // command prints the usage and counts as success.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    // The options are built inside the try too, so an exception from parsing them is reported like
    // one from a command: one line on stderr and exit code 2.
    try {
        TOptions options(std::vector<std::string>(args.begin() + 1, args.end()));
        if (args[0] == "play")
            return RunPlay(options);
        if (args[0] == "fit")
            return RunFit(options);
        throw TCliError("unknown command '" + args[0] + "' (try --help)");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvin-train: %s\n", e.what());
        return 2;
    }
}
