// zorvin-cli tables: builds the endgame tables of a game and says how long it took, how large they
// are and how their positions stand; or how the games of a file went on from the first position
// the tables call won.
#include "Commands.h"
#include "PdnFiles.h"
#include "PdnReplay.h"
#include "Selection.h"
#include "analysis/tables/EndgameSolver.h"
#include "analysis/tables/EndgameStore.h"

#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <string>

namespace {

std::string ProbeText(const Analysis::TEndgameTables& tables, const TGame& game, const TBoardState& state)
{
    const std::optional<Analysis::TTableResult> result = tables.Probe(game, state);
    if (!result)
        return "not in the tables";
    if (result->Outcome == Analysis::TTableOutcome::Draw)
        return "draw";
    return std::string(result->Outcome == Analysis::TTableOutcome::Win ? "win" : "loss") + " for the side to move, " +
           std::to_string(result->Distance) + " king moves before the winner's next capture or man's move";
}

// Of the games that reach a position the tables call won (for the side to move, at its king-move
// counter, or lost for it), how many the side ahead then won, drew or lost, by the name of its
// player; and the same of the games that reach a won king ending (kings alone on the board).
int CountWonEndings(const std::string& path)
{
    struct TTally {
        int32_t Reached = 0;
        int32_t Won = 0;
        int32_t Drawn = 0;
    };
    // By player, then all won endings or king endings.
    std::map<std::string, std::array<TTally, 2>> tallies;
    for (const TPdnGame& pdn : LoadPdnGames(path, std::nullopt)) {
        TLoadedGame loaded;
        TPdnError error;
        if (!ReplayPdnGame(pdn, loaded, error))
            continue;
        const TGame& game = *loaded.Game;
        const auto tables = Analysis::UserEndgameStore().Tables(game);
        std::array<bool, 2> counted{};
        for (const TBoardState& position : loaded.Positions) {
            const std::optional<Analysis::TTableResult> result = tables->Probe(game, position);
            if (!result || result->Outcome == Analysis::TTableOutcome::Draw)
                continue;
            bool kingsAlone = true;
            for (int32_t s = 0; s < game.Board->SquareCount; ++s)
                kingsAlone = kingsAlone && position[s] != game.WhiteMan && position[s] != game.BlackMan;
            const bool whiteToMove = position[game.Board->SideIndex] == 0;
            const bool whiteAhead = (result->Outcome == Analysis::TTableOutcome::Win) == whiteToMove;
            for (size_t kind = 0; kind < 2; ++kind) {
                if (counted[kind] || (kind == 1 && !kingsAlone))
                    continue;
                counted[kind] = true;
                TTally& tally = tallies[whiteAhead ? loaded.Header.White : loaded.Header.Black][kind];
                ++tally.Reached;
                tally.Won += loaded.Result == (whiteAhead ? TGameResult::WhiteWon : TGameResult::BlackWon);
                tally.Drawn += loaded.Result == TGameResult::Draw || loaded.Result == TGameResult::Unknown;
            }
        }
    }
    const char* const kinds[2] = {"a won ending", "a won king ending"};
    for (const auto& [player, byKind] : tallies) {
        for (size_t kind = 0; kind < 2; ++kind) {
            const TTally& tally = byKind[kind];
            std::printf("%s ahead in %s in %d games: %d won, %d drawn, %d lost\n", player.c_str(), kinds[kind],
                        tally.Reached, tally.Won, tally.Drawn, tally.Reached - tally.Won - tally.Drawn);
        }
    }
    return 0;
}

}  // namespace

int RunTables(TOptions& options)
{
    if (const std::optional<std::string> games = options.Value("games")) {
        options.CheckAllUsed();
        return CountWonEndings(*games);
    }
    TSelection selection = LoadSelection(options);
    Analysis::TTableSize size = Analysis::TableSizeFor(*selection.Game->Board);
    if (const auto pieces = options.Integer("pieces", 1, Analysis::MaxTablePieces)) {
        size.Pieces = static_cast<int32_t>(*pieces);
        size.MenAtMost = size.Pieces;
    }
    if (const auto men = options.Integer("men", 0, Analysis::MaxTablePieces))
        size.MenAtMost = static_cast<int32_t>(*men);
    const bool probe = options.Flag("probe");
    options.CheckAllUsed();

    const auto start = std::chrono::steady_clock::now();
    Analysis::TEndgameTables tables(*selection.Game, size);
    Analysis::SolveEndgames(*selection.Game, tables);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    int64_t wins = 0, draws = 0, losses = 0;
    for (const uint8_t code : tables.Data()) {
        if (code == Analysis::TableCode::Draw)
            ++draws;
        else if (code >= Analysis::TableCode::Loss)
            ++losses;
        else if (code >= Analysis::TableCode::Win)
            ++wins;
    }
    std::printf("pieces %d (men at most %d with %d pieces), %zu slices, %zu bytes\n", size.Pieces, size.MenAtMost,
                size.Pieces, tables.Slices().size(), tables.Data().size());
    std::printf("wins %" PRId64 ", draws %" PRId64 ", losses %" PRId64 " for the side to move\n", wins, draws,
                losses);
    std::printf("built in %.0f ms\n", elapsed.count() * 1000.0);
    if (probe)
        std::printf("%s\n", ProbeText(tables, *selection.Game, selection.Position).c_str());
    return 0;
}
