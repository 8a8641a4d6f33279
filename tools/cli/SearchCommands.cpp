// zorvin-cli search and selfplay: the computer player's choice in one position, and whole games
// between two strengths.
#include "Brains.h"
#include "CliTexts.h"
#include "ComputerPlayers.h"
#include "Commands.h"
#include "Fen.h"
#include "MainLoops.h"
#include "PdnWriter.h"
#include "Random.h"
#include "Results.h"
#include "Selection.h"
#include "TurnLoops.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <vector>
#include <limits>
#include <string>

namespace {

int32_t RequiredLevel(TOptions& options, const char* command, const std::string& name)
{
    const auto level = options.Integer(name, 1, 5);
    if (!level)
        throw TCliError(std::string(command) + " needs --" + name + " L (1..5)");
    return static_cast<int32_t>(*level);
}

void SeedFromOptions(TOptions& options)
{
    if (const auto seed = options.Integer("seed", 0, std::numeric_limits<int64_t>::max()))
        SeedRandom(static_cast<uint64_t>(*seed));
    else
        SeedRandomFromClock();
}

// A game cut off by the move limit is unfinished, as its PDN says.
const char* ResultMessage(TGameResult result)
{
    switch (result) {
    case TGameResult::WhiteWon: return CliTexts::WhiteWon;
    case TGameResult::BlackWon: return CliTexts::BlackWon;
    case TGameResult::Draw: return CliTexts::Draw;
    case TGameResult::Unknown: break;
    }
    return "*";
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y.%m.%d", &local);
    return date;
}

void SavePdn(const std::string& path, const TGame& game, const TBoardState& start,
             const std::vector<TMovePath>& moves, TGameResult result, const int32_t levels[2])
{
    TPdnHeader header;
    header.Event = "zorvin-cli selfplay";
    header.Date = Today();
    header.White = CliTexts::FormatText(CliTexts::ComputerPlayer, {std::to_string(levels[0])});
    header.Black = CliTexts::FormatText(CliTexts::ComputerPlayer, {std::to_string(levels[1])});
    std::ofstream file(path, std::ios::binary);
    file << WritePdnGame(game, start, moves, result, header);
    file.close();
    if (!file)
        throw TCliError("cannot write " + path);
}

}  // namespace

int RunSearch(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    const int32_t level = RequiredLevel(options, "search", "level");
    SeedFromOptions(options);
    options.CheckAllUsed();

    selection.Game->Position = selection.Position;
    auto brain = CreateBrain(selection.Game.get());
    brain->Level = level;
    TMovePath path;
    const auto start = std::chrono::steady_clock::now();
    ChooseMove(*brain, path);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const TMoveText text = MoveText(*selection.Game->Board, path);

    std::printf("move %s\n", text.Length > 0 ? text.Str().c_str() : "(none)");
    std::printf("fen %s\n", WriteFen(*selection.Game, selection.Game->Position).c_str());
    std::printf("nodes %" PRId64 "\n", brain->Nodes);
    std::printf("time %.1f ms\n", elapsed.count());
    return 0;
}

int RunSelfPlay(TOptions& options)
{
    TSelection selection = LoadSelection(options);
    const int32_t levels[2] = {RequiredLevel(options, "selfplay", "white"),
                               RequiredLevel(options, "selfplay", "black")};
    const int64_t maxMoves = options.Integer("max-moves", 1, 1000000).value_or(1000);
    const std::optional<std::string> pdnPath = options.Value("pdn");
    SeedFromOptions(options);
    options.CheckAllUsed();

    TGame& game = *selection.Game;
    game.Position = selection.Position;
    // One brain for both sides, as in the window: one sequence of noise from the seed.
    auto brain = CreateBrain(&game);
    TLevelPlayer white(*brain, levels[0]);
    TLevelPlayer black(*brain, levels[1]);
    TMainLoop loop;
    TTurnLoop turns(game, loop.Poster(), {.PlyCap = static_cast<int32_t>(maxMoves)});
    turns.SetPlayers(&white, &black);

    const TBoardState start = game.Position;
    std::vector<TMovePath> played;
    turns.Moved = [&](const TPlayerMove& move) {
        const int32_t halfMove = turns.Plies() - 1;
        const bool whiteMoved = turns.SideToMove() == 1;
        const TMoveText text = MoveText(*game.Board, move.Path);
        std::printf("%d%s %s\n", halfMove / 2 + 1, whiteMoved ? "." : "...", text.Str().c_str());
        played.push_back(move.Path);
    };
    const std::optional<TVerdict> verdict = PlayOut(turns, loop);
    if (!verdict)
        throw TCliError("the computer player failed to choose a move");
    // A game cut off by the move limit stays Unknown and is written as unfinished.
    const TGameResult result = verdict->End == TGameEnd::PlyCap ? TGameResult::Unknown : verdict->Result;
    std::printf("%s\n", ResultMessage(result));
    if (pdnPath)
        SavePdn(*pdnPath, game, start, played, result, levels);
    return 0;
}
