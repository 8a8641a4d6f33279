// Solving endgame tables: every position's exact result under the game's rules, found with the
// one move generator, fewest pieces first.
#pragma once

#include "EndgameTables.h"

#include <atomic>

namespace Analysis {

// Fills every byte of tables, made for game's rules and board. Gives up when stop (if given) is
// set, from any thread, and returns false: the tables are then unfinished.
bool SolveEndgames(const TGame& game, TEndgameTables& tables, const std::atomic<bool>* stop = nullptr);

}  // namespace Analysis
