// A match's games played several at a time: the same games as one at a time, reported in order,
// and a failure raised once the games under way have ended.
#include "StandardGames.h"
#include "matches/MatchGames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace Analysis;

struct TReported {
    TMatchGame Game;
    TGameOutcome Outcome;
};

// A node-limited master against the computer player (whose noise follows each game's seed), with
// a small table, over a few short games.
TMatchPlan SmallPlan(const TGame& game, int32_t concurrency)
{
    TMatchPlan plan;
    plan.A.Limits.Nodes = 1500;
    plan.A.Limits.TableBytes = size_t{1} << 16;
    plan.B.Level = 2;
    TGame copy = game;
    plan.Openings = MakeOpenings(copy, game.Position, 3, 4);
    plan.PlyCap = 60;
    plan.Seed = 9;
    plan.Concurrency = concurrency;
    return plan;
}

std::vector<TReported> Play(const TGame& game, int32_t concurrency)
{
    std::vector<TReported> reported;
    PlayMatchGames(game, SmallPlan(game, concurrency),
                   [&](const TMatchGame& played, const TGameOutcome& outcome) { reported.push_back({played, outcome}); });
    return reported;
}

TEST(MatchGames, SeveralAtOnceAreTheGamesOfOneAtATimeInOrder)
{
    const auto game = CreateStandardGame(0);
    const std::vector<TReported> alone = Play(*game, 1);
    const std::vector<TReported> together = Play(*game, 3);
    ASSERT_EQ(alone.size(), 6u);
    ASSERT_EQ(together.size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(together[i].Game.Number, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(together[i].Game.Opening, i / 2);
        EXPECT_EQ(together[i].Game.AWhite, i % 2 == 0);
        EXPECT_EQ(together[i].Outcome.Result, alone[i].Outcome.Result);
        EXPECT_EQ(together[i].Outcome.End, alone[i].Outcome.End);
        EXPECT_EQ(together[i].Outcome.Moves, alone[i].Outcome.Moves);
        EXPECT_EQ(together[i].Outcome.Final, alone[i].Outcome.Final);
    }
    // The games differ among themselves: equal lists are not those of one game repeated.
    EXPECT_NE(alone[0].Outcome.Moves, alone[2].Outcome.Moves);
}

TEST(MatchGames, AReportThatFailsEndsTheMatch)
{
    const auto game = CreateStandardGame(0);
    int reports = 0;
    EXPECT_THROW(PlayMatchGames(*game, SmallPlan(*game, 2),
                                [&](const TMatchGame&, const TGameOutcome&) {
                                    ++reports;
                                    throw std::runtime_error("disk full");
                                }),
                 std::runtime_error);
    EXPECT_EQ(reports, 1);
}

}  // namespace
