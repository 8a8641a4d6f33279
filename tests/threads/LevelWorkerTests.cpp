// The five levels on the worker thread, driven by the turn loop the window uses: stops at any
// moment, the priority, whole games, and many starts and stops.
#include "ComputerPlayers.h"
#include "MainLoops.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "TurnLoops.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A game between two levels on one brain, as the window plays it, with what the loop reported.
struct TLoopGame {
    TMainLoop Loop;
    std::unique_ptr<TGame> Game;
    std::unique_ptr<TBrain> Brain;
    std::array<std::unique_ptr<TLevelPlayer>, 2> Levels;
    int32_t HandBacks = 0;
    bool Over = false;
    // Declared last so that it is destroyed (and its player stopped) first.
    std::unique_ptr<TTurnLoop> Turns;

    TLoopGame(std::unique_ptr<TGame> game, int32_t whiteLevel, int32_t blackLevel)
        : Game(std::move(game)), Brain(CreateBrain(Game.get()))
    {
        Turns = std::make_unique<TTurnLoop>(*Game, Loop.Poster(), TExtraDraws{.PlyCap = 400});
        SetLevels(whiteLevel, blackLevel);
        Turns->Moved = [this](const TPlayerMove& move) {
            ++HandBacks;
            EXPECT_NE(std::find(Legal.begin(), Legal.end(), move.Position), Legal.end())
                << "not a legal move: " << MoveText(*Game->Board, move.Path).Str();
            ListLegal();
        };
        Turns->Ended = [this](const TVerdict&) { Over = true; };
        Turns->Failed = [](std::exception_ptr error) {
            try {
                if (error)
                    std::rethrow_exception(error);
                ADD_FAILURE() << "the search failed";
            } catch (const std::exception& raised) {
                ADD_FAILURE() << "the search failed " << raised.what();
            }
        };
        ListLegal();
    }

    void SetLevels(int32_t white, int32_t black)
    {
        Levels = {std::make_unique<TLevelPlayer>(*Brain, white), std::make_unique<TLevelPlayer>(*Brain, black)};
        Turns->SetPlayers(Levels[0].get(), Levels[1].get());
    }

    // A new game from the start.
    void Restart()
    {
        SetupPosition(*Game);
        Turns->PositionSet();
        Over = false;
        ListLegal();
    }

private:
    // What the side to move may play: a handed-back move must be one of them.
    void ListLegal()
    {
        const TMoveList moves = Generate(*Game, Game->Position);
        Legal = moves.Positions;
    }

    std::vector<TBoardState> Legal;
};

// When a search of the loop's brain reaches the node, it tells the loop (reached becomes true
// there) and waits until the stop has been asked for, so the stop lands exactly at that node.
// Set before the turn starts; the hook fires once.
void StopAtNode(TLoopGame& t, int64_t node, bool& reached)
{
    t.Brain->HookAtNode = node;
    t.Brain->Hook = [&t, &reached] {
        t.Loop.Poster()([&reached] { reached = true; });
        while (!t.Brain->StopRequested)
            std::this_thread::yield();
    };
}

TEST(LevelWorker, StopAtAnyMomentLeavesTheGameAndAppliesNothing)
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
        TLoopGame t(CreateStandardGame(c.Game), c.Level, c.Level);
        const TBoardState before = t.Game->Position;
        bool reached = false;
        if (c.AtNode != 0)
            StopAtNode(t, c.AtNode, reached);
        t.Turns->Ask();
        if (c.AfterHandBackPosted) {
            ASSERT_TRUE(t.Loop.WaitForPost(60s));
        } else if (c.AtNode != 0) {
            ASSERT_TRUE(t.Loop.RunUntil([&] { return reached; }, 60s));
        }
        t.Turns->Stop();
        t.Loop.RunPending();
        EXPECT_EQ(t.HandBacks, 0);
        EXPECT_EQ(t.Game->Position, before);
        EXPECT_FALSE(t.Brain->StopRequested);
        // The turn's game is gone: nothing of the brain may point at it.
        EXPECT_EQ(t.Brain->Game, nullptr);
        EXPECT_EQ(t.Brain->Mover->Game, nullptr);

        // The brain serves the next turn as usual.
        t.SetLevels(1, 1);
        t.Turns->Hold(true);
        t.Turns->Ask();
        ASSERT_TRUE(t.Loop.RunUntil([&] { return t.HandBacks == 1; }, 60s));
        EXPECT_EQ(t.Turns->Asked(), nullptr);
    }
}

TEST(LevelWorker, SearchesOneStepBelowTheStartingThreadsPriority)
{
    const int mine = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    std::atomic<int> worker{-100};
    auto game = CreateStandardGame(0);
    auto brain = CreateBrain(game.get());
    brain->Level = 1;
    {
        // The worker itself calls the poster, so it can look at its own priority there.
        TLevelPlayer player(*brain, 1);
        std::vector<TBoardState> earlier;
        player.Ask({.Game = *game,
                    .Earlier = earlier,
                    .ToAsker = [&](std::function<void()>) { worker = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); },
                    .Answer = [](const TPlayerMove&) {}});
    }
    EXPECT_EQ(worker, std::min(mine + 1, 19));
}

// A player with a brain of its own (a match's) may go while it thinks: its search ends first, and
// nothing of it is handed back.
TEST(LevelWorker, APlayerGoneWhileItThinksEndsItsSearchFirst)
{
    auto game = CreateStandardGame(2);
    TMainLoop loop;
    bool answered = false;
    const std::vector<TBoardState> earlier;
    {
        TLevelPlayer player(5, *game, 1);
        player.Ask({.Game = *game,
                    .Earlier = earlier,
                    .ToAsker = loop.Poster(),
                    .Answer = [&](const TPlayerMove&) { answered = true; }});
        std::this_thread::sleep_for(5ms);
    }
    loop.RunPending();
    EXPECT_FALSE(answered);
}

TEST(LevelWorker, ComputerAgainstComputerPlaysToTheEnd)
{
    for (int game : {0, 1}) {
        SCOPED_TRACE("standard game " + std::to_string(game));
        TLoopGame t(CreateStandardGame(game), 1, 2);
        t.Turns->Ask();
        ASSERT_TRUE(t.Loop.RunUntil([&] { return t.Over; }, 300s));
        EXPECT_EQ(t.Turns->Asked(), nullptr);
        EXPECT_FALSE(t.Levels[0]->Thinking() || t.Levels[1]->Thinking());
        EXPECT_EQ(t.HandBacks, t.Turns->Plies());
        EXPECT_GT(t.HandBacks, 10);
        EXPECT_EQ(t.Brain->Game, nullptr);
        EXPECT_EQ(t.Brain->Mover->Game, nullptr);
    }
}

TEST(LevelWorker, ManyStartsAndStopsInBetweenHandBacks)
{
    TLoopGame t(CreateStandardGame(0), 1, 2);
    std::mt19937 random(7);
    int stoppedInSearch = 0;
    for (int cycle = 0; cycle < 300; ++cycle) {
        if (t.Over)
            t.Restart();
        // Some turns hand back and start the next one before the chosen node; the stop hits
        // whichever is running then, or none when the game has ended.
        bool reached = false;
        StopAtNode(t, 1 + static_cast<int64_t>(random() % 6000), reached);
        t.Turns->Ask();
        ASSERT_TRUE(t.Loop.RunUntil([&] { return reached || !t.Turns->Asked(); }, 60s));
        stoppedInSearch += reached ? 1 : 0;
        t.Turns->Stop();
        t.Brain->HookAtNode = 0;
        t.Loop.RunPending();
        ASSERT_FALSE(t.Brain->StopRequested);
    }
    // Both happened: turns handed back in between, and stops hit searches.
    EXPECT_GT(t.HandBacks, 0);
    EXPECT_GT(stoppedInSearch, 0);
}

}  // namespace
