// Games between two players from short openings, judged by the rules engine.
#include "Match.h"

#include "ComputerPlayers.h"
#include "MainLoops.h"
#include "Movers.h"
#include "Results.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>

namespace Analysis {

namespace {

// Whether neither side wins material by force: a search of material alone finds less than a man
// either way. An opening that loses a man measures the opening, not the players. A node limit
// rather than a depth looks further on small boards, where a few random plies often lose by force.
bool IsBalanced(const TGame& game, const TBoardState& position)
{
    TSearchLimits limits;
    limits.Nodes = 100'000;
    limits.TableBytes = size_t{1} << 20;
    // Fixed worths, so that the openings stay the same however the weights are tuned.
    constexpr int32_t man = 100;
    TSearchOptions materialOnly;
    materialOnly.Weights = {.Man = man, .FlyingKing = 3 * man, .ShortKing = 2 * man, .GiveawayMan = 0,
                            .GiveawayKing = 0, .Advance = 0, .BackRank = 0, .Centre = 0, .Mobility = 0,
                            .GiveawayMobility = 0, .Runaway = 0, .KingsAgainstMen = 0, .MainRoad = 0,
                            .Simplify = 0, .Confinement = 0};
    materialOnly.Classic = true;
    return std::abs(Analyse(game, position, limits, {}, materialOnly).Score) < man;
}

}  // namespace

std::unique_ptr<TPlayer> CreateMatchPlayer(const TPlayerSettings& settings, TGame& game, uint64_t seed)
{
    if (settings.Level > 0)
        return std::make_unique<TLevelPlayer>(settings.Level, game, seed);
    return std::make_unique<TMasterPlayer>(settings.Limits, settings.Options);
}

TGameOutcome PlayGame(TGame& game, const TBoardState& start, TPlayer* const players[2], int32_t plyCap)
{
    game.Position = start;
    TMainLoop loop;
    TTurnLoop turns(game, loop.Poster(), {.Repetitions = true, .PlyCap = plyCap});
    turns.SetPlayers(players[0], players[1]);
    TGameOutcome outcome;
    turns.Moved = [&](const TPlayerMove& move) { outcome.Moves.push_back(move.Path); };
    const std::optional<TVerdict> verdict = PlayOut(turns, loop);
    if (!verdict)
        throw std::runtime_error("a player failed to choose a move");
    outcome.Result = verdict->Result;
    outcome.End = verdict->End;
    outcome.Plies = turns.Plies();
    outcome.Final = game.Position;
    return outcome;
}

std::vector<TBoardState> MakeOpenings(TGame& game, const TBoardState& start, int32_t count, uint64_t seed)
{
    std::mt19937_64 random(seed);
    auto mover = CreateMover(256, &game);
    std::vector<TBoardState> openings;
    for (int32_t attempt = 0; attempt < count * 100 && static_cast<int32_t>(openings.size()) < count; ++attempt) {
        TBoardState position = start;
        const auto plies = static_cast<int32_t>(2 + random() % 3);
        bool playing = true;
        for (int32_t ply = 0; ply < plies && playing; ++ply) {
            mover->Count = 0;
            const int32_t moves = GenerateMoves(*mover, position, false);
            playing = moves > 0;
            if (playing)
                position = mover->Positions[static_cast<size_t>(random() % static_cast<uint64_t>(moves))];
        }
        if (playing && GameResult(game, position) == TGameResult::Unknown &&
            std::find(openings.begin(), openings.end(), position) == openings.end() && IsBalanced(game, position))
            openings.push_back(position);
    }
    return openings;
}

}  // namespace Analysis
