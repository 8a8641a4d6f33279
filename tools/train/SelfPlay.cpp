// Training games on several threads, each game with its own random numbers and table.
#include "SelfPlay.h"

#include "Movers.h"
#include "ParallelFor.h"
#include "matches/Match.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {

// Plays both sides: random plies first, then the search, and keeps each quiet position it searched.
// It thinks on the asking thread and answers through it, as the turn loop expects.
class TTrainingPlayer final : public TPlayer {
public:
    TTrainingPlayer(TGame& game, const TSelfPlaySettings& settings, uint64_t seed)
        : Settings(settings), Random(seed), Mover(CreateMover(256, &game))
    {
        Limits.Nodes = settings.Nodes;
        Limits.Table = std::make_shared<Analysis::TTranspositionTable>(size_t{1} << 20);
        RandomPlies = static_cast<int32_t>(4 + Random() % 5);
    }

    void Ask(const TPlayerRequest& request) override
    {
        const TPlayerMove move = Choose(request.Game, request.Earlier);
        Waiting = true;
        request.ToAsker([this, answer = request.Answer, move] {
            if (std::exchange(Waiting, false))
                answer(move);
        });
    }
    void Stop() override { Waiting = false; }
    bool Thinking() const override { return Waiting; }

    std::vector<TTrainingPosition> Kept;

private:
    TSelfPlaySettings Settings;
    std::mt19937_64 Random;
    std::unique_ptr<TMover> Mover;
    Analysis::TSearchLimits Limits;
    int32_t RandomPlies = 0;
    int32_t Ply = 0;
    bool Waiting = false;

    TPlayerMove Choose(const TGame& game, const std::vector<TBoardState>& earlier)
    {
        const TBoardState& position = game.Position;
        Mover->Count = 0;
        const int32_t count = GenerateMoves(*Mover, position, false);
        const int32_t ply = Ply++;
        // Now and then a random move in the opening: a game goes where the search alone never would.
        if (ply < RandomPlies || (ply < 30 && Random() % 20 == 0)) {
            const auto chosen = static_cast<size_t>(Random() % static_cast<uint64_t>(count));
            return {.Ok = true, .Path = {}, .Position = Mover->Positions[chosen]};
        }
        Settings.Options.Earlier = earlier;
        const Analysis::TSearchReport report = Analysis::Analyse(game, position, Limits, {}, Settings.Options);
        if (!Captures(game, position, count))
            Kept.push_back({0, 0, static_cast<int16_t>(std::clamp(report.Score, -32000, 32000)), position});
        return {.Ok = !report.Line.empty(), .Path = {}, .Position = report.After};
    }

    // A capture leaves fewer pieces on the board.
    bool Captures(const TGame& game, const TBoardState& position, int32_t count) const
    {
        return count > 0 && PieceCount(*game.Board, Mover->Positions[0]) < PieceCount(*game.Board, position);
    }
};

int8_t WhiteResult(TGameResult result)
{
    return result == TGameResult::WhiteWon ? 1 : result == TGameResult::BlackWon ? -1 : 0;
}

}  // namespace

std::vector<TTrainingPosition> PlayTrainingGames(const TGame& game, const TBoardState& start, uint32_t first,
                                                 uint32_t count, const TSelfPlaySettings& settings)
{
    std::vector<std::vector<TTrainingPosition>> games(count);
    ParallelFor(count, settings.Threads, [&](size_t i) {
        // A game of its own: the rules engine writes into the game it judges.
        auto own = CreateGame(game.Board, game.Rules(), game.FreeRows, game.Orientation);
        const auto number = static_cast<uint32_t>(first + i);
        TTrainingPlayer player(*own, settings, settings.Seed * 1000003 + number);
        TPlayer* const players[2] = {&player, &player};
        const Analysis::TGameOutcome outcome = Analysis::PlayGame(*own, start, players, settings.PlyCap);
        for (TTrainingPosition& p : player.Kept) {
            p.Game = number;
            p.Result = WhiteResult(outcome.Result);
        }
        games[i] = std::move(player.Kept);
    });
    std::vector<TTrainingPosition> all;
    for (auto& positions : games)
        all.insert(all.end(), positions.begin(), positions.end());
    return all;
}
