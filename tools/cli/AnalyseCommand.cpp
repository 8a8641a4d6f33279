// zorvin-cli analyse: the analysis' search in one position, depth by depth, then its move.
#include "Commands.h"
#include "EvaluationOption.h"
#include "Fen.h"
#include "Selection.h"
#include "analysis/Search.h"
#include "analysis/tables/EndgameStore.h"

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <limits>
#include <string>

namespace {

// Wins and losses by distance as "win N" / "loss N" (N plies), those of the endgame tables as
// "table win N" / "table loss N" (N quiet king moves before the winner's next capture or man's
// move), other scores in hundredths of a man.
std::string ScoreText(int32_t score)
{
    if (Analysis::IsTableScore(score)) {
        const int32_t distance = Analysis::TableWinScore - (score < 0 ? -score : score);
        return (score > 0 ? "table win " : "table loss ") + std::to_string(distance);
    }
    const std::optional<int32_t> plies = Analysis::PliesToEnd(score);
    if (!plies)
        return std::to_string(score);
    std::string text = score > 0 ? "win " : "loss ";
    text += std::to_string(*plies);
    return text;
}

std::string LineText(const TBoard& board, const Analysis::TSearchReport& report)
{
    std::string text;
    for (const TMovePath& path : report.Line) {
        text += ' ';
        text += MoveText(board, path).View();
    }
    return text;
}

}  // namespace

int RunAnalyse(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    Analysis::TSearchLimits limits;
    limits.Depth = static_cast<int32_t>(options.Integer("depth", 1, Analysis::MaxSearchDepth).value_or(0));
    limits.Nodes = options.Integer("nodes", 1, most).value_or(0);
    limits.TimeMs = options.Integer("time", 1, most).value_or(0);
    limits.TableBytes = static_cast<size_t>(options.Integer("hash", 1, 16384).value_or(64)) << 20;
    limits.Threads = static_cast<int32_t>(options.Integer("threads", 1, Analysis::MaxSearchThreads).value_or(1));
    Analysis::TSearchOptions searchOptions;
    if (const auto eval = options.Value("eval"))
        ReadEvaluation(*eval, *selection.Game, searchOptions);
    if (options.Flag("tables"))
        searchOptions.Endgames = &Analysis::UserEndgameStore();
    options.CheckAllUsed();
    if (limits.Depth == 0 && limits.Nodes == 0 && limits.TimeMs == 0)
        throw TCliError("analyse needs --depth D, --nodes N or --time MS");

    const TGame& game = *selection.Game;
    const TBoard& board = *game.Board;
    const Analysis::TSearchReport report =
        Analysis::Analyse(game, selection.Position, limits, [&](const Analysis::TSearchReport& depth) {
            const double rate = depth.Seconds > 0 ? static_cast<double>(depth.Nodes) / depth.Seconds : 0.0;
            std::printf("depth %d score %s nodes %" PRId64 " nps %.0f pv%s\n", depth.Depth,
                        ScoreText(depth.Score).c_str(), depth.Nodes, rate, LineText(board, depth).c_str());
            std::fflush(stdout);
        }, searchOptions);
    const bool moved = !report.Line.empty();
    std::printf("move %s\n", moved ? MoveText(board, report.Line[0]).Str().c_str() : "(none)");
    std::printf("fen %s\n", WriteFen(game, moved ? report.After : selection.Position).c_str());
    return 0;
}
