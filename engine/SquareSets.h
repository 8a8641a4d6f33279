// Sets of square codes as bit masks, and the diagonal step of a whole set at once. The move
// generator uses them to find out cheaply which pieces can move or capture at all.
#pragma once

#include "Boards.h"

#include <bit>
#include <cstdint>

// The set of neighbours in direction D of the members of set (members without one drop out).
template <int D, typename TSet>
inline TSet StepSet(const TBoardSteps& steps, TSet set)
{
    const TSet a = set & static_cast<TSet>(steps.Group[D][0]);
    const TSet b = set & static_cast<TSet>(steps.Group[D][1]);
    if constexpr (D >= 2)
        return (a << steps.Delta[D][0]) | (b << steps.Delta[D][1]);
    else
        return (a >> steps.Delta[D][0]) | (b >> steps.Delta[D][1]);
}

inline int32_t LowestSquare(uint64_t set)
{
    return std::countr_zero(set);
}

inline int32_t LowestSquare(TWideSquareSet set)
{
    const auto low = static_cast<uint64_t>(set);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<uint64_t>(set >> 64));
}

// By halves, quarters and so on: the portable build has no population-count instruction, and
// the library call it would fall back on costs more.
inline int32_t CountSquares(uint64_t set)
{
    set -= (set >> 1) & 0x5555555555555555ull;
    set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int32_t>((set * 0x0101010101010101ull) >> 56);
}

inline int32_t CountSquares(TWideSquareSet set)
{
    return CountSquares(static_cast<uint64_t>(set)) + CountSquares(static_cast<uint64_t>(set >> 64));
}

template <typename TSet>
inline bool HasSquare(TSet set, int32_t square)
{
    return ((set >> square) & 1) != 0;
}

// Calls visit(square) for every member in ascending order.
template <typename TSet, typename Visit>
inline void ForEachSquare(TSet set, Visit visit)
{
    for (; set != 0; set &= set - 1)
        visit(LowestSquare(set));
}
