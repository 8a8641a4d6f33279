// Games between two players, each the analysis' search at given limits or the computer player at a
// strength, from short openings, each played with both colours. The games are judged by the rules
// engine, plus a draw on the third return of a position and at a ply cap.
#pragma once

#include "Results.h"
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

// One player, bound to a game, choosing its moves through the game.
class TMatchPlayer {
public:
    virtual ~TMatchPlayer() = default;
    // The position after the player's move; earlier holds the game's positions before position.
    virtual TBoardState Move(const TBoardState& position, const std::vector<TBoardState>& earlier) = 0;
};

// A player for one game: the search with a new table, or the computer player with its noise
// started from seed. Nothing carries from one game to the next.
std::unique_ptr<TMatchPlayer> CreateMatchPlayer(const TPlayerSettings& settings, TGame& game, uint64_t seed);

enum class TGameEnd { NoMove, KingMoves, Repetition, PlyCap };

struct TGameOutcome {
    TGameResult Result = TGameResult::Unknown;
    TGameEnd End = TGameEnd::NoMove;
    int32_t Plies = 0;
    // The moves played and the position the game ended in.
    std::vector<TMovePath> Moves;
    TBoardState Final;
};

// Plays from start until the rules engine ends the game, a position (pieces and side to move) comes
// a third time, or plyCap half-moves are played (a draw). players[0] moves White.
TGameOutcome PlayGame(TGame& game, const TBoardState& start, TMatchPlayer* const players[2], int32_t plyCap);

// Up to count distinct positions, each after two to four random legal moves from start with the
// game still going and no man to be won at once by either side; the same for the same seed.
std::vector<TBoardState> MakeOpenings(TGame& game, const TBoardState& start, int32_t count, uint64_t seed);

}  // namespace Analysis
