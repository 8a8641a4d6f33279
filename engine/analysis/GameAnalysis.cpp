// The analysis of a whole game, position by position from the last.
#include "GameAnalysis.h"

#include "Results.h"
#include "TranspositionTable.h"

#include <memory>
#include <stdexcept>

namespace Analysis {

namespace {

bool BlackToMove(const TGame& game, const TBoardState& position)
{
    return position[game.Board->SideIndex] != 0;
}

// The same squares, side to move and counter; the bytes after those mean nothing.
bool SamePosition(const TGame& game, const TBoardState& a, const TBoardState& b)
{
    for (int32_t k = 0; k <= game.Board->CounterIndex; ++k) {
        if (a[k] != b[k])
            return false;
    }
    return true;
}

// The verdict on move index once both of its positions have their scores.
void JudgeIfScored(const TGame& game, const std::vector<TBoardState>& positions, const std::vector<TMovePath>& moves,
                   size_t index, TGameAnalysis& analysis)
{
    // Move index leads from position index to index + 1. The caller works backwards, so the later
    // score is normally there already when the earlier one arrives.
    const std::optional<TPositionScore>& before = analysis.Positions[index];
    const std::optional<TPositionScore>& after = analysis.Positions[index + 1];
    if (!before || !after)
        return;
    std::optional<TMovePath> better = before->BestMove;
    // Two different paths can end in the same position, as captures by different routes may. Such
    // a best move is no improvement on the one played, so it is dropped just like an identical
    // one.
    if (better && (*better == moves[index] || SamePosition(game, before->AfterBest, positions[index + 1])))
        better.reset();
    const bool whiteMoved = !BlackToMove(game, positions[index]);
    analysis.Moves[index] = JudgeMove(whiteMoved, before->Score, after->Score, better);
}

}  // namespace

TGameAnalysis AnalyseGame(const TGame& game, const std::vector<TBoardState>& positions,
                          const std::vector<TMovePath>& moves, const TGameAnalysisLimits& limits,
                          const TGameAnalysisProgress& progress, const TWeights& weights)
{
    if (positions.size() != moves.size() + 1)
        throw std::invalid_argument("a game needs one position more than its moves");
    if (limits.TimeMs <= 0 && limits.Nodes <= 0)
        throw std::invalid_argument("the analysis of a game needs a time or node limit");
    TGameAnalysis analysis;
    // All entries start empty, and those not reached before a stop stay so.
    analysis.Positions.resize(positions.size());
    analysis.Moves.resize(moves.size());

    TSearchLimits search;
    search.TimeMs = limits.TimeMs;
    search.Nodes = limits.Nodes;
    search.Stop = limits.Stop;
    // One table serves every search, so what was found for later positions can help with the
    // earlier ones that lead to them.
    search.Table = std::make_shared<TTranspositionTable>(limits.TableBytes);
    TSearchOptions options;
    options.Weights = weights;
    const int32_t drawnAt = KingMoveLimit(*game.Board);

    // The test comes before the decrement, so the unsigned index ends cleanly: three positions
    // give 2, 1, 0.
    for (size_t i = positions.size(); i-- > 0;) {
        const TBoardState& position = positions[i];
        TPositionScore scored;
        // Once the counter reaches the limit the position is not searched: it keeps the default
        // score and has no best move.
        if (position[game.Board->CounterIndex] < drawnAt) {
            // The game before the position, where a return is a repetition.
            options.Earlier.assign(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(i));
            const TSearchReport report = Analyse(game, position, search, {}, options);
            // A stopped search may be cut short, so its report is discarded; the positions already
            // scored are still returned.
            if (limits.Stop != nullptr && limits.Stop->load())
                break;
            // Reports are from the side to move's view and are stored from White's: 50 with Black
            // to move becomes -50.
            scored.Score = BlackToMove(game, position) ? -report.Score : report.Score;
            if (!report.Line.empty()) {
                scored.BestMove = report.Line.front();
                scored.AfterBest = report.After;
            }
        }
        analysis.Positions[i] = scored;
        ++analysis.Searched;
        // The last position has no move after it. With two moves, i = 2 judges nothing and i = 1
        // judges the second move from positions 1 and 2.
        if (i < moves.size())
            JudgeIfScored(game, positions, moves, i, analysis);
        if (progress)
            progress(analysis);
    }
    return analysis;
}

}  // namespace Analysis
