// The analysis of a whole game: every position searched by the analysis' search within a fixed
// limit, from the last back to the start so that one table, kept through the run, carries what the
// later positions taught into the earlier ones; then each move judged from the scores before and
// after it.
#pragma once

#include "MoveMarks.h"
#include "Search.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace Analysis {

// Per position; zero means no limit of that kind, and one of them must be set.
struct TGameAnalysisLimits {
    int64_t TimeMs = 0;
    int64_t Nodes = 0;
    size_t TableBytes = size_t{64} << 20;
    // When set (from any thread), the analysis ends within a few thousand nodes; the position being
    // searched then has no score.
    const std::atomic<bool>* Stop = nullptr;
};

// One position's search: its score from White's side and its best move (none where the game is over).
struct TPositionScore {
    int32_t Score = 0;
    std::optional<TMovePath> BestMove;
    // The position after the best move.
    TBoardState AfterBest;
};

struct TGameAnalysis {
    // Per position of the game, start first; empty until searched.
    std::vector<std::optional<TPositionScore>> Positions;
    // Per move; a move has its verdict once the positions before and after it have their scores.
    std::vector<std::optional<TMoveVerdict>> Moves;
    size_t Searched = 0;
    bool Complete() const { return Searched == Positions.size(); }
};

// Called after each position's search, with the analysis so far.
using TGameAnalysisProgress = std::function<void(const TGameAnalysis& soFar)>;

// positions: the start, then the position after each of moves. Raises std::invalid_argument when
// the counts do not fit or no limit is set, and what Analyse raises for a position it cannot read.
TGameAnalysis AnalyseGame(const TGame& game, const std::vector<TBoardState>& positions,
                          const std::vector<TMovePath>& moves, const TGameAnalysisLimits& limits,
                          const TGameAnalysisProgress& progress = {}, const TWeights& weights = {});

}  // namespace Analysis
