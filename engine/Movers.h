// The move generator: every legal move of a position, as resulting positions, paths and texts.
#pragma once

#include "Games.h"
#include "Moves.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// What a generation writes for each legal move. Every request finds the same moves in the same
// order; they differ only in what is written to the slots from Count on.
enum class TMoveRequest : uint8_t {
    // Positions, Paths and Texts: moves to show, match, record or play.
    Texts,
    // Positions only: walking the tree of moves.
    Positions,
    // Materials, the PositionMaterial of each result, worked out from what the move changed, for
    // a search node with a leaf budget: its children are searched further when there are at most
    // budget moves, and then Positions are written too; with more moves each child is scored by
    // its material alone and Positions may be left unwritten.
    Materials,
    // Nothing: only how many. Count and the arrays are left as they were.
    Count,
    // Materials receives the number of legal moves of each result (what Count would find in its
    // position), worked out from the squares the move changed; nothing else is written. The last
    // two plies of perft.
    Replies,
};

struct TMover {
    std::vector<TBoardState> Positions;
    // Written by TMoveRequest::Texts only.
    std::vector<TMoveText> Texts;
    std::vector<TMovePath> Paths;
    // Written by TMoveRequest::Materials and Replies only.
    std::vector<int32_t> Materials;
    int32_t Count = 0;
    int32_t Capacity = 0;
    TGame* Game = nullptr;

    // A new result slot at Count. The arrays grow (doubling) when they are full, so no move is
    // ever lost or written past them; in the steady state nothing is allocated.
    int32_t NewSlot()
    {
        if (Count == Capacity) [[unlikely]]
            Grow();
        return Count++;
    }
    // Room for n more results from Count on.
    void Reserve(int32_t n)
    {
        while (Capacity - Count < n)
            Grow();
    }
    void Grow();
};

// The capture steps one generation may take. A position set up by hand can hold astronomically
// many capture sequences (a flying king in a lattice of pieces on a large board); past this many
// steps the search stops and the list keeps the sequences found so far, every one of them legal,
// so that a generation never takes more than a fraction of a second or more than a few
// megabytes.
inline constexpr int32_t MaxCaptureSteps = 1 << 15;

std::unique_ptr<TMover> CreateMover(int32_t capacity, TGame* game);

// The sum of the bytes of the squares 0 .. squareCount - 1, each read as signed.
int32_t PositionMaterial(const TBoardState& position, int32_t squareCount);

// Appends the legal moves of position from Count on, or only counts them; returns how many.
// leafBudget matters to TMoveRequest::Materials only. Game->Position is left as it was.
int32_t GenerateMoves(TMover& mover, const TBoardState& position, TMoveRequest request,
                      int32_t leafBudget = 0);

// The requests by name: with or without texts; only how many; a search node with this budget.
inline int32_t GenerateMoves(TMover& mover, const TBoardState& position, bool withTexts)
{
    return GenerateMoves(mover, position, withTexts ? TMoveRequest::Texts : TMoveRequest::Positions);
}
inline int32_t CountMoves(TMover& mover, const TBoardState& position)
{
    return GenerateMoves(mover, position, TMoveRequest::Count);
}
inline int32_t GenerateSearchMoves(TMover& mover, const TBoardState& position, int32_t budget)
{
    return GenerateMoves(mover, position, TMoveRequest::Materials, budget);
}
