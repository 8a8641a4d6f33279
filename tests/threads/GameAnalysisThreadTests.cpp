// The analysis of a whole game on the worker: the analysis so far after each position, then the
// same result as on the calling thread; stopped midway, nothing more arrives.
#include "MainLoops.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/GameAnalysisJobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Analysis::TGameAnalysis;

struct TWatchedAnalysis {
    TMainLoop Loop;
    std::unique_ptr<TGame> Game = CreateStandardGame(0);
    std::vector<TBoardState> Positions = {Game->Position};
    std::vector<TMovePath> Moves;
    Analysis::TGameAnalysisLimits Limits;
    std::vector<size_t> Searched;
    int Finished = 0;
    bool Ok = false;
    TGameAnalysis Result;
    std::unique_ptr<TWorker> Worker;

    // The first legal move each time, for plies half-moves, each position searched to nodes.
    TWatchedAnalysis(int plies, int64_t nodes)
    {
        for (int ply = 0; ply < plies; ++ply) {
            const TMoveList list = Generate(*Game, Positions.back());
            Moves.push_back(list.Paths.front());
            Positions.push_back(list.Positions.front());
        }
        Limits.Nodes = nodes;
        Limits.TableBytes = size_t{1} << 20;
    }

    void Start()
    {
        Worker = std::make_unique<TWorker>(
            Analysis::MakeGameAnalysisJob(
                *Game, Positions, Moves, Limits, [this](const TGameAnalysis& soFar) { Searched.push_back(soFar.Searched); },
                [this](bool ok, const TGameAnalysis& analysis) {
                    ++Finished;
                    Ok = ok;
                    Result = analysis;
                }),
            Loop.Poster());
    }
};

TEST(GameAnalysisThread, ReportsEachPositionThenTheWholeAnalysis)
{
    TWatchedAnalysis t(6, 3000);
    t.Start();
    ASSERT_TRUE(t.Loop.RunUntil([&] { return t.Finished == 1; }, 60s));
    EXPECT_TRUE(t.Ok);
    EXPECT_EQ(t.Searched, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7}));
    const TGameAnalysis expected = Analysis::AnalyseGame(*t.Game, t.Positions, t.Moves, t.Limits);
    ASSERT_TRUE(t.Result.Complete());
    for (size_t i = 0; i < t.Moves.size(); ++i) {
        EXPECT_EQ(t.Result.Moves[i]->After, expected.Moves[i]->After) << i;
        EXPECT_EQ(t.Result.Moves[i]->BestMove, expected.Moves[i]->BestMove) << i;
    }
}

TEST(GameAnalysisThread, AStoppedAnalysisReportsNothingMore)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "stopped");
        // Long enough to be caught midway: a million nodes a position.
        TWatchedAnalysis t(40, 1000000);
        t.Start();
        ASSERT_TRUE(t.Loop.RunUntil([&] { return !t.Searched.empty(); }, 60s));
        if (destroyed)
            t.Worker.reset();
        else
            t.Worker->Stop();
        const size_t reported = t.Searched.size();
        t.Loop.RunPending();
        EXPECT_EQ(t.Searched.size(), reported);
        EXPECT_LT(reported, t.Positions.size());
        EXPECT_EQ(t.Finished, 0);
    }
}

}  // namespace
