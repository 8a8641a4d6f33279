// Finding the legal moves of a position: the choice between captures and quiet moves, the quiet
// steps and the capture recursion. What is written for each move found is a writer's business
// (MoveWriters.h, and the search's and perft's own), so every request finds the same moves in the
// same order.
#pragma once

#include "Movers.h"
#include "SquareSets.h"

#include <array>
#include <bit>
#include <cstdint>

// How a capturing piece moves: a man, a king one square at a time, a flying king.
enum class TPiece { Man, King, FlyingKing };

// The top bit of a set of squares, which JumpDirections reads for a missing square: it must never
// be a square. 64-bit sets serve only boards below it; the wide sets hold every board.
template <typename TSet>
constexpr int32_t TopBit = 8 * static_cast<int32_t>(sizeof(TSet)) - 1;
static_assert(MaxSquareCount <= TopBit<TWideSquareSet>);

// What a capture sequence sees of the board: the pieces it may still take and the squares it may
// cross or land on. Taking a piece changes both; the scratch board itself is never written.
template <typename TSet>
struct TCaptureView {
    TSet Prey;
    TSet Empty;
};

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
//   ManSteps<White>(f, first, second): may write the quiet moves of the men that step in the
//       first and second forward direction all at once, when no king moves; returns whether it did;
//   Quiet(f, slot, from, to, code, counter): the quiet move from -> to, code on to;
//   Capture(f, slot, square, code): the capture being searched, ending on square with code.
template <typename TSet, typename TSwitches, typename TOut>
class TMoveFinder {
public:
    using TSides = TSideSquares<TSet>;

    TMoveFinder(TMover& mover, const TGame& game, const TBoardState& scratch, TOut& out)
        : Mover(mover), Game(game), Rules(game), Board(*game.Board), Scratch(scratch), Entry(mover.Count), Out(out)
    {
    }

    template <bool White>
    void Moves()
    {
        const TSides own = Sides<White>();
        // Only the rules that let both colours move, and some writers, need the other colour's
        // squares.
        const TSides other = Rules.MoveOnlyOwn() && !TOut::BothSides ? TSides{} : Sides<!White>();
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
            if (Captures<White>(own) == 0)
                QuietMoves<White>(own);
            return;
        }
        // The other colour's pieces may move too, each by its own rules, but only while the
        // side to move has a move of its own.
        if (Captures<White>(own) > 0) {
            Captures<!White>(other);
        } else if (Captures<!White>(other) > 0) {
            if (!HasQuietMove<White>(own))
                Mover.Count = Entry;
        } else if (QuietMoves<White>(own) > 0) {
            QuietMoves<!White>(other);
        }
    }

    // Read by the writers.
    TMover& Mover;
    const TGame& Game;
    const TSwitches Rules;
    const TBoard& Board;
    const TBoardState& Scratch;
    // Where this generation's results start.
    const int32_t Entry;
    // The capture being searched: the capturing piece's square, the squares taken so far and how
    // many; with NamesSquares, Named[i] is the square the path names for the jump that takes
    // Taken[i] (Named[0] is Start).
    int32_t Start = 0;
    std::array<uint8_t, MaxSquareCount> Taken;
    int32_t Depth = 0;
    std::array<uint8_t, MaxSquareCount> Named;

    template <bool White>
    int8_t ManCode() const
    {
        return White ? Game.WhiteMan : Game.BlackMan;
    }
    template <bool White>
    int8_t KingCode() const
    {
        return White ? Game.WhiteKing : Game.BlackKing;
    }
    template <bool White>
    int8_t TakenMark() const
    {
        return White ? Game.WhiteTakenMark : Game.BlackTakenMark;
    }
    template <bool White>
    bool IsCrowningSquare(int32_t square) const
    {
        return White ? square >= Board.LastRowStart : square <= Board.FirstRowEnd;
    }
    template <bool White>
    TSet CrowningRow() const
    {
        const TSet below = White ? (TSet{1} << Board.LastRowStart) - 1 : (TSet{1} << (Board.FirstRowEnd + 1)) - 1;
        return White ? ~below : below;
    }
    int32_t Next(int d, int32_t square) const
    {
        return Board.Next[static_cast<size_t>(d)][static_cast<size_t>(square)];
    }
    template <int D>
    TSet Step(TSet set) const
    {
        return StepSet<D>(Board.Steps, set);
    }

private:
    using TView = TCaptureView<TSet>;

    TOut& Out;
    int32_t CaptureSteps = 0;
    // The greatest-capture rule: the longest sequence of the current piece, and Count when its
    // captures began.
    int32_t BestDepth = 0;
    int32_t PieceStart = 0;

    template <bool White>
    TSides Sides() const
    {
        return ScanSide<TSet>(Scratch.Bytes.data(), Board.SquareCount, static_cast<TSet>(Board.Steps.All), White,
                              ManCode<White>(), KingCode<White>(), TakenMark<White>(), Rules.CanTakeOwn());
    }

    // The directions a piece captures in, bit d for direction d: a man forwards, and with
    // CanTakeDown backwards too.
    template <bool White, TPiece Kind>
    unsigned CaptureDirections() const
    {
        if (Kind != TPiece::Man || Rules.CanTakeDown())
            return 0xFu;
        return White ? 0xCu : 0x3u;
    }

    // --- Quiet moves ---

    // Pieces whose neighbour in direction D is empty.
    template <int D>
    [[gnu::always_inline]] TSet CanStep(const TSides& sides, TSet pieces) const
    {
        return pieces & Step<(D + 2) % 4>(sides.Empty);
    }

    template <bool White>
    bool HasQuietMove(const TSides& sides) const
    {
        const TSet men = CanStep<White ? 3 : 0>(sides, sides.Men) | CanStep<White ? 2 : 1>(sides, sides.Men);
        const TSet kings = CanStep<0>(sides, sides.Kings) | CanStep<1>(sides, sides.Kings) |
                           CanStep<2>(sides, sides.Kings) | CanStep<3>(sides, sides.Kings);
        return (men | kings) != 0;
    }

    template <bool White>
    int32_t QuietMoves(const TSides& sides)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
        const int32_t start = Mover.Count;
        const TSet stepFirst = CanStep<first>(sides, sides.Men);
        const TSet stepSecond = CanStep<second>(sides, sides.Men);
        if constexpr (TOut::CountOnly) {
            Mover.Count += CountSquares(stepFirst) + CountSquares(stepSecond);
            ForEachSquare(sides.Kings, [&](int32_t s) { Mover.Count += KingQuietMoveCount(sides, s); });
        } else {
            WriteQuietMoves<White>(sides, stepFirst, stepSecond);
        }
        return Mover.Count - start;
    }

    // Out of line, like the capture search of the generations that write.
    template <bool White>
    [[gnu::noinline]] void WriteQuietMoves(const TSides& sides, TSet stepFirst, TSet stepSecond)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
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
        const int8_t code = (Rules.EnabledMam() && IsCrowningSquare<White>(t)) ? KingCode<White>() : ManCode<White>();
        Out.Quiet(*this, Mover.NewSlot(), s, t, code, 0);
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
        KingTargets(sides, s,
                    [&](int32_t t) { Out.Quiet(*this, Mover.NewSlot(), s, t, KingCode<White>(), counter); });
    }

    int32_t KingQuietMoveCount(const TSides& sides, int32_t s) const
    {
        int32_t count = 0;
        KingTargets(sides, s, [&](int32_t) { ++count; });
        return count;
    }

    // --- Captures ---

    // Men with a first jump in direction D: the neighbour is prey and the square beyond empty.
    template <int D>
    [[gnu::always_inline]] TSet CanJump(const TSides& sides) const
    {
        return sides.Men & Step<(D + 2) % 4>(sides.Prey) & JumpSources<D>(Board.Steps, sides.Empty);
    }

    // Counting inlines the capture search; the generations that write keep it out of line, which
    // leaves them small enough to keep their sets in registers.
    template <bool White>
    int32_t Captures(const TSides& sides)
    {
        if constexpr (TOut::CountOnly)
            return FindCaptures<White>(sides);
        else
            return FindCapturesOutOfLine<White>(sides);
    }

    template <bool White>
    [[gnu::noinline]] int32_t FindCapturesOutOfLine(const TSides& sides)
    {
        return FindCaptures<White>(sides);
    }

    template <bool White>
    [[gnu::always_inline]] int32_t FindCaptures(const TSides& sides)
    {
        const int32_t start = Mover.Count;
        // Most men have no jump at all: find the few that have one, for every man at once.
        TSet jumpers = White ? CanJump<2>(sides) | CanJump<3>(sides) : CanJump<0>(sides) | CanJump<1>(sides);
        if (Rules.CanTakeDown())
            jumpers |= White ? CanJump<0>(sides) | CanJump<1>(sides) : CanJump<2>(sides) | CanJump<3>(sides);
        ForEachSquare(jumpers | sides.Kings, [&](int32_t s) {
            // The piece is lifted: it may cross or end on its own start square.
            const TSet bit = TSet{1} << s;
            const TView view{sides.Prey & ~bit, sides.Empty | bit};
            if (!HasSquare(sides.Kings, s))
                Jumps<White, TPiece::Man, true>(s, view);
            else if (Rules.LongMam())
                FlyingJumps<White, true>(s, 0, view);
            else
                Jumps<White, TPiece::King, true>(s, view);
        });
        return Mover.Count - start;
    }

    // The first capture of the piece on s: the greatest-capture rule starts over for it.
    void BeginPiece(int32_t s)
    {
        BestDepth = 0;
        PieceStart = Mover.Count;
        Depth = 0;
        Start = s;
        Out.BeginPiece(*this, s);
    }

    // The path names square for the jump about to be made.
    void Name(int32_t square)
    {
        if constexpr (TOut::NamesSquares)
            Named[static_cast<size_t>(Depth)] = static_cast<uint8_t>(square);
    }

    // Where a capture of j in direction d lands, or -1: j must be prey and the square beyond it
    // empty.
    int32_t Landing(int32_t j, int d, const TView& view) const
    {
        if (j < 0 || !HasSquare(view.Prey, j))
            return -1;
        const int32_t l = Next(d, j);
        return (l >= 0 && HasSquare(view.Empty, l)) ? l : -1;
    }

    // Of the given directions, those in which the piece on c can capture its neighbour: the
    // neighbour is prey and the square beyond it empty. With all four directions open, which of
    // them pass is anybody's guess, so they are found without a branch: a missing square (-1)
    // reads the top bit of the sets, which is never a square. Two directions are tested one by
    // one, which costs less.
    [[gnu::always_inline]] unsigned JumpDirections(int32_t c, unsigned directions, const TView& view) const
    {
        constexpr int32_t top = TopBit<TSet>;
        const auto& jump = Board.Jump;
        unsigned found = 0;
        if (directions == 0xFu) {
#pragma GCC unroll 4
            for (int d = 0; d < DirectionCount; ++d) {
                const int32_t l = jump[static_cast<size_t>(d)][static_cast<size_t>(c)] & top;
                const int32_t j = Next(d, c) & top;
                found |= static_cast<unsigned>((view.Empty >> l) & (view.Prey >> j) & 1u) << d;
            }
            return found;
        }
#pragma GCC unroll 4
        for (int d = 0; d < DirectionCount; ++d) {
            if ((directions >> d & 1u) == 0)
                continue;
            const int32_t l = jump[static_cast<size_t>(d)][static_cast<size_t>(c)];
            if (l >= 0 && HasSquare(view.Empty, l) && HasSquare(view.Prey, Next(d, c)))
                found |= 1u << d;
        }
        return found;
    }

    // The first square from c in direction d that is not empty, or -1 past the edge.
    int32_t FirstOccupied(int32_t c, int d, const TView& view) const
    {
        int32_t t = Next(d, c);
        while (t >= 0 && HasSquare(view.Empty, t))
            t = Next(d, t);
        return t;
    }

    // Takes the piece on j and searches on: with a taken mark it stays in the way, without one it
    // leaves the board at once.
    template <bool White, typename SearchOn>
    void Capture(int32_t j, TView view, SearchOn searchOn)
    {
        if (CaptureSteps == MaxCaptureSteps) [[unlikely]]
            return;
        ++CaptureSteps;
        Taken[static_cast<size_t>(Depth++)] = static_cast<uint8_t>(j);
        Out.Take(*this, j);
        const TSet bit = TSet{1} << j;
        view.Prey &= ~bit;
        if (TakenMark<White>() == 0)
            view.Empty |= bit;
        searchOn(view);
        Out.Untake(*this, j);
        --Depth;
    }

    // A piece that has just landed on l after a jump in direction d searches on; a man reaching
    // its crowning row may go on as a king.
    template <bool White, TPiece Kind>
    void Continue(int32_t l, int d, const TView& view)
    {
        if (Kind == TPiece::Man && !(Rules.FastMam() && Rules.EnabledMam() && IsCrowningSquare<White>(l)))
            Jumps<White, TPiece::Man, false>(l, view);
        else if (Kind == TPiece::FlyingKing || (Kind == TPiece::Man && Rules.LongMam()))
            FlyingJumps<White, false>(l, d, view);
        else
            Jumps<White, TPiece::King, false>(l, view);
    }

    // The jumps of a man or a one-square king standing on c. At the start of its captures the
    // piece writes nothing when it cannot jump; later a sequence that cannot go on ends on c.
    template <bool White, TPiece Kind, bool First>
    void Jumps(int32_t c, const TView& view)
    {
        bool went = false;
        for (unsigned found = JumpDirections(c, CaptureDirections<White, Kind>(), view); found != 0;
             found &= found - 1) {
            const int d = std::countr_zero(found);
            const int32_t l = Board.Jump[static_cast<size_t>(d)][static_cast<size_t>(c)];
            const int32_t j = Next(d, c);
            if (!went) {
                if constexpr (First)
                    BeginPiece(c);
                Name(c);
                went = true;
            }
            Capture<White>(j, view, [&](const TView& after) { Continue<White, Kind>(l, d, after); });
        }
        if (First || went || !AcceptLength())
            return;
        const bool crowned = Kind == TPiece::King || (Rules.EnabledMam() && IsCrowningSquare<White>(c));
        WriteCapture(c, crowned ? KingCode<White>() : ManCode<White>());
    }

    // A flying king. At the start of its captures it stands on l and looks along every direction;
    // later it has just jumped in direction d and may stop on l or on any empty square beyond,
    // and from each of them it looks at right angles; a capture straight on is tried last.
    template <bool White, bool First>
    void FlyingJumps(int32_t l, int d, const TView& view)
    {
        bool went = false;
        const auto look = [&](int32_t c, int p, int32_t named) {
            const int32_t t = FirstOccupied(c, p, view);
            const int32_t l2 = Landing(t, p, view);
            if (l2 < 0)
                return;
            if (First && !went)
                BeginPiece(c);
            went = true;
            Name(named);
            Capture<White>(t, view, [&](const TView& after) { FlyingJumps<White, false>(l2, p, after); });
        };
        if constexpr (First) {
            for (int p = 0; p < DirectionCount; ++p)
                look(l, p, l);
            return;
        }
        const int across = (d & 1) ? 0 : 1;
        int32_t last = l;
        for (int32_t c = l; c >= 0 && HasSquare(view.Empty, c); c = Next(d, c)) {
            look(c, across, c);
            look(c, across + 2, c);
            last = c;
        }
        // Straight on from the last landing square; the path names the first one.
        look(last, d, l);
        if (went || !AcceptLength())
            return;
        for (int32_t x = l; x >= 0 && HasSquare(view.Empty, x); x = Next(d, x))
            WriteCapture(x, KingCode<White>());
    }

    // The greatest-capture rule, per piece: a shorter sequence is refused, a longer one
    // withdraws the piece's earlier results.
    bool AcceptLength()
    {
        if (!Rules.TakeBiggest())
            return true;
        if (BestDepth > Depth)
            return false;
        if (BestDepth < Depth) {
            Mover.Count = PieceStart;
            BestDepth = Depth;
        }
        return true;
    }

    void WriteCapture(int32_t square, int8_t code)
    {
        if constexpr (TOut::CountOnly)
            ++Mover.Count;
        else
            Out.Capture(*this, Mover.NewSlot(), square, code);
    }
};
