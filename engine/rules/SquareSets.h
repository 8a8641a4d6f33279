// Sets of square codes as bit masks: read from a position's bytes, stepped diagonally as a whole,
// counted and visited. The move generator uses them to find out cheaply which pieces can move or
// capture at all.
#pragma once

#include "Boards.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The top bit of a set of squares, which JumpDirections reads for a missing square: it must never
// be a square. 64-bit sets serve only boards below it; the wide sets hold every board.
template <typename TSet>
constexpr int32_t TopBit = 8 * static_cast<int32_t>(sizeof(TSet)) - 1;
static_assert(MaxSquareCount <= TopBit<TWideSquareSet>);

// The one choice of the set width, for the rules engine and the analysis alike: calls run with a
// value of the narrowest set type that holds every square of board below its top bit.
template <typename Run>
decltype(auto) WithSquareSet(const TBoard& board, Run run)
{
    if (board.SquareCount > TopBit<uint64_t>)
        return run(TWideSquareSet{0});
    return run(uint64_t{0});
}

// One side's squares in a position, read from the bytes of the square codes below count.
template <typename TSet>
struct TSideSquares {
    TSet Men = 0;
    TSet Kings = 0;
    // The bytes the side may jump: with takeAny every byte but 0 and mark, else those of the
    // other sign.
    TSet Prey = 0;
    TSet Empty = 0;
};

// valid: the squares below count.
template <typename TSet>
inline TSideSquares<TSet> ScanSide(const int8_t* bytes, int32_t count, TSet valid, bool white, int8_t man,
                                   int8_t king, int8_t mark, bool takeAny)
{
    TSideSquares<TSet> sets;
    int32_t s = 0;
#if defined(__SSE2__)
    // Blocks of 16 bytes up to square 95, so never past the 100 bytes of a position; bits past
    // count are cut below.
    const __m128i zero = _mm_setzero_si128();
    const __m128i men = _mm_set1_epi8(man);
    const __m128i kings = _mm_set1_epi8(king);
    const __m128i marks = _mm_set1_epi8(mark);
    const auto bits = [](__m128i mask) { return static_cast<TSet>(static_cast<uint32_t>(_mm_movemask_epi8(mask))); };
    for (; s < count && s < 96; s += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + s));
        const __m128i isEmpty = _mm_cmpeq_epi8(v, zero);
        TSet prey;
        if (takeAny)
            prey = bits(_mm_or_si128(isEmpty, _mm_cmpeq_epi8(v, marks))) ^ 0xFFFFu;
        else
            prey = bits(white ? _mm_cmplt_epi8(v, zero) : _mm_cmpgt_epi8(v, zero));
        sets.Men |= bits(_mm_cmpeq_epi8(v, men)) << s;
        sets.Kings |= bits(_mm_cmpeq_epi8(v, kings)) << s;
        sets.Prey |= prey << s;
        sets.Empty |= bits(isEmpty) << s;
    }
#endif
    for (; s < count; ++s) {
        const int8_t v = bytes[s];
        const TSet bit = TSet{1} << s;
        const bool prey = takeAny ? v != 0 && v != mark : (white ? v < 0 : v > 0);
        sets.Men |= v == man ? bit : 0;
        sets.Kings |= v == king ? bit : 0;
        sets.Prey |= prey ? bit : 0;
        sets.Empty |= v == 0 ? bit : 0;
    }
    sets.Men &= valid;
    sets.Kings &= valid;
    sets.Prey &= valid;
    sets.Empty &= valid;
    return sets;
}

// The sum of the first count bytes, each read as signed.
inline int32_t SumBytes(const int8_t* bytes, int32_t count)
{
    int32_t sum = 0;
    int32_t k = 0;
#if defined(__SSE2__)
    // Flipping the top bit adds 128 to each signed byte; the sum of absolute differences against
    // zero then adds up eight bytes in each 64-bit half, and the bias is taken off at the end.
    const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero;
    for (; k + 16 <= count; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_xor_si128(v, bias), zero));
    }
    sum = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)) - 128 * k;
#endif
    for (; k < count; ++k)
        sum += bytes[k];
    return sum;
}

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

// The squares whose neighbour two steps away in direction D is a member of set.
template <int D, typename TSet>
inline TSet JumpSources(const TBoardSteps& steps, TSet set)
{
    const TSet from = static_cast<TSet>(steps.JumpFrom[D]);
    if constexpr (D >= 2)
        return (set >> steps.JumpDelta[D]) & from;
    else
        return (set << steps.JumpDelta[D]) & from;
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
