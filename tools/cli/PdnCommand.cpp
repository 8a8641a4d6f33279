// zorvin-cli pdn: replays the games of a PDN file through the rules engine.
#include "CliTexts.h"
#include "Commands.h"
#include "Fen.h"
#include "PdnFiles.h"
#include "PdnReplay.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// "game K: error at move M "TEXT": reason", or without the move when the game fails before it.
void PrintError(size_t index, const TPdnError& error)
{
    if (error.MoveNumber == 0)
        std::printf("game %zu: error: %s\n", index, CliTexts::PdnReasonText(error).c_str());
    else
        std::printf("game %zu: error at move %d \"%s\": %s\n", index, error.MoveNumber, error.MoveText.c_str(),
                    CliTexts::PdnReasonText(error).c_str());
}

// "game K: note: text" for each part of the file the game was read without.
void PrintNotices(size_t index, const TLoadedGame& loaded)
{
    for (const TMessage& notice : loaded.Notices)
        std::printf("game %zu: note: %s\n", index, CliTexts::MessageText(notice).c_str());
}

// The result as the file writes it, then who won in the board's colours (White moves first), as
// the window announces it: "1-0 (Black wins)" for an English game won by its White tag.
std::string ResultText(const TLoadedGame& loaded)
{
    switch (loaded.Result) {
    case TGameResult::WhiteWon: return loaded.ResultText + " (White wins)";
    case TGameResult::BlackWon: return loaded.ResultText + " (Black wins)";
    case TGameResult::Draw: return loaded.ResultText + " (draw)";
    case TGameResult::Unknown: break;
    }
    return loaded.ResultText;
}

// Every move of one game with the position after it.
int PrintGame(const TPdnGame& pdn, size_t index)
{
    TLoadedGame loaded;
    TPdnError error;
    const bool replayed = ReplayPdnGame(pdn, loaded, error);
    PrintNotices(index, loaded);
    if (loaded.Game) {
        const bool blackStarts = loaded.Start[loaded.Game->Board->SideIndex] != 0;
        std::printf("start %s\n", WriteFen(*loaded.Game, loaded.Start).c_str());
        for (size_t ply = 0; ply < loaded.Texts.size(); ++ply) {
            const bool blackMoved = (ply % 2 == 1) != blackStarts;
            std::printf("%d%s %s %s\n", PdnMoveNumber(blackStarts, ply), blackMoved ? "..." : ".",
                        loaded.Texts[ply].Str().c_str(), WriteFen(*loaded.Game, loaded.Positions[ply]).c_str());
        }
    }
    if (!replayed) {
        PrintError(index, error);
        return 1;
    }
    std::printf("result %s\n", ResultText(loaded).c_str());
    return 0;
}

}  // namespace

int RunPdn(TOptions& options)
{
    const std::optional<int64_t> index = options.Integer("index", 1, 1000000000);
    const std::optional<std::string> path = options.Argument();
    if (!path)
        throw TCliError("pdn needs a FILE");
    options.CheckAllUsed();

    const std::vector<TPdnGame> games = LoadPdnGames(*path, index);
    if (index)
        return PrintGame(games[static_cast<size_t>(*index - 1)], static_cast<size_t>(*index));
    size_t failed = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        TLoadedGame loaded;
        TPdnError replayError;
        const bool replayed = ReplayPdnGame(games[i], loaded, replayError);
        PrintNotices(i + 1, loaded);
        if (replayed) {
            std::printf("game %zu: %zu moves, result %s\n", i + 1, loaded.Texts.size(), ResultText(loaded).c_str());
        } else {
            PrintError(i + 1, replayError);
            ++failed;
        }
    }
    std::printf("%zu games, %zu failed\n", games.size(), failed);
    return failed == 0 ? 0 : 1;
}
