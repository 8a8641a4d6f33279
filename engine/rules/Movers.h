// The move generator: every legal move of a position, as resulting positions, paths and texts.
#pragma once

#include "Games.h"
#include "Moves.h"

#include <cstdint>
#include <memory>
#include <vector>

// The result list of generations. A generation appends from Count on and never clears it; the
// search uses it as a stack of the lists along its line, setting Count back as it leaves a node.
struct TMover {
    std::vector<TBoardState> Positions;
    // Written by TMoveRequest::Texts only.
    std::vector<TMoveText> Texts;
    std::vector<TMovePath> Paths;
    // One number per result, written by the generations that need one: the search's material of
    // each result (GenerateSearchMoves) and perft's count of its replies.
    std::vector<int32_t> Values;
    int32_t Count = 0;
    int32_t Capacity = 0;
    // Whose rules, board and piece codes the generations use; never written.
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

// What a generation of the move list writes for each legal move, from Count on. Every request
// finds the same moves in the same order.
enum class TMoveRequest : uint8_t {
    // Positions, Paths and Texts: moves to show, match, record or play.
    Texts,
    // Positions only: walking the tree of moves.
    Positions,
    // Nothing: only how many. Count and the arrays are left as they were.
    Count,
};

// Appends the legal moves of position from Count on, or only counts them; returns how many.
int32_t GenerateMoves(TMover& mover, const TBoardState& position, TMoveRequest request);

// The requests by name: with or without texts (and paths); only how many.
inline int32_t GenerateMoves(TMover& mover, const TBoardState& position, bool withTexts)
{
    return GenerateMoves(mover, position, withTexts ? TMoveRequest::Texts : TMoveRequest::Positions);
}
inline int32_t CountMoves(TMover& mover, const TBoardState& position)
{
    return GenerateMoves(mover, position, TMoveRequest::Count);
}

// How many times GenerateMoves has run on the calling thread: tests count what a move costs.
int64_t GenerationsOnThisThread();
