// A match's games played several at a time, each on a thread of its own, reported in their order.
#pragma once

#include "Match.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Analysis {

// Game Number (from 1) plays opening Opening with A as White when AWhite; each opening is played
// with A as White, then as Black.
struct TMatchGame {
    int32_t Number = 0;
    size_t Opening = 0;
    bool AWhite = true;
};

struct TMatchPlan {
    TPlayerSettings A;
    TPlayerSettings B;
    std::vector<TBoardState> Openings;
    int32_t PlyCap = 400;
    // The computer players' noise in game n starts from Seed * 100003 + n.
    uint64_t Seed = 1;
    // Games played at once.
    int32_t Concurrency = 1;
};

using TGameReport = std::function<void(const TMatchGame&, const TGameOutcome&)>;

// Plays every game of plan under game's rules. Each game has its own copy of the game and its own
// players, so a game's result does not depend on the games played before or beside it. report runs
// on the calling thread for each game in order of number, once it and every game before it are
// over. What a game or report raises is raised here, after the games under way have ended.
void PlayMatchGames(const TGame& game, const TMatchPlan& plan, const TGameReport& report);

}  // namespace Analysis
