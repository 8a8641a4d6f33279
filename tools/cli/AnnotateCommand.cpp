// zorvin-cli annotate: the games of a PDN file analysed move by move and written again with the
// evaluations, better moves and marks as comments and signs.
#include "CliTexts.h"
#include "Commands.h"
#include "PdnFiles.h"
#include "PdnReplay.h"
#include "PdnWriter.h"
#include "analysis/GameAnalysis.h"
#include "analysis/GameNotes.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Replays each chosen game through the rules, has the analysis judge its positions and gathers the
// games, rewritten with notes, in one string. That string goes out after the last game, to stdout
// or the --out file, while progress, summaries and refusals go to stderr and so never mix with the
// PDN. A game that does not replay is left out and makes the exit status 1, but the others are
// still written.
constexpr int64_t DefaultTimeMs = 1000;

// The average loss is divided by 100 for printing, so 37 is shown as 0.37.
std::string SideSummary(const char* side, const Analysis::TSideSummary& summary)
{
    using Analysis::TMark;
    const auto count = [&](TMark mark) { return std::to_string(summary.Marks[static_cast<size_t>(mark)]); };
    char loss[32];
    std::snprintf(loss, sizeof loss, "%.2f", summary.AverageLoss() / 100.0);
    return std::string(side) + " " + count(TMark::Inaccuracy) + " ?!, " + count(TMark::Mistake) + " ?, " +
           count(TMark::Blunder) + " ??, " + count(TMark::MissedWin) + " missed wins, average loss " + loss;
}

// The game analysed and written with its notes; progress and the summary on stderr.
std::string AnnotateGame(const TLoadedGame& loaded, size_t number, const Analysis::TGameAnalysisLimits& limits)
{
    // The start goes in front of the positions after each move, so n moves give n + 1 positions
    // and positions[i] is the one move i is played from.
    std::vector<TBoardState> positions = {loaded.Start};
    positions.insert(positions.end(), loaded.Positions.begin(), loaded.Positions.end());
    const Analysis::TGameAnalysis analysis =
        Analysis::AnalyseGame(*loaded.Game, positions, loaded.Paths, limits, [&](const Analysis::TGameAnalysis& soFar) {
            // The carriage return without a newline makes each report overwrite the one before it;
            // the summary below overwrites the last and ends the line.
            std::fprintf(stderr, "\rgame %zu: %zu/%zu positions", number, soFar.Searched, soFar.Positions.size());
            std::fflush(stderr);
        });
    std::vector<TPdnMoveNote> notes = loaded.Notes;
    // Notes and analysed moves share the move's index from 0, so the file's own note is passed on
    // with the analysis of the same move.
    for (size_t i = 0; i < notes.size(); ++i)
        notes[i] = Analysis::AnnotatedNote(*loaded.Game, notes[i], *analysis.Moves[i]);
    const Analysis::TGameSummary summary = Analysis::Summarise(analysis.Moves);
    std::fprintf(stderr, "\rgame %zu: %zu moves; %s; %s\n", number, loaded.Paths.size(),
                 SideSummary("White", summary.White).c_str(), SideSummary("Black", summary.Black).c_str());
    return WritePdnGame(*loaded.Game, loaded.Start, loaded.Paths, loaded.Result, loaded.Header, notes);
}

}  // namespace

int RunAnnotate(TOptions& options)
{
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    const std::optional<int64_t> index = options.Integer("index", 1, 1000000000);
    Analysis::TGameAnalysisLimits limits;
    limits.Nodes = options.Integer("nodes", 1, most).value_or(0);
    // The default applies only when neither limit is given: --nodes 5000 alone leaves TimeMs at 0,
    // not 1000.
    limits.TimeMs = options.Integer("time", 1, most).value_or(limits.Nodes > 0 ? 0 : DefaultTimeMs);
    // Megabytes to bytes: the default 64 becomes 67108864.
    limits.TableBytes = static_cast<size_t>(options.Integer("hash", 1, 16384).value_or(64)) << 20;
    const std::optional<std::string> out = options.Value("out");
    const std::optional<std::string> path = options.Argument();
    if (!path)
        throw TCliError("annotate needs a FILE");
    options.CheckAllUsed();

    const std::vector<TPdnGame> games = LoadPdnGames(*path, index);

    std::string written;
    size_t failed = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        if (index && i + 1 != static_cast<size_t>(*index))
            continue;
        TLoadedGame loaded;
        TPdnError replayError;
        if (ReplayPdnGame(games[i], loaded, replayError)) {
            written += AnnotateGame(loaded, i + 1, limits);
        } else {
            std::fprintf(stderr, "game %zu: left out: %s\n", i + 1, CliTexts::PdnErrorText(replayError).c_str());
            ++failed;
        }
    }
    if (!out) {
        std::fputs(written.c_str(), stdout);
    } else {
        std::ofstream file(*out, std::ios::binary);
        // Flushing here brings out a failed write while it can still be reported; the destructor
        // would drop it silently.
        if (!(file << written) || !file.flush())
            throw TCliError("cannot write " + *out);
    }
    return failed == 0 ? 0 : 1;
}
