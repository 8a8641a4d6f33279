// The analysis' search: iterative deepening alpha-beta with principal-variation search, a
// transposition table and capture extension, within limits of depth, nodes or time. For a given
// node limit the result is the same on every run.
#pragma once

#include "Games.h"
#include "LearnedWeights.h"
#include "Moves.h"
#include "SearchLimits.h"
#include "Weights.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Analysis {

// A won position scores WinScore less the plies to the win; a lost one the negative.
inline constexpr int32_t WinScore = 30000;

// A position the endgame tables decide scores TableWinScore less its distance and its ply, or the
// negative: above every judgement, below every win the search sees to its end. A root the tables
// decide is played from them: a won one by its shortest way to the next capture or man's move
// that keeps the win. A root whose every move leads into the tables (or to a draw) is decided in
// the first depth, where the search ends, a won or lost line going on as the tables play it.
inline constexpr int32_t TableWinScore = 29500;
inline constexpr int32_t TableDistanceMost = MaxBoardSide * MaxBoardSide / 2;
inline constexpr int32_t TableScoreLeast = TableWinScore - TableDistanceMost - MaxPly;

// Whether a score is a win or loss the endgame tables found.
inline bool IsTableScore(int32_t score)
{
    const int32_t size = score < 0 ? -score : score;
    return size <= TableWinScore && size >= TableScoreLeast;
}

class TEndgameStore;

// The plies to the end of the game a won or lost score says (extensions may go past the nominal
// depth); nothing for any other score.
inline std::optional<int32_t> PliesToEnd(int32_t score)
{
    const int32_t plies = WinScore - (score < 0 ? -score : score);
    if (plies > MaxSearchDepth * 4)
        return std::nullopt;
    return plies;
}

// How the search plays, beside its limits: the evaluation and its weights, whether late quiet moves are
// searched less deep first (on; off searches them in full, for comparison), the
// positions of the game before the searched one (oldest first), where a return counts as a
// repetition, and where its endgame tables come from (none: it looks nothing up). The tables are
// got before the search starts, built on first use, and only for a root with few pieces enough
// (TablesForSearch), so a node-limited search gives the same result whether they were at hand or
// not; a search limited by time counts the time they took in its own (LimitsAfterTables).
struct TSearchOptions {
    // The hand-set evaluation's weights, played with where there are no learned weights.
    TWeights Weights;
    // Learned weights to play with on the kind of game they were made for; none: the built-in
    // ones of the game, when it has any. Classic: the hand-set evaluation whatever the game.
    std::shared_ptr<const TLearnedWeights> Learned;
    bool Classic = false;
    bool Reductions = true;
    std::vector<TBoardState> Earlier;
    TEndgameStore* Endgames = nullptr;
    // Draws by repetition or by king moves are worth this much less to the side to move at the root
    // when its evaluation there is ClearLead or more ahead, and this much more when as far behind:
    // ahead it plays on rather than repeat, behind it takes the draw. 0: a draw is always even.
    int32_t Contempt = 0;
};

// What counts as clearly ahead for Contempt: a man.
inline constexpr int32_t ClearLead = 100;

// One finished depth: the score from the side to move's view, the nodes searched so far, and the
// best line (empty when the side to move has no move).
struct TSearchReport {
    int32_t Depth = 0;
    int32_t Score = 0;
    int64_t Nodes = 0;
    double Seconds = 0;
    std::vector<TMovePath> Line;
    // The position after the line's first move.
    TBoardState After;
};

// Searches position under game's rules; calls onDepth (when given) after each finished depth and
// returns the last one's report. Raises std::invalid_argument for a position ReadPosition refuses.
TSearchReport Analyse(const TGame& game, const TBoardState& position, const TSearchLimits& limits,
                      const std::function<void(const TSearchReport&)>& onDepth = {},
                      const TSearchOptions& options = {});

}  // namespace Analysis
