// The move list: every legal move of a position for each request.
#include "Movers.h"

#include "FindMoves.h"
#include "MoveWriters.h"

#include <algorithm>

namespace {

thread_local int64_t Generations = 0;

// The four arrays share one size, so NewSlot's single test of Capacity covers them all. Resizing
// may move the elements, so references into the arrays don't outlive it.
void Resize(TMover& mover, int32_t capacity)
{
    mover.Positions.resize(static_cast<size_t>(capacity));
    mover.Texts.resize(static_cast<size_t>(capacity));
    mover.Paths.resize(static_cast<size_t>(capacity));
    mover.Values.resize(static_cast<size_t>(capacity));
    mover.Capacity = capacity;
}

}  // namespace

void TMover::Grow()
{
    // Twice zero is still zero, so the floor of 16 lets an empty list grow, 0 to 16 to 32; without
    // it the loop in Reserve would never end.
    Resize(*this, std::max(2 * Capacity, 16));
}

std::unique_ptr<TMover> CreateMover(int32_t capacity, TGame* game)
{
    auto mover = std::make_unique<TMover>();
    Resize(*mover, std::max(capacity, 0));
    mover->Game = game;
    return mover;
}

int64_t GenerationsOnThisThread()
{
    return Generations;
}

int32_t GenerateMoves(TMover& mover, const TBoardState& position, TMoveRequest request)
{
    ++Generations;
    switch (request) {
    case TMoveRequest::Texts:
        return WriteMoves<TPlainWriter<TPathWriter>::For, false>(mover, position);
    case TMoveRequest::Positions:
        return WriteMoves<TPlainWriter<TPositionWriter>::For, true>(mover, position);
    case TMoveRequest::Count:
        break;
    }
    // Nothing is written or grown: the position is read where it lies.
    const TGame& game = *mover.Game;
    // The finder counts by raising Count, so the answer is the rise since entry; putting Count
    // back keeps the results the caller has stacked below.
    const int32_t entry = mover.Count;
    FindMoves<TPlainWriter<TCountWriter<>>::For, true>(mover, game, position, position[game.Board->SideIndex] == 0);
    const int32_t count = mover.Count - entry;
    mover.Count = entry;
    return count;
}
