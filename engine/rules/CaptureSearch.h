// The capture recursion of one generation, and what it shares with the quiet moves: the scratch
// board, the rules, the board and the writer (see TMoveFinder, which adds the quiet moves and the
// choice between the two).
#pragma once

#include "Movers.h"
#include "SquareSets.h"

#include <array>
#include <bit>
#include <cstdint>

// How a capturing piece moves: a man, a king one square at a time, a flying king.
enum class TPiece { Man, King, FlyingKing };

// What a capture sequence sees of the board: the pieces it may still take and the squares it may
// cross or land on. Taking a piece changes both; the scratch board itself is never written.
template <typename TSet>
struct TCaptureView {
    TSet Prey;
    TSet Empty;
};

// The captures of one generation: each piece's sequences depth first, a result written where a
// sequence cannot go on, the greatest-capture rule kept per piece. The writer TOut is described
// with TMoveFinder.
template <typename TSet, typename TSwitches, typename TOut>
class TCaptureSearch {
public:
    using TSides = TSideSquares<TSet>;
    // The list the writer writes into: the rules engine's TMover, or the analysis' own.
    using TList = typename TOut::TList;

    TCaptureSearch(TList& list, const TGame& game, const TBoardState& scratch, TOut& out)
        : List(list), Game(game), Rules(game), Board(*game.Board), Scratch(scratch), Entry(list.Count), Out(out)
    {
    }

    // Read by the writers.
    TList& List;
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

    // The captures of the side's pieces, appended; returns how many. Counting inlines the
    // capture search; the generations that write keep it out of line, which leaves them small
    // enough to keep their sets in registers.
    template <bool White>
    int32_t Captures(const TSides& sides)
    {
        if constexpr (TOut::CountOnly)
            return FindCaptures<White>(sides);
        else
            return FindCapturesOutOfLine<White>(sides);
    }

protected:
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

    // Men with a first jump in direction D: the neighbour is prey and the square beyond empty.
    template <int D>
    [[gnu::always_inline]] TSet CanJump(const TSides& sides) const
    {
        return sides.Men & Step<(D + 2) % 4>(sides.Prey) & JumpSources<D>(Board.Steps, sides.Empty);
    }

    template <bool White>
    [[gnu::noinline]] int32_t FindCapturesOutOfLine(const TSides& sides)
    {
        return FindCaptures<White>(sides);
    }

    template <bool White>
    [[gnu::always_inline]] int32_t FindCaptures(const TSides& sides)
    {
        const int32_t start = List.Count;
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
        return List.Count - start;
    }

    // The first capture of the piece on s: the greatest-capture rule starts over for it.
    void BeginPiece(int32_t s)
    {
        BestDepth = 0;
        PieceStart = List.Count;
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
        WriteCapture<White>(c, crowned ? KingCode<White>() : ManCode<White>());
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
            WriteCapture<White>(x, KingCode<White>());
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
            List.Count = PieceStart;
            BestDepth = Depth;
        }
        return true;
    }

    template <bool White>
    void WriteCapture(int32_t square, int8_t code)
    {
        if constexpr (TOut::CountOnly)
            ++List.Count;
        else
            Out.template Capture<White>(*this, List.NewSlot(), square, code);
    }
};
