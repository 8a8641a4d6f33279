// The five levels' computer player: the budgeted minimax over the generator's move lists.
#include "Brains.h"

#include "Results.h"
#include "SearchMoves.h"

#include <algorithm>

namespace {

constexpr int32_t BrainMoverCapacity = 1024;
constexpr int32_t WinScore = 1000000;
// A node with a single move hands its whole budget down, so a line of forced moves that repeats
// for ever (two trapped kings shuttling) would deepen the search without end. At this depth a
// node is judged by material, as if its budget were spent; real forced lines are far shorter.
constexpr int32_t MaxSearchPly = 128;

bool Stopping(const TBrain& brain)
{
    return brain.StopRequested.load(std::memory_order_relaxed);
}

bool WhiteToMove(const TBrain& brain, const TBoardState& position)
{
    return position[brain.Game->Board->SideIndex] == 0;
}

// The score of a finished game for the side that is left without a move, from White's side.
int32_t StuckScore(const TBrain& brain, const TBoardState& position)
{
    const bool whiteWins = StuckSideResult(*brain.Game, position) == TGameResult::WhiteWon;
    return whiteWins ? WinScore - brain.Ply : brain.Ply - WinScore;
}

// A spent budget, or a line too deep.
bool JudgedByMaterial(const TBrain& brain)
{
    return brain.Budget == 0 || brain.Ply >= MaxSearchPly;
}

bool Better(bool whiteToMove, int32_t score, int32_t best)
{
    return whiteToMove ? score > best : score < best;
}

// A man is worth 1000; the noise, from -50 to +50, never outweighs one.
int32_t MaterialScore(int32_t material, TRandom& random)
{
    return material * 1000 + random.Below(101) - 50;
}

}  // namespace

std::unique_ptr<TBrain> CreateBrain(TGame* game)
{
    auto brain = std::make_unique<TBrain>();
    brain->Game = game;
    brain->Mover = CreateMover(BrainMoverCapacity, game);
    return brain;
}

int32_t LevelBudget(int32_t level)
{
    switch (level) {
    case 1: return 2000;
    case 2: return 5000;
    case 3: return 10000;
    case 4: return 200000;
    default: return 500000;
    }
}

bool ChooseMove(TBrain& brain, TMovePath& path)
{
    TGame& game = *brain.Game;
    TMover& mover = *brain.Mover;
    brain.Nodes = 0;
    brain.Budget = LevelBudget(brain.Level);
    brain.Ply = 0;
    if (Stopping(brain))
        return false;
    brain.Random.FollowSeed();

    mover.Count = 0;
    const int32_t count = GenerateMoves(mover, game.Position, true);
    if (count == 0) {
        path = TMovePath{};
        return true;
    }

    int32_t best = 0;
    if (count > 1) {
        brain.Budget /= count;
        const bool whiteToMove = WhiteToMove(brain, game.Position);
        int32_t bestScore = 0;
        for (int32_t i = 0; i < count && !Stopping(brain); ++i) {
            const int32_t score = SearchNode(brain, i);
            if (i == 0 || Better(whiteToMove, score, bestScore)) {
                best = i;
                bestScore = score;
            }
        }
        // A stopped search unwinds with meaningless scores; the game is left as it was.
        if (Stopping(brain))
            return false;
    }
    game.Position = mover.Positions[static_cast<size_t>(best)];
    path = mover.Paths[static_cast<size_t>(best)];
    return true;
}

int32_t SearchNode(TBrain& brain, int32_t index)
{
    ++brain.Nodes;
    if (brain.HookAtNode != 0 && brain.Nodes >= brain.HookAtNode) [[unlikely]] {
        brain.HookAtNode = 0;
        brain.Hook();
    }
    TMover& mover = *brain.Mover;
    const int32_t squareCount = brain.Game->Board->SquareCount;
    // Indices, never references, into the mover: the generator may grow its arrays.
    const auto at = static_cast<size_t>(index);
    if (JudgedByMaterial(brain))
        return EvaluatePosition(mover.Positions[at], squareCount, brain.Random);

    const bool whiteToMove = WhiteToMove(brain, mover.Positions[at]);
    const int32_t first = mover.Count;
    const int32_t count = GenerateSearchMoves(mover, mover.Positions[at], brain.Budget);
    if (count == 0)
        return StuckScore(brain, mover.Positions[at]);

    const int32_t budget = brain.Budget;
    ++brain.Ply;
    brain.Budget = budget / count;
    int32_t best = 0;
    if (JudgedByMaterial(brain)) {
        // Most nodes are such leaves: scored here in one pass rather than one call each, from the
        // material the generator worked out.
        brain.Nodes += count;
        const int32_t* materials = mover.Values.data() + first;
        best = MaterialScore(materials[0], brain.Random);
        for (int32_t i = 1; i < count; ++i) {
            const int32_t score = MaterialScore(materials[i], brain.Random);
            best = whiteToMove ? std::max(best, score) : std::min(best, score);
        }
    } else {
        for (int32_t i = first; i < first + count && !Stopping(brain); ++i) {
            const int32_t score = SearchNode(brain, i);
            if (i == first || Better(whiteToMove, score, best))
                best = score;
        }
    }
    --brain.Ply;
    brain.Budget = budget;
    mover.Count = first;
    return best;
}

int32_t EvaluatePosition(const TBoardState& position, int32_t squareCount, TRandom& random)
{
    return MaterialScore(PositionMaterial(position, squareCount), random);
}
