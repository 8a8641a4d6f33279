// Solving endgame tables: every position's exact result under the game's rules, found with the
// one move generator, fewest pieces first.
#pragma once

#include "EndgameTables.h"

namespace Analysis {

// Fills every byte of tables, made for game's rules and board.
void SolveEndgames(const TGame& game, TEndgameTables& tables);

}  // namespace Analysis
