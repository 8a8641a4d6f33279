// The evaluation a master plays with, as the command line names it.
#pragma once

#include "Games.h"
#include "analysis/Search.h"

#include <string>

// "classic": the hand-set evaluation with its default weights; else a file of learned weights,
// refused with a message (the master then plays the game's built-in weights) when damaged or made
// for another kind of game, or the hand-set weights as text.
void ReadEvaluation(const std::string& eval, const TGame& game, Analysis::TSearchOptions& options);
