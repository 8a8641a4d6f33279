// Games between two players from short openings, judged by the rules engine.
#include "Match.h"

#include "Brains.h"
#include "Movers.h"
#include "Results.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace Analysis {

namespace {

class TSearchPlayer final : public TMatchPlayer {
public:
    TSearchPlayer(const TPlayerSettings& settings, const TGame& game) : Settings(settings), Game(game)
    {
        Settings.Limits.Table = std::make_shared<TTranspositionTable>(Settings.Limits.TableBytes);
    }

    TBoardState Move(const TBoardState& position, const std::vector<TBoardState>& earlier) override
    {
        Settings.Options.Earlier = earlier;
        return Analyse(Game, position, Settings.Limits, {}, Settings.Options).After;
    }

private:
    TPlayerSettings Settings;
    const TGame& Game;
};

class TLevelPlayer final : public TMatchPlayer {
public:
    TLevelPlayer(int32_t level, TGame& game, uint64_t seed) : Game(game), Brain(CreateBrain(&game))
    {
        Brain->Level = level;
        Brain->Random.Restart(seed);
    }

    TBoardState Move(const TBoardState& position, const std::vector<TBoardState>&) override
    {
        Game.Position = position;
        TMovePath path;
        ChooseMove(*Brain, path);
        return Game.Position;
    }

private:
    TGame& Game;
    std::unique_ptr<TBrain> Brain;
};

// The position without its king-move counter: what a repetition compares.
TBoardState Placement(const TGame& game, TBoardState position)
{
    position[game.Board->CounterIndex] = 0;
    return position;
}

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
    return std::abs(Analyse(game, position, limits, {}, materialOnly).Score) < man;
}

// The move that leads from position to next.
TMovePath PlayedMove(TMover& mover, const TBoardState& position, const TBoardState& next)
{
    const int32_t counter = mover.Game->Board->CounterIndex;
    mover.Count = 0;
    const int32_t count = GenerateMoves(mover, position, true);
    for (int32_t i = 0; i < count; ++i) {
        const TBoardState& result = mover.Positions[static_cast<size_t>(i)];
        if (std::equal(result.Bytes.begin(), result.Bytes.begin() + counter + 1, next.Bytes.begin()))
            return mover.Paths[static_cast<size_t>(i)];
    }
    return {};
}

}  // namespace

std::unique_ptr<TMatchPlayer> CreateMatchPlayer(const TPlayerSettings& settings, TGame& game, uint64_t seed)
{
    if (settings.Level > 0)
        return std::make_unique<TLevelPlayer>(settings.Level, game, seed);
    return std::make_unique<TSearchPlayer>(settings, game);
}

TGameOutcome PlayGame(TGame& game, const TBoardState& start, TMatchPlayer* const players[2], int32_t plyCap)
{
    const TBoard& board = *game.Board;
    TGameOutcome outcome;
    std::vector<TBoardState> earlier;
    TBoardState position = start;
    auto mover = CreateMover(256, &game);
    for (;; ++outcome.Plies) {
        outcome.Final = position;
        outcome.Result = GameResult(game, position);
        if (outcome.Result != TGameResult::Unknown) {
            outcome.End = position[board.CounterIndex] >= KingMoveLimit(board) ? TGameEnd::KingMoves : TGameEnd::NoMove;
            return outcome;
        }
        const TBoardState placement = Placement(game, position);
        const auto returns = std::count_if(earlier.begin(), earlier.end(),
                                           [&](const TBoardState& e) { return Placement(game, e) == placement; });
        if (returns >= 2 || outcome.Plies >= plyCap) {
            outcome.Result = TGameResult::Draw;
            outcome.End = returns >= 2 ? TGameEnd::Repetition : TGameEnd::PlyCap;
            return outcome;
        }
        TMatchPlayer* player = players[position[board.SideIndex] == 0 ? 0 : 1];
        const TBoardState next = player->Move(position, earlier);
        outcome.Moves.push_back(PlayedMove(*mover, position, next));
        earlier.push_back(position);
        position = next;
    }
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
