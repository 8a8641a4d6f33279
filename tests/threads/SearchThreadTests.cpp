#include "StandardGames.h"
#include "MainLoops.h"
#include "TestSupport.h"
#include "analysis/SearchJobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Analysis::TSearchLimits;
using Analysis::TSearchReport;

// One search on its worker with what it has reported on the test's main loop.
struct TWatchedSearch {
    TMainLoop Loop;
    std::unique_ptr<TGame> Game;
    std::vector<int32_t> Depths;
    TSearchReport LastDepth;
    int Finished = 0;
    bool Ok = false;
    TSearchReport Result;
    std::unique_ptr<TWorker> Search;

    TWatchedSearch(int standardGame, const TSearchLimits& limits) : Game(CreateStandardGame(standardGame))
    {
        Search = std::make_unique<TWorker>(Analysis::MakeSearchJob(
                                               *Game, Game->Position, limits,
                                               [this](const TSearchReport& report) {
                                                   Depths.push_back(report.Depth);
                                                   LastDepth = report;
                                               },
                                               [this](bool ok, const TSearchReport& report) {
                                                   ++Finished;
                                                   Ok = ok;
                                                   Result = report;
                                               }),
                                           Loop.Poster());
    }
};

TEST(SearchThread, ReportsEveryDepthThenTheSearchsResult)
{
    const TSearchLimits limits{.Depth = 5, .TableBytes = size_t{4} << 20};
    TWatchedSearch t(0, limits);
    ASSERT_TRUE(t.Loop.RunUntil([&] { return t.Finished == 1; }, 60s));

    EXPECT_TRUE(t.Ok);
    EXPECT_EQ(t.Depths, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    const TSearchReport expected = Analysis::Analyse(*t.Game, t.Game->Position, limits);
    EXPECT_EQ(t.Result.Line, expected.Line);
    EXPECT_EQ(t.Result.Score, expected.Score);
    EXPECT_EQ(t.Result.After, expected.After);
}

// On several threads sharing its table, a search still reports each depth in turn and ends with
// the last one's move.
TEST(SearchThread, OnSeveralThreadsReportsEveryDepthThenItsResult)
{
    TWatchedSearch t(0, TSearchLimits{.Depth = 9, .TableBytes = size_t{4} << 20, .Threads = 4});
    ASSERT_TRUE(t.Loop.RunUntil([&] { return t.Finished == 1; }, 60s));

    EXPECT_TRUE(t.Ok);
    EXPECT_EQ(t.Depths, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_FALSE(t.Result.Line.empty());
    EXPECT_EQ(t.Result.Line, t.LastDepth.Line);
    const std::vector<TMovePath> moves = Generate(*t.Game, t.Game->Position).Paths;
    EXPECT_NE(std::find(moves.begin(), moves.end(), t.Result.Line[0]), moves.end());
}

// The master keeps its table from turn to turn: a search stopped midway and the next one, on
// another worker, use the same table.
TEST(SearchThread, SearchesOneAfterAnotherShareAKeptTable)
{
    const auto table = std::make_shared<Analysis::TTranspositionTable>(size_t{1} << 20);
    {
        TWatchedSearch stopped(0, TSearchLimits{.TableBytes = size_t{1} << 20, .Table = table});
        ASSERT_TRUE(stopped.Loop.RunUntil([&] { return stopped.Depths.size() >= 3; }, 60s));
        stopped.Search->Stop();
    }
    TWatchedSearch next(0, TSearchLimits{.Depth = 6, .TableBytes = size_t{1} << 20, .Table = table});
    ASSERT_TRUE(next.Loop.RunUntil([&] { return next.Finished == 1; }, 60s));
    EXPECT_TRUE(next.Ok);
    EXPECT_EQ(next.Result.Depth, 6);
}

// Hurried, a search without limits ends and reports the last depth it finished.
TEST(SearchThread, AHurriedSearchReportsItsBestMoveSoFar)
{
    TWatchedSearch t(0, TSearchLimits{.TableBytes = size_t{1} << 20});
    ASSERT_TRUE(t.Loop.RunUntil([&] { return t.Depths.size() >= 3; }, 60s));
    t.Search->Hurry();
    ASSERT_TRUE(t.Loop.RunUntil([&] { return t.Finished == 1; }, 60s));

    EXPECT_TRUE(t.Ok);
    ASSERT_FALSE(t.Result.Line.empty());
    EXPECT_EQ(t.Result.Depth, t.LastDepth.Depth);
    EXPECT_EQ(t.Result.Line, t.LastDepth.Line);
    EXPECT_EQ(t.Result.After, t.LastDepth.After);
}

TEST(SearchThread, AStoppedSearchEndsAndReportsNothingMore)
{
    struct TCase {
        const char* When;
        int32_t AfterDepth;  // stop once this many depths were reported; 0 at once
        bool Destroyed;      // by destroying the worker rather than Stop
        int32_t Threads;
    };
    const TCase cases[] = {
        {"at once", 0, false, 1},
        {"deep in the search", 4, false, 1},
        {"by its end", 0, true, 1},
        {"deep, by its end", 4, true, 1},
        {"at once, on four threads", 0, false, 4},
        {"deep, on three threads, by its end", 4, true, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.When);
        // International draughts without a limit would search for far longer than any test.
        TWatchedSearch t(2, TSearchLimits{.TableBytes = size_t{4} << 20, .Threads = c.Threads});
        if (c.AfterDepth > 0) {
            ASSERT_TRUE(t.Loop.RunUntil(
                [&] { return static_cast<int32_t>(t.Depths.size()) >= c.AfterDepth; }, 60s));
        }
        const size_t reported = t.Depths.size();
        if (c.Destroyed)
            t.Search.reset();
        else
            t.Search->Stop();
        t.Loop.RunPending();
        EXPECT_EQ(t.Depths.size(), reported);
        EXPECT_EQ(t.Finished, 0);
    }
}

}  // namespace
