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

// Fixed worths, so that the openings stay the same however the weights are tuned.
constexpr int32_t MaterialMan = 100;

// What a search of material alone finds for White. A node limit rather than a depth looks further
// on small boards, where a few random plies often lose by force.
int32_t MaterialForWhite(const TGame& game, const TBoardState& position)
{
    TSearchLimits limits;
    limits.Nodes = 100'000;
    limits.TableBytes = size_t{1} << 20;
    constexpr int32_t man = MaterialMan;
    TSearchOptions materialOnly;
    materialOnly.Weights = {.Man = man, .FlyingKing = 3 * man, .ShortKing = 2 * man, .GiveawayMan = 0,
                            .GiveawayKing = 0, .Advance = 0, .BackRank = 0, .Centre = 0, .Mobility = 0,
                            .GiveawayMobility = 0, .Runaway = 0, .KingsAgainstMen = 0, .MainRoad = 0,
                            .Simplify = 0, .Confinement = 0};
    materialOnly.Classic = true;
    const int32_t score = Analyse(game, position, limits, {}, materialOnly).Score;
    return position[game.Board->SideIndex] == 0 ? score : -score;
}

// An opening is fair when neither side wins a man by force: one that loses a man measures the
// opening, not the players. A handicap opening leaves the side given the man about a man ahead,
// neither losing it back nor winning more.
bool IsFair(const TGame& game, const TBoardState& position, int32_t fewer)
{
    const int32_t white = MaterialForWhite(game, position);
    if (fewer < 0)
        return std::abs(white) < MaterialMan;
    const int32_t ahead = fewer == 0 ? -white : white;
    return ahead >= MaterialMan / 2 && ahead < MaterialMan * 3 / 2;
}

// Takes one of side's men off at random; false when it has none.
bool TakeManOff(const TGame& game, TBoardState& position, int32_t side, std::mt19937_64& random)
{
    const int8_t man = PieceCode(game, side == 0, false);
    std::vector<int32_t> squares;
    for (int32_t s = 0; s < game.Board->SquareCount; ++s)
        if (position[s] == man)
            squares.push_back(s);
    if (squares.empty())
        return false;
    position[squares[static_cast<size_t>(random() % squares.size())]] = 0;
    return true;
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

std::vector<TBoardState> MakeOpenings(TGame& game, const TBoardState& start, int32_t count, uint64_t seed,
                                      bool handicap)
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
        // White gives the man in the even openings, Black in the odd ones.
        const int32_t fewer = handicap ? static_cast<int32_t>(openings.size() % 2) : -1;
        if (playing && handicap)
            playing = TakeManOff(game, position, fewer, random);
        if (playing && GameResult(game, position) == TGameResult::Unknown &&
            std::find(openings.begin(), openings.end(), position) == openings.end() &&
            IsFair(game, position, fewer))
            openings.push_back(position);
    }
    return openings;
}

}  // namespace Analysis
