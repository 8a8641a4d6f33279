// The standard games: presets of board size, colour of a1, free rows and the nine rules. Their names
// are the window's and the command line's, each in its own words.
#pragma once

#include "Games.h"

#include <array>
#include <cstdint>
#include <memory>

struct TStandardGame {
    TGameRules Rules;
    int32_t Width;
    int32_t Height;
    int32_t A1Color;  // 1 = a1 dark
    int32_t FreeRows;
};

inline constexpr int StandardGameCount = 8;
extern const std::array<TStandardGame, StandardGameCount> StandardGames;

// A new game of standard game index (0 .. StandardGameCount - 1) in its starting position.
std::unique_ptr<TGame> CreateStandardGame(int index);
