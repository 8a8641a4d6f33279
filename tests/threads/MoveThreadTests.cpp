#include "StandardGames.h"
#include "TestTurnLoop.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

// When a search of the loop's brain reaches the node, it tells the loop (reached becomes true
// there) and waits until the stop has been asked for, so the stop lands exactly at that node.
// Set before the turn starts; the hook fires once.
void StopAtNode(TTestTurnLoop& t, int64_t node, bool& reached)
{
    t.Brain->HookAtNode = node;
    t.Brain->Hook = [&t, &reached] {
        t.Loop.Poster()([&reached] { reached = true; });
        while (!t.Brain->StopRequested)
            std::this_thread::yield();
    };
}

TEST(MoveThread, StopAtAnyMomentLeavesTheGameAndAppliesNothing)
{
    struct TCase {
        const char* When;
        int Game;
        int32_t Level;
        int64_t AtNode;  // 0: as soon as the turn has started
        bool AfterHandBackPosted;
    };
    const TCase cases[] = {
        {"at once", 2, 5, 0, false},
        {"at the first node", 2, 5, 1, false},
        {"deep in the search", 2, 5, 50000, false},
        {"with the hand-back queued", 0, 1, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.When);
        TTestTurnLoop t(CreateStandardGame(c.Game), c.Level, c.Level);
        const TBoardState before = t.Game->Position;
        bool reached = false;
        if (c.AtNode != 0)
            StopAtNode(t, c.AtNode, reached);
        t.StartComputerTurn();
        if (c.AfterHandBackPosted) {
            ASSERT_TRUE(t.Loop.WaitForPost(60s));
        } else if (c.AtNode != 0) {
            ASSERT_TRUE(t.Loop.RunUntil([&] { return reached; }, 60s));
        }
        t.StopComputer();
        t.Loop.RunPending();
        EXPECT_EQ(t.HandBacks, 0);
        EXPECT_EQ(t.Game->Position, before);
        EXPECT_FALSE(t.Brain->StopRequested);
        // The turn's game is gone: nothing of the brain may point at it.
        EXPECT_EQ(t.Brain->Game, nullptr);
        EXPECT_EQ(t.Brain->Mover->Game, nullptr);

        // The brain serves the next turn as usual.
        t.Levels = {1, 1};
        t.StartNextTurn = false;
        t.StartComputerTurn();
        ASSERT_TRUE(t.Loop.RunUntil([&] { return t.HandBacks == 1; }, 60s));
        EXPECT_EQ(t.HalfMoves, 1);
    }
}

TEST(MoveThread, SearchesOneStepBelowTheStartingThreadsPriority)
{
    const int mine = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    std::atomic<int> worker{-100};
    auto game = CreateStandardGame(0);
    auto brain = CreateBrain(game.get());
    brain->Level = 1;
    {
        // The worker itself calls the poster, so it can look at its own priority there.
        TWorker turn(
            MakeMoveJob(*brain, MakeTurnGame(*game), [](bool, const TBoardState&, const TMovePath&) {}),
            [&](std::function<void()>) { worker = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); });
    }
    EXPECT_EQ(worker, std::min(mine + 1, 19));
}

TEST(MoveThread, ComputerAgainstComputerPlaysToTheEnd)
{
    for (int game : {0, 1}) {
        SCOPED_TRACE("standard game " + std::to_string(game));
        TTestTurnLoop t(CreateStandardGame(game), 1, 2);
        t.StartComputerTurn();
        ASSERT_TRUE(t.Loop.RunUntil([&] { return t.Over; }, 300s));
        EXPECT_EQ(t.ComputerThread, nullptr);
        EXPECT_EQ(t.HandBacks, t.HalfMoves);
        EXPECT_GT(t.HalfMoves, 10);
        EXPECT_EQ(t.Brain->Game, nullptr);
        EXPECT_EQ(t.Brain->Mover->Game, nullptr);
    }
}

TEST(MoveThread, ManyStartsAndStopsInBetweenHandBacks)
{
    TTestTurnLoop t(CreateStandardGame(0), 1, 2);
    std::mt19937 random(7);
    int stoppedInSearch = 0;
    for (int cycle = 0; cycle < 300; ++cycle) {
        if (t.Over) {
            SetupPosition(*t.Game);
            t.HalfMoves = 0;
            t.Over = false;
        }
        // Some turns hand back and start the next one before the chosen node; the stop hits
        // whichever is running then, or none when the game has ended.
        bool reached = false;
        StopAtNode(t, 1 + static_cast<int64_t>(random() % 6000), reached);
        t.StartComputerTurn();
        ASSERT_TRUE(t.Loop.RunUntil([&] { return reached || !t.ComputerThread; }, 60s));
        stoppedInSearch += reached ? 1 : 0;
        t.StopComputer();
        t.Brain->HookAtNode = 0;
        t.Loop.RunPending();
        ASSERT_FALSE(t.Brain->StopRequested);
    }
    // Both happened: turns handed back in between, and stops hit searches.
    EXPECT_GT(t.HandBacks, 0);
    EXPECT_GT(stoppedInSearch, 0);
}

}  // namespace
