// Matches: the Elo arithmetic, how a game is judged over, openings, and node-limited games that
// repeat exactly.
#include "Movers.h"
#include "Results.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "matches/Elo.h"
#include "matches/Match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Analysis;

TEST(Match, EloAndItsIntervalFollowTheScore)
{
    const struct {
        TMatchScore Score;
        double Elo, Low, High;
    } cases[] = {
        {{10, 0, 10}, 0, -163.32, 163.32},
        {{3, 4, 1}, 88.74, -73.46, 307.09},
        {{6, 2, 0}, 338.04, 168.37, MaxElo},
        {{0, 0, 4}, -MaxElo, -MaxElo, -MaxElo},
        {{0, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Score.Wins) + "/" + std::to_string(c.Score.Draws) + "/" +
                     std::to_string(c.Score.Losses));
        const TEloEstimate elo = EstimateElo(c.Score);
        EXPECT_NEAR(elo.Difference, c.Elo, 0.01);
        EXPECT_NEAR(elo.Low, c.Low, 0.01);
        EXPECT_NEAR(elo.High, c.High, 0.01);
    }
    EXPECT_DOUBLE_EQ((TMatchScore{3, 4, 1}.Score()), 0.625);
    // All drawn: printed as +0 .. +0, never with a minus.
    const TEloEstimate even = EstimateElo({0, 5, 0});
    EXPECT_FALSE(std::signbit(even.Difference) || std::signbit(even.Low) || std::signbit(even.High));
}

// Plays its positions in turn, whatever it is shown: games whose course the test chooses.
class TScriptedPlayer final : public TPlayer {
public:
    explicit TScriptedPlayer(std::vector<TBoardState> script) : Script(std::move(script)) {}
    void Ask(const TPlayerRequest& request) override
    {
        request.ToAsker([answer = request.Answer, position = Script[Next++ % Script.size()]] {
            answer({.Ok = true, .Path = {}, .Position = position});
        });
    }
    void Stop() override {}
    bool Thinking() const override { return false; }

private:
    std::vector<TBoardState> Script;
    size_t Next = 0;
};

TEST(Match, GamesEndByTheRulesRepetitionOrThePlyCap)
{
    auto game = MakeGame();
    const int32_t counter = game->Board->CounterIndex;
    const auto at = [&](const char* fen, int32_t kingMoves) {
        TBoardState position = FenPosition(*game, fen);
        position[counter] = static_cast<int8_t>(kingMoves);
        return position;
    };
    // The kings step back and forth: the start comes again after four plies and a third time after eight.
    TScriptedPlayer white({at("B:WKb2:BKh8", 1), at("B:WKa1:BKg7", 3), at("B:WKb2:BKh8", 5), at("B:WKa1:BKg7", 7)});
    TScriptedPlayer black({at("W:WKb2:BKg7", 2), at("W:WKa1:BKh8", 4), at("W:WKb2:BKg7", 6), at("W:WKa1:BKh8", 8)});
    TPlayer* const players[2] = {&white, &black};
    const TBoardState start = at("W:WKa1:BKh8", 0);

    const TGameOutcome repeated = PlayGame(*game, start, players, 100);
    EXPECT_EQ(repeated.Result, TGameResult::Draw);
    EXPECT_EQ(repeated.End, TGameEnd::Repetition);
    EXPECT_EQ(repeated.Plies, 8);
    EXPECT_EQ(repeated.Final, at("W:WKa1:BKh8", 8));

    const TGameOutcome capped = PlayGame(*game, start, players, 3);
    EXPECT_EQ(capped.End, TGameEnd::PlyCap);
    EXPECT_EQ(capped.Plies, 3);

    // The rules engine's king-move draw comes first.
    const int32_t limit = KingMoveLimit(*game->Board);
    TScriptedPlayer lastKingMove({at("B:WKb2:BKh8", limit)});
    TPlayer* const last[2] = {&lastKingMove, &black};
    const TGameOutcome drawn = PlayGame(*game, at("W:WKa1:BKh8", limit - 1), last, 100);
    EXPECT_EQ(drawn.Result, TGameResult::Draw);
    EXPECT_EQ(drawn.End, TGameEnd::KingMoves);
    EXPECT_EQ(drawn.Plies, 1);

    // White cannot move: lost, or won under giveaway.
    for (const char* rules : {"101111110", "101111100"}) {
        auto stuckGame = MakeGame(RulesFromBits(rules));
        const TGameOutcome stuck = PlayGame(*stuckGame, FenPosition(*stuckGame, "W:Wh2:Bg3,f4"), players, 100);
        EXPECT_EQ(stuck.Result, stuckGame->TakeAllWin ? TGameResult::BlackWon : TGameResult::WhiteWon);
        EXPECT_EQ(stuck.End, TGameEnd::NoMove);
        EXPECT_EQ(stuck.Plies, 0);
    }
}

TEST(Match, OpeningsAreDistinctGoingOnAndFollowTheSeed)
{
    auto game = CreateStandardGame(0);
    const TBoardState start = game->Position;
    const std::vector<TBoardState> openings = MakeOpenings(*game, start, 20, 7);
    ASSERT_EQ(openings.size(), 20u);
    for (size_t i = 0; i < openings.size(); ++i) {
        EXPECT_NE(openings[i], start);
        EXPECT_EQ(GameResult(*game, openings[i]), TGameResult::Unknown);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(openings[i], openings[j]);
    }
    EXPECT_EQ(MakeOpenings(*game, start, 20, 7), openings);
    EXPECT_NE(MakeOpenings(*game, start, 20, 8), openings);

    // Seed 21 once gave these two, where a side wins a man at once; they are passed over now.
    const std::vector<TBoardState> balanced = MakeOpenings(*game, start, 30, 21);
    EXPECT_EQ(balanced.size(), 30u);
    for (const char* lost : {"B:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,g3,b4,d4:Be5,b6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8",
                             "B:Wa1,c1,e1,g1,b2,d2,f2,h2,c3,e3,b4,f4:Bg5,b6,d6,h6,a7,c7,e7,g7,b8,d8,f8,h8"})
        EXPECT_EQ(std::find(balanced.begin(), balanced.end(), FenPosition(*game, lost)), balanced.end()) << lost;

    // On 6x6 with short kings a few random plies often lose by force, further ahead than six plies:
    // seed 21 once gave these among its first 30, won in 32, 33 and 27 plies.
    auto small = MakeGame(RulesFromBits("101101110"), 6, 6);
    const std::vector<TBoardState> smallOpenings = MakeOpenings(*small, small->Position, 30, 21);
    EXPECT_EQ(smallOpenings.size(), 30u);
    for (const char* lost : {"W:Wa1,c1,e1,d2,a3,e3:Bf4,a5,c5,e5,b6,d6", "B:Wa1,e1,b2,d2,f2,c3:Bf4,a5,c5,b6,d6,f6",
                             "W:Wa1,c1,e1,b2,d2:Bb4,a5,e5,b6,f6"}) {
        const TBoardState position = FenPosition(*small, lost);
        EXPECT_EQ(std::find(smallOpenings.begin(), smallOpenings.end(), position), smallOpenings.end()) << lost;
    }
}

// Handicap openings take a man off White and Black by turns (a capture of the random plies may be
// pending), and the side given it stays ahead.
TEST(Match, HandicapOpeningsGiveEachSideTheManByTurns)
{
    for (const int32_t gameNumber : {0, 2}) {
        auto game = CreateStandardGame(gameNumber);
        const std::vector<TBoardState> openings = MakeOpenings(*game, game->Position, 8, 5, true);
        ASSERT_EQ(openings.size(), 8u);
        for (size_t i = 0; i < openings.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(gameNumber) + " opening " + std::to_string(i));
            TSearchLimits limits;
            limits.Depth = 6;
            const int32_t score = Analyse(*game, openings[i], limits).Score;
            const bool whiteToMove = openings[i][game->Board->SideIndex] == 0;
            EXPECT_GT((whiteToMove == (i % 2 == 1)) ? score : -score, 50);
        }
        EXPECT_EQ(MakeOpenings(*game, game->Position, 8, 5, true), openings);
    }
}

// A node-limited game against the seeded computer player ends the same way every time.
TEST(Match, ANodeLimitedGameRepeatsExactly)
{
    auto game = CreateStandardGame(0);
    TPlayerSettings master;
    master.Limits.Nodes = 3000;
    master.Limits.TableBytes = size_t{1} << 20;
    TPlayerSettings computer;
    computer.Level = 2;
    const TBoardState opening = MakeOpenings(*game, game->Position, 1, 1)[0];
    std::vector<TGameOutcome> outcomes;
    for (int run = 0; run < 2; ++run) {
        const auto a = CreateMatchPlayer(master, *game, 5);
        const auto b = CreateMatchPlayer(computer, *game, 5);
        TPlayer* const players[2] = {b.get(), a.get()};
        outcomes.push_back(PlayGame(*game, opening, players, 200));
    }
    EXPECT_EQ(outcomes[0].Result, outcomes[1].Result);
    EXPECT_EQ(outcomes[0].End, outcomes[1].End);
    EXPECT_EQ(outcomes[0].Plies, outcomes[1].Plies);
    EXPECT_GT(outcomes[0].Plies, 10);
    // Every move played is named, and the named moves lead to where the game ended.
    ASSERT_EQ(outcomes[0].Moves.size(), static_cast<size_t>(outcomes[0].Plies));
    TBoardState position = opening;
    auto mover = CreateMover(64, game.get());
    for (const TMovePath& path : outcomes[0].Moves) {
        mover->Count = 0;
        const int32_t count = GenerateMoves(*mover, position, true);
        const auto named = std::find(mover->Paths.begin(), mover->Paths.begin() + count, path);
        ASSERT_NE(named, mover->Paths.begin() + count) << MoveText(*game->Board, path).Str();
        position = mover->Positions[static_cast<size_t>(named - mover->Paths.begin())];
    }
    EXPECT_EQ(position, outcomes[0].Final);
}

}  // namespace
