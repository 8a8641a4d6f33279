// Training games: the master against itself at a node limit, each game from a few random plies
// and with a random move now and then early on, so that the games spread over many positions.
#pragma once

#include "PositionFile.h"
#include "analysis/Search.h"

#include <cstdint>
#include <vector>

struct TSelfPlaySettings {
    int64_t Nodes = 3000;
    uint64_t Seed = 1;
    int32_t Threads = 1;
    int32_t PlyCap = 300;
    Analysis::TSearchOptions Options;
};

// The quiet positions (no capture to make) of games first .. first + count - 1, in game order.
// A game depends only on its number and the seed, whatever the threads.
std::vector<TTrainingPosition> PlayTrainingGames(const TGame& game, const TBoardState& start, uint32_t first,
                                                 uint32_t count, const TSelfPlaySettings& settings);
