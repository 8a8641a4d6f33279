// Games between two players, each the analysis' search at given limits or the computer player at a
// strength, from short openings, each played with both colours. The games are played by the turn
// loop and judged by the rules engine, plus a draw on the third return of a position and at a ply cap.
#pragma once

#include "Players.h"
#include "Results.h"
#include "TurnLoops.h"
#include "analysis/Search.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Analysis {

// Level 0: the analysis' search with Limits and Options; 1..5: the computer player at that strength.
struct TPlayerSettings {
    int32_t Level = 0;
    TSearchLimits Limits;
    TSearchOptions Options;
};

// A player for one game of game's rules: the master at its limits with a new table, or a level with
// a brain of its own, its noise started from seed. Nothing carries from one game to the next.
std::unique_ptr<TPlayer> CreateMatchPlayer(const TPlayerSettings& settings, TGame& game, uint64_t seed);

using TGameEnd = ::TGameEnd;

struct TGameOutcome {
    TGameResult Result = TGameResult::Unknown;
    TGameEnd End = TGameEnd::NoMove;
    int32_t Plies = 0;
    // The moves played and the position the game ended in.
    std::vector<TMovePath> Moves;
    TBoardState Final;
};

// Plays from start until the rules engine ends the game, a position (pieces and side to move) comes
// a third time, or plyCap half-moves are played (a draw). players[0] moves White. The players think
// on their threads and answer on this one; game.Position is the game's last position then. Raises
// std::runtime_error when a player fails to choose a move.
TGameOutcome PlayGame(TGame& game, const TBoardState& start, TPlayer* const players[2], int32_t plyCap);

// Up to count distinct positions, each after two to four random legal moves from start with the
// game still going and no man to be won at once by either side; the same for the same seed. With
// handicap a man is then taken off at random, White's in the first, third... opening, Black's in
// the others, where a search of material alone finds the other side about a man ahead.
std::vector<TBoardState> MakeOpenings(TGame& game, const TBoardState& start, int32_t count, uint64_t seed,
                                      bool handicap = false);

}  // namespace Analysis
