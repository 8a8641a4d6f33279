// The window's turn loop reduced to what the move thread meets: start a computer turn, stop it,
// and apply a handed-back move (checked against the legal moves) before starting the next turn.
#pragma once

#include "TestSupport.h"
#include "Brains.h"
#include "Results.h"
#include "TestMainLoop.h"
#include "MoveJobs.h"
#include "Threads.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

class TTestTurnLoop {
public:
    TTestMainLoop Loop;
    std::unique_ptr<TGame> Game;
    std::unique_ptr<TBrain> Brain;
    std::array<int32_t, 2> Levels;  // White's, Black's
    bool StartNextTurn = true;
    int32_t MaxHalfMoves = 400;
    int32_t HandBacks = 0;
    int32_t HalfMoves = 0;
    bool Over = false;
    // Declared last so that it is destroyed (and its worker joined) first.
    std::unique_ptr<TWorker> ComputerThread;

    TTestTurnLoop(std::unique_ptr<TGame> game, int32_t whiteLevel, int32_t blackLevel)
        : Game(std::move(game)), Brain(CreateBrain(Game.get())), Levels{whiteLevel, blackLevel}
    {
    }

    void StartComputerTurn()
    {
        const int32_t turn = ++TurnCount;
        Brain->Level = Levels[Game->Position[Game->Board->SideIndex] == 0 ? 0 : 1];
        ComputerThread = std::make_unique<TWorker>(
            MakeMoveJob(*Brain, MakeTurnGame(*Game),
                        [this, turn](bool ok, const TBoardState& position, const TMovePath& path) {
                            HandBack(turn, ok, position, MoveText(*Game->Board, path));
                        }),
            Loop.Poster());
    }

    void StopComputer()
    {
        if (ComputerThread) {
            ComputerThread->Stop();
            ComputerThread.reset();
        }
    }

private:
    int32_t TurnCount = 0;

    void HandBack(int32_t turn, bool ok, const TBoardState& position, const TMoveText& text)
    {
        EXPECT_EQ(turn, TurnCount) << "an earlier turn handed back";
        EXPECT_NE(ComputerThread, nullptr) << "a stopped turn handed back";
        ++HandBacks;
        // As the window does: the worker is destroyed inside its own hand-back.
        ComputerThread.reset();
        ASSERT_TRUE(ok);
        ApplyMove(position, text);
    }

    void ApplyMove(const TBoardState& position, const TMoveText& text)
    {
        const TMoveList legal = Generate(*Game, Game->Position);
        bool found = false;
        for (size_t i = 0; i < legal.Texts.size(); ++i)
            found = found || (legal.Texts[i] == text.Str() && legal.Positions[i] == position);
        EXPECT_TRUE(found) << "not a legal move: " << text.Str();

        Game->Position = position;
        ++HalfMoves;
        Over = GameResult(*Game, position) != TGameResult::Unknown || HalfMoves >= MaxHalfMoves;
        if (!Over && StartNextTurn)
            StartComputerTurn();
    }
};
