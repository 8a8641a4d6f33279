// The computer player: a budgeted minimax search over the generator's move lists.
#pragma once

#include "Movers.h"
#include "Random.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

struct TBrain {
    TGame* Game = nullptr;           // the game to move in; not owned
    std::unique_ptr<TMover> Mover;   // the search stack; capacity 1024
    int32_t Level = 0;
    int32_t Budget = 0;
    int32_t Ply = 0;
    // Set from any thread to make a running search give up within one node.
    std::atomic<bool> StopRequested{false};
    // Nodes visited by the last ChooseMove (for the CLI and benchmarks).
    int64_t Nodes = 0;
    // Run once, on the searching thread, when a search has visited HookAtNode nodes (0: never):
    // tests make a stop land at a chosen point of a search this way.
    int64_t HookAtNode = 0;
    std::function<void()> Hook;
    // The evaluation's noise; follows the program's seed at the start of each ChooseMove.
    TRandom Random;
};

std::unique_ptr<TBrain> CreateBrain(TGame* game);

// The node budget of a strength: 1..5 -> 2000, 5000, 10000, 200000, 500000; anything else 500000.
int32_t LevelBudget(int32_t level);

// Plays the chosen move into Game->Position and writes its path. With no legal move the position
// is unchanged and the path empty. Returns false (and changes nothing) when the search was stopped.
bool ChooseMove(TBrain& brain, TMovePath& path);

int32_t SearchNode(TBrain& brain, int32_t index);
int32_t EvaluatePosition(const TBoardState& position, int32_t squareCount, TRandom& random);
