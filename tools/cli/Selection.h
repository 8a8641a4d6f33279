// The game and position a command works on: a standard game, optionally changed by
// --rules, --size, --a1, --free-rows, and a position from --fen instead of the starting one.
#pragma once

#include "Games.h"
#include "Options.h"

#include <memory>

struct TSelection {
    std::unique_ptr<TGame> Game;
    TBoardState Position;  // the position to work on
};

// Takes the selection options from options; raises TCliError on bad input.
TSelection LoadSelection(TOptions& options);

// The usage lines of the selection options.
extern const char* const SelectionUsage;
