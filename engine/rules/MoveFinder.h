// Finding the legal moves of a position: the choice between captures and quiet moves, and the
// quiet steps; the capture recursion is TCaptureSearch's. What is written for each move found is a
// writer's business (MoveWriters.h, and the five levels' search's, perft's and the analysis' own),
// so every request of both players finds the same moves in the same order.
#pragma once

#include "CaptureSearch.h"

#include <cstdint>

// Whether a piece of the side can step to an empty neighbour: a man forwards, a king any way.
template <bool White, typename TSet>
bool HasQuietMove(const TBoardSteps& steps, const TSideSquares<TSet>& sides)
{
    const TSet men = StepSet<White ? 3 : 0>(steps, sides.Men) | StepSet<White ? 2 : 1>(steps, sides.Men);
    const TSet kings = StepSet<0>(steps, sides.Kings) | StepSet<1>(steps, sides.Kings) |
                       StepSet<2>(steps, sides.Kings) | StepSet<3>(steps, sides.Kings);
    return ((men | kings) & sides.Empty) != 0;
}

// One generation over the scratch board (the position with its side byte already switched, or
// the position itself when nothing is written), under the game's rules and board. Routines that
// differ by colour are templates on White. TSet holds a set of squares: 64 bits where the board
// has room, else 128. Results go from the mover's Count on, one slot each; the writer (TOut)
// fills the slots. The finder calls it, passing itself as f:
//   CountOnly (constant): no slot is written, the finder only advances Count, counting quiet
//       moves by whole sets;
//   BothSides (constant): the writer needs the other colour's squares even when only the side to
//       move moves: Begin<White>(f, own, other) gets them before anything is found;
//   NamesSquares (constant): the finder keeps Named, the squares a path names;
//   BeginPiece(f, s), Take(f, j), Untake(f, j): the capture being searched;
//   QuietBySets (constant): quiet moves in the order of the sets (the men stepping in the first
//       forward direction, then in the second, then the kings) instead of by square;
//   ManSteps<White>(f, first, second): may write the quiet moves of the men that step in the
//       first and second forward direction all at once, when no king moves; returns whether it did;
//   Quiet<White>(f, slot, from, to, code, counter): the quiet move from -> to, code on to;
//   Capture<White>(f, slot, square, code): the capture being searched, ending on square with code.
// The list (TOut::TList) has a Count and a NewSlot() that makes room for one more result.
template <typename TSet, typename TSwitches, typename TOut>
class TMoveFinder : public TCaptureSearch<TSet, TSwitches, TOut> {
    using TBase = TCaptureSearch<TSet, TSwitches, TOut>;

public:
    using typename TBase::TSides;
    using TBase::TBase;
    using TBase::Board;
    using TBase::Entry;
    using TBase::List;
    using TBase::Next;
    using TBase::Rules;
    using TBase::Scratch;

    template <bool White>
    void Moves()
    {
        const TSides own = this->template Sides<White>();
        // Only the rules that let both colours move, and some writers, need the other colour's
        // squares.
        const TSides other = Rules.MoveOnlyOwn() && !TOut::BothSides ? TSides{} : this->template Sides<!White>();
        if constexpr (TOut::BothSides)
            Out.template Begin<White>(*this, own, other);
        MovesFrom<White>(own, other);
    }

    // The moves of the side to move, given the squares of its pieces (own) and of the other
    // colour's (other, read only when both colours move).
    template <bool White>
    void MovesFrom(const TSides& own, const TSides& other)
    {
        if (Rules.MoveOnlyOwn()) {
            if (this->template Captures<White>(own) == 0)
                QuietMoves<White>(own);
            return;
        }
        // The other colour's pieces may move too, each by its own rules, but only while the
        // side to move has a move of its own.
        if (this->template Captures<White>(own) > 0) {
            this->template Captures<!White>(other);
        } else if (this->template Captures<!White>(other) > 0) {
            if (!HasQuietMove<White>(Board.Steps, own))
                List.Count = Entry;
        } else if (QuietMoves<White>(own) > 0) {
            QuietMoves<!White>(other);
        }
    }

private:
    using TBase::Out;

    // Pieces whose neighbour in direction D is empty.
    template <int D>
    [[gnu::always_inline]] TSet CanStep(const TSides& sides, TSet pieces) const
    {
        return pieces & this->template Step<(D + 2) % 4>(sides.Empty);
    }

    template <bool White>
    int32_t QuietMoves(const TSides& sides)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
        const int32_t start = List.Count;
        const TSet stepFirst = CanStep<first>(sides, sides.Men);
        const TSet stepSecond = CanStep<second>(sides, sides.Men);
        if constexpr (TOut::CountOnly) {
            List.Count += CountSquares(stepFirst) + CountSquares(stepSecond);
            ForEachSquare(sides.Kings, [&](int32_t s) { List.Count += KingQuietMoveCount(sides, s); });
        } else {
            WriteQuietMoves<White>(sides, stepFirst, stepSecond);
        }
        return List.Count - start;
    }

    // Out of line, like the capture search of the generations that write.
    template <bool White>
    [[gnu::noinline]] void WriteQuietMoves(const TSides& sides, TSet stepFirst, TSet stepSecond)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
        if constexpr (TOut::QuietBySets) {
            ForEachSquare(stepFirst, [&](int32_t s) { ManQuietMove<White>(s, Next(first, s)); });
            ForEachSquare(stepSecond, [&](int32_t s) { ManQuietMove<White>(s, Next(second, s)); });
            ForEachSquare(sides.Kings, [&](int32_t s) { KingQuietMoves<White>(sides, s); });
            return;
        }
        if (sides.Kings == 0 && Out.template ManSteps<White>(*this, stepFirst, stepSecond))
            return;
        ForEachSquare(stepFirst | stepSecond | sides.Kings, [&](int32_t s) {
            if (HasSquare(sides.Kings, s)) {
                KingQuietMoves<White>(sides, s);
                return;
            }
            if (HasSquare(stepFirst, s))
                ManQuietMove<White>(s, Next(first, s));
            if (HasSquare(stepSecond, s))
                ManQuietMove<White>(s, Next(second, s));
        });
    }

    template <bool White>
    void ManQuietMove(int32_t s, int32_t t)
    {
        const bool crowned = Rules.EnabledMam() && this->template IsCrowningSquare<White>(t);
        const int8_t code = crowned ? this->template KingCode<White>() : this->template ManCode<White>();
        Out.template Quiet<White>(*this, List.NewSlot(), s, t, code, 0);
    }

    // Along each direction in turn, nearest first; one square only unless kings fly.
    template <typename Visit>
    void KingTargets(const TSides& sides, int32_t s, Visit visit) const
    {
        for (int d = 0; d < DirectionCount; ++d) {
            for (int32_t t = Next(d, s); t >= 0 && HasSquare(sides.Empty, t); t = Next(d, t)) {
                visit(t);
                if (!Rules.LongMam())
                    break;
            }
        }
    }

    template <bool White>
    void KingQuietMoves(const TSides& sides, int32_t s)
    {
        const auto counter = static_cast<int8_t>(Scratch[Board.CounterIndex] + 1);
        const int8_t king = this->template KingCode<White>();
        KingTargets(sides, s, [&](int32_t t) { Out.template Quiet<White>(*this, List.NewSlot(), s, t, king, counter); });
    }

    int32_t KingQuietMoveCount(const TSides& sides, int32_t s) const
    {
        int32_t count = 0;
        KingTargets(sides, s, [&](int32_t) { ++count; });
        return count;
    }
};
