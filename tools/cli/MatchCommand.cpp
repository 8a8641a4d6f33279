// zorvin-cli match: two players, each the analysis' search or a strength of the computer player,
// over short openings played with both colours; wins, draws and losses of A, its score and Elo.
// zorvin-cli weights: the hand-set evaluation's weights a master plays with unless given a file.
#include "CliTexts.h"
#include "Commands.h"
#include "EvaluationOption.h"
#include "Fen.h"
#include "PdnWriter.h"
#include "Selection.h"
#include "matches/Elo.h"
#include "matches/Match.h"
#include "matches/MatchGames.h"
#include "analysis/tables/EndgameStore.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Analysis::TPlayerSettings;

// "--a master" or "--a level:L", with the master's limits and settings in "--a-..." options.
TPlayerSettings ReadPlayer(TOptions& options, const std::string& name, const TGame& game)
{
    const std::optional<std::string> kind = options.Value(name);
    if (!kind)
        throw TCliError("match needs --" + name + " master or --" + name + " level:L");
    TPlayerSettings player;
    if (kind->rfind("level:", 0) == 0) {
        const std::optional<int64_t> level = ParseInteger(kind->substr(6));
        if (!level || *level < 1 || *level > 5)
            throw TCliError("--" + name + " level:L needs L from 1 to 5, not '" + *kind + "'");
        player.Level = static_cast<int32_t>(*level);
        return player;
    }
    if (*kind != "master")
        throw TCliError("--" + name + " must be master or level:L, not '" + *kind + "'");
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    Analysis::TSearchLimits& limits = player.Limits;
    limits.Depth = static_cast<int32_t>(options.Integer(name + "-depth", 1, Analysis::MaxSearchDepth).value_or(0));
    limits.Nodes = options.Integer(name + "-nodes", 1, most).value_or(0);
    limits.TimeMs = options.Integer(name + "-time", 1, most).value_or(0);
    limits.TableBytes = static_cast<size_t>(options.Integer(name + "-hash", 1, 16384).value_or(16)) << 20;
    limits.Threads = static_cast<int32_t>(options.Integer(name + "-threads", 1, Analysis::MaxSearchThreads).value_or(1));
    if (limits.Depth == 0 && limits.Nodes == 0 && limits.TimeMs == 0)
        throw TCliError("the master --" + name + " needs --" + name + "-depth, --" + name + "-nodes or --" + name + "-time");
    player.Options.Contempt = static_cast<int32_t>(options.Integer(name + "-contempt", 0, 1000).value_or(0));
    if (const auto lmr = options.Value(name + "-lmr")) {
        if (*lmr != "on" && *lmr != "off")
            throw TCliError("--" + name + "-lmr must be on or off, not '" + *lmr + "'");
        player.Options.Reductions = *lmr == "on";
    }
    if (const auto tables = options.Value(name + "-tables")) {
        if (*tables != "on" && *tables != "off")
            throw TCliError("--" + name + "-tables must be on or off, not '" + *tables + "'");
        player.Options.Endgames = *tables == "on" ? &Analysis::UserEndgameStore() : nullptr;
    }
    if (const auto eval = options.Value(name + "-eval"))
        ReadEvaluation(*eval, game, player.Options);
    return player;
}

const char* ResultText(TGameResult result)
{
    switch (result) {
    case TGameResult::WhiteWon: return "1-0";
    case TGameResult::BlackWon: return "0-1";
    case TGameResult::Draw:
    case TGameResult::Unknown: break;
    }
    return "1/2";
}

const char* EndText(Analysis::TGameEnd end)
{
    switch (end) {
    case Analysis::TGameEnd::NoMove: return "no move";
    case Analysis::TGameEnd::KingMoves: return "king moves";
    case Analysis::TGameEnd::Repetition: return "repetition";
    case Analysis::TGameEnd::PlyCap: return "ply cap";
    }
    return "";
}

// One FEN a line; blank lines and lines from '#' on are passed over.
std::vector<TBoardState> ReadStarts(const TGame& game, const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw TCliError("cannot read " + path);
    std::vector<TBoardState> starts;
    std::string line;
    for (int32_t number = 1; std::getline(file, line); ++number) {
        line = line.substr(0, line.find('#'));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty())
            continue;
        TBoardState position;
        TMessage error;
        if (!ParseFen(game, line, position, error))
            throw TCliError(path + ":" + std::to_string(number) + ": " + CliTexts::MessageText(error));
        starts.push_back(position);
    }
    return starts;
}

TPdnHeader GameHeader(int32_t number, bool aWhite)
{
    const std::string a = "A";
    const std::string b = "B";
    TPdnHeader header;
    header.Event = "zorvin-cli match, game " + std::to_string(number);
    header.White = aWhite ? a : b;
    header.Black = aWhite ? b : a;
    return header;
}

}  // namespace

int RunMatch(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    Analysis::TMatchPlan plan;
    plan.A = ReadPlayer(options, "a", *selection.Game);
    plan.B = ReadPlayer(options, "b", *selection.Game);
    // Starting positions from a file take the place of random openings and their options.
    const std::optional<std::string> startsPath = options.Value("starts");
    const auto openingCount =
        startsPath ? 0 : static_cast<int32_t>(options.Integer("openings", 1, 10000).value_or(8));
    const bool handicap = !startsPath && options.Flag("handicap");
    plan.Seed = static_cast<uint64_t>(options.Integer("seed", 0, std::numeric_limits<int64_t>::max()).value_or(1));
    plan.PlyCap = static_cast<int32_t>(options.Integer("max-plies", 1, 100000).value_or(400));
    plan.Concurrency = static_cast<int32_t>(options.Integer("concurrency", 1, 1024).value_or(1));
    const bool verbose = options.Flag("verbose");
    const std::optional<std::string> pdnPath = options.Value("pdn");
    options.CheckAllUsed();
    std::ofstream pdn;
    if (pdnPath) {
        pdn.open(*pdnPath, std::ios::binary);
        if (!pdn)
            throw TCliError("cannot write " + *pdnPath);
    }

    TGame& game = *selection.Game;
    plan.Openings = startsPath ? ReadStarts(game, *startsPath)
                               : Analysis::MakeOpenings(game, selection.Position, openingCount, plan.Seed, handicap);
    if (plan.Openings.empty())
        throw TCliError("the position has no openings to play");
    Analysis::TMatchScore score;
    Analysis::PlayMatchGames(game, plan, [&](const Analysis::TMatchGame& played, const Analysis::TGameOutcome& outcome) {
        const TBoardState& opening = plan.Openings[played.Opening];
        if (pdn.is_open()) {
            pdn << WritePdnGame(game, opening, outcome.Moves, outcome.Result, GameHeader(played.Number, played.AWhite))
                << '\n';
            if (!pdn)
                throw TCliError("cannot write " + *pdnPath);
        }
        const bool whiteWon = outcome.Result == TGameResult::WhiteWon;
        if (outcome.Result == TGameResult::Draw)
            ++score.Draws;
        else if (whiteWon == played.AWhite)
            ++score.Wins;
        else
            ++score.Losses;
        if (verbose) {
            std::printf("game %d: opening %zu, A %s: %s (%s, %d plies) %s\n", played.Number, played.Opening + 1,
                        played.AWhite ? "White" : "Black", ResultText(outcome.Result), EndText(outcome.End),
                        outcome.Plies, WriteFen(game, outcome.Final).c_str());
            std::fflush(stdout);
        }
    });
    const Analysis::TEloEstimate elo = Analysis::EstimateElo(score);
    std::printf("A: %d wins, %d draws, %d losses in %d games; score %.1f %%; Elo %+.0f (95 %%: %+.0f .. %+.0f)\n",
                score.Wins, score.Draws, score.Losses, score.Games(), 100.0 * score.Score(), elo.Difference, elo.Low,
                elo.High);
    return 0;
}

int RunWeights(TOptions& options)
{
    options.CheckAllUsed();
    std::fputs(Analysis::WriteWeights(Analysis::TWeights{}).c_str(), stdout);
    return 0;
}
