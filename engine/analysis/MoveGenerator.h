// The analysis' move generator: the legal moves of a TPosition under the game's rules, the same
// moves GenerateMoves finds (as resulting positions and texts), found on square sets. The capture
// recursion walks the sequences in the rules engine's order, so that its cap on capture steps
// cuts a monstrous position at the same place.
#pragma once

#include "Movers.h"
#include "Moves.h"
#include "Position.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace Analysis {

// Moves appended by generations; Paths runs parallel to Moves when paths were asked for.
template <typename TSet>
struct TMoveList {
    std::vector<TMove<TSet>> Moves;
    std::vector<TMovePath> Paths;

    size_t Size() const { return Moves.size(); }
    void Clear()
    {
        Moves.clear();
        Paths.clear();
    }
};

template <typename TSet>
class TMoveGenerator {
public:
    TMoveGenerator(const TBoard& board, const TRules& rules) : Board(board), Rules(rules) {}

    const TBoard& GetBoard() const { return Board; }
    const TRules& GetRules() const { return Rules; }

    // Appends the legal moves of position to list, with their paths when withPaths; returns how
    // many.
    int32_t Generate(const TPosition<TSet>& position, TMoveList<TSet>& list, bool withPaths)
    {
        List = &list;
        WithPaths = withPaths;
        CaptureSteps = 0;
        const size_t entry = list.Size();
        if (position.Side == White)
            MovesOf<White>(position, entry);
        else
            MovesOf<Black>(position, entry);
        return static_cast<int32_t>(list.Size() - entry);
    }

    // Appends the captures of position, when each side moves its own pieces only, and returns how
    // many: a quiet position at the search's horizon is judged without its quiet moves.
    int32_t GenerateCaptures(const TPosition<TSet>& position, TMoveList<TSet>& list)
    {
        List = &list;
        WithPaths = false;
        CaptureSteps = 0;
        const TSides own = Sides(position, position.Side);
        return static_cast<int32_t>(position.Side == White ? Captures<White>(own) : Captures<Black>(own));
    }

    // Whether the side to move has a move that is no capture, the same proviso.
    bool HasQuietMove(const TPosition<TSet>& position) const
    {
        const TSides own = Sides(position, position.Side);
        return position.Side == White ? HasQuietMove<White>(own) : HasQuietMove<Black>(own);
    }

    // How many moves Generate would append. Quiet moves are counted by whole sets, without
    // writing them; scratch holds captures while they are searched and is left empty.
    int32_t Count(const TPosition<TSet>& position, TMoveList<TSet>& scratch)
    {
        if (!Rules.MoveOnlyOwn)
            return CountByGenerating(position, scratch);
        List = &scratch;
        WithPaths = false;
        CaptureSteps = 0;
        scratch.Clear();
        return position.Side == White ? CountOwn<White>(position) : CountOwn<Black>(position);
    }

private:
    int32_t CountByGenerating(const TPosition<TSet>& position, TMoveList<TSet>& scratch)
    {
        scratch.Clear();
        const int32_t count = Generate(position, scratch, false);
        scratch.Clear();
        return count;
    }

    template <int C>
    int32_t CountOwn(const TPosition<TSet>& position)
    {
        const TSides sides = Sides(position, C);
        const auto captures = static_cast<int32_t>(Captures<C>(sides));
        List->Clear();
        if (captures > 0)
            return captures;
        const TBoardSteps& steps = Board.Steps;
        int32_t count = CountSquares(StepSet<Forward<C>(0)>(steps, sides.Men) & sides.Empty) +
                        CountSquares(StepSet<Forward<C>(1)>(steps, sides.Men) & sides.Empty);
        ForEachSquare(sides.Kings, [&](int32_t s) { KingTargets(sides, s, [&](int32_t) { ++count; }); });
        return count;
    }

    // One colour's pieces and what they see: the squares they may take and the empty squares.
    struct TSides {
        TSet Men = 0;
        TSet Kings = 0;
        TSet Prey = 0;
        TSet Empty = 0;
    };
    // What a capture sequence sees: taking a piece changes both.
    struct TView {
        TSet Prey;
        TSet Empty;
    };
    enum class TKind { Man, King, FlyingKing };

    const TBoard& Board;
    const TRules Rules;
    // The generation under way.
    TMoveList<TSet>* List = nullptr;
    bool WithPaths = false;
    int32_t CaptureSteps = 0;
    // The capture being searched: its piece's start, the pieces taken (in order and as a set) and,
    // for the path, the square named for each jump; the greatest-capture rule's longest sequence
    // of the piece and where its moves begin.
    int32_t Start = 0;
    int32_t Depth = 0;
    TSet TakenSet = 0;
    std::array<uint8_t, MaxSquareCount> Taken{};
    std::array<uint8_t, MaxSquareCount> Named{};
    int32_t BestDepth = 0;
    size_t PieceStart = 0;

    static constexpr TSet Bit(int32_t square) { return TSet{1} << square; }
    int32_t Next(int d, int32_t square) const
    {
        return Board.Next[static_cast<size_t>(d)][static_cast<size_t>(square)];
    }
    template <int C>
    bool IsCrowningSquare(int32_t square) const
    {
        return C == White ? square >= Board.LastRowStart : square <= Board.FirstRowEnd;
    }
    // A man's forward directions: up for White, down for Black.
    template <int C>
    static constexpr int Forward(int i)
    {
        return C == White ? 3 - i : i;
    }

    TSides Sides(const TPosition<TSet>& position, int color) const
    {
        const TSet occupied = position.Occupied();
        TSides sides;
        sides.Men = position.Men[static_cast<size_t>(color)];
        sides.Kings = position.Kings[static_cast<size_t>(color)];
        sides.Empty = static_cast<TSet>(Board.Steps.All) & ~occupied;
        sides.Prey = Rules.CanTakeOwn ? occupied : position.Pieces(color ^ 1);
        return sides;
    }

    // Captures are compulsory. When both colours may move, the other colour's pieces move by their
    // own rules, but only while the side to move has a move of its own.
    template <int C>
    void MovesOf(const TPosition<TSet>& position, size_t entry)
    {
        const TSides own = Sides(position, C);
        if (Rules.MoveOnlyOwn) {
            if (Captures<C>(own) == 0)
                QuietMoves<C>(own);
            return;
        }
        const TSides other = Sides(position, C ^ 1);
        if (Captures<C>(own) > 0) {
            Captures<C ^ 1>(other);
        } else if (Captures<C ^ 1>(other) > 0) {
            if (!HasQuietMove<C>(own))
                Truncate(entry);
        } else if (QuietMoves<C>(own) > 0) {
            QuietMoves<C ^ 1>(other);
        }
    }

    void Truncate(size_t size)
    {
        List->Moves.resize(size);
        if (WithPaths)
            List->Paths.resize(size);
    }

    template <int C>
    bool HasQuietMove(const TSides& sides) const
    {
        const TBoardSteps& steps = Board.Steps;
        TSet targets = StepSet<Forward<C>(0)>(steps, sides.Men) | StepSet<Forward<C>(1)>(steps, sides.Men);
        targets |= StepSet<0>(steps, sides.Kings) | StepSet<1>(steps, sides.Kings) |
                   StepSet<2>(steps, sides.Kings) | StepSet<3>(steps, sides.Kings);
        return (targets & sides.Empty) != 0;
    }

    template <int C>
    size_t QuietMoves(const TSides& sides)
    {
        const size_t start = List->Size();
        ManQuietMoves<C, Forward<C>(0)>(sides);
        ManQuietMoves<C, Forward<C>(1)>(sides);
        ForEachSquare(sides.Kings, [&](int32_t s) {
            KingTargets(sides, s, [&](int32_t t) { AddQuiet(s, t, PieceKind(C, true)); });
        });
        return List->Size() - start;
    }

    // The squares a king on s can step to: along each direction, one square unless kings fly.
    template <typename Visit>
    void KingTargets(const TSides& sides, int32_t s, Visit visit) const
    {
        for (int d = 0; d < DirectionCount; ++d) {
            for (int32_t t = Next(d, s); t >= 0 && HasSquare(sides.Empty, t); t = Next(d, t)) {
                visit(t);
                if (!Rules.LongMam)
                    break;
            }
        }
    }

    template <int C, int D>
    void ManQuietMoves(const TSides& sides)
    {
        const TSet targets = StepSet<D>(Board.Steps, sides.Men) & sides.Empty;
        ForEachSquare(targets, [&](int32_t t) {
            const bool crowned = Rules.EnabledMam && IsCrowningSquare<C>(t);
            AddQuiet(Next((D + 2) % 4, t), t, PieceKind(C, crowned));
        });
    }

    void AddQuiet(int32_t from, int32_t to, int kind)
    {
        List->Moves.push_back({0, static_cast<uint8_t>(from), static_cast<uint8_t>(to), static_cast<uint8_t>(kind)});
        if (WithPaths) {
            TMovePath& path = List->Paths.emplace_back();
            path.Start = static_cast<uint8_t>(from);
            path.StopCount = 1;
            path.Stops[0] = static_cast<uint8_t>(to);
        }
    }

    // Men with a first jump in direction D: the neighbour is prey and the square beyond empty.
    template <int D>
    TSet CanJump(const TSides& sides) const
    {
        return sides.Men & StepSet<(D + 2) % 4>(Board.Steps, sides.Prey) & JumpSources<D>(Board.Steps, sides.Empty);
    }

    template <int C>
    size_t Captures(const TSides& sides)
    {
        const size_t start = List->Size();
        TSet jumpers = CanJump<Forward<C>(0)>(sides) | CanJump<Forward<C>(1)>(sides);
        if (Rules.CanTakeDown)
            jumpers |= CanJump<Forward<C ^ 1>(0)>(sides) | CanJump<Forward<C ^ 1>(1)>(sides);
        ForEachSquare(jumpers | sides.Kings, [&](int32_t s) {
            // The piece is lifted: it may cross or end on its own start square.
            const TView view{sides.Prey & ~Bit(s), sides.Empty | Bit(s)};
            if (!HasSquare(sides.Kings, s))
                Jumps<C, TKind::Man, true>(s, view);
            else if (Rules.LongMam)
                FlyingJumps<C, true>(s, 0, view);
            else
                Jumps<C, TKind::King, true>(s, view);
        });
        return List->Size() - start;
    }

    void BeginPiece(int32_t s)
    {
        BestDepth = 0;
        PieceStart = List->Size();
        Depth = 0;
        Start = s;
    }

    // Takes the piece on j and searches on: under the Turkish strike it stays in the way until
    // the move ends, otherwise it leaves at once.
    template <typename SearchOn>
    void Capture(int32_t j, TView view, SearchOn searchOn)
    {
        if (CaptureSteps == MaxCaptureSteps) [[unlikely]]
            return;
        ++CaptureSteps;
        Taken[static_cast<size_t>(Depth++)] = static_cast<uint8_t>(j);
        TakenSet |= Bit(j);
        view.Prey &= ~Bit(j);
        if (!Rules.TourkTake)
            view.Empty |= Bit(j);
        searchOn(view);
        TakenSet &= ~Bit(j);
        --Depth;
    }

    // After landing on l from a jump in direction d; a man on its crowning row may go on as a king.
    template <int C, TKind Kind>
    void Continue(int32_t l, int d, const TView& view)
    {
        if (Kind == TKind::Man && !(Rules.FastMam && Rules.EnabledMam && IsCrowningSquare<C>(l)))
            Jumps<C, TKind::Man, false>(l, view);
        else if (Kind == TKind::FlyingKing || (Kind == TKind::Man && Rules.LongMam))
            FlyingJumps<C, false>(l, d, view);
        else
            Jumps<C, TKind::King, false>(l, view);
    }

    // A man or a one-square king on c. A sequence that cannot go on ends on c.
    template <int C, TKind Kind, bool First>
    void Jumps(int32_t c, const TView& view)
    {
        const bool allDirections = Kind != TKind::Man || Rules.CanTakeDown;
        bool went = false;
        for (int d = 0; d < DirectionCount; ++d) {
            if (!allDirections && d != Forward<C>(0) && d != Forward<C>(1))
                continue;
            const int32_t l = Board.Jump[static_cast<size_t>(d)][static_cast<size_t>(c)];
            const int32_t j = Next(d, c);
            if (l < 0 || !HasSquare(view.Empty, l) || !HasSquare(view.Prey, j))
                continue;
            if (!went) {
                if constexpr (First)
                    BeginPiece(c);
                Named[static_cast<size_t>(Depth)] = static_cast<uint8_t>(c);
                went = true;
            }
            Capture(j, view, [&](const TView& after) { Continue<C, Kind>(l, d, after); });
        }
        if (First || went || !AcceptLength())
            return;
        const bool crowned = Kind == TKind::King || (Rules.EnabledMam && IsCrowningSquare<C>(c));
        AddCapture(c, PieceKind(C, crowned));
    }

    int32_t FirstOccupied(int32_t c, int d, const TView& view) const
    {
        int32_t t = Next(d, c);
        while (t >= 0 && HasSquare(view.Empty, t))
            t = Next(d, t);
        return t;
    }

    // A flying king: first on l looking every way; later just after a jump in direction d, free
    // to stop on l or beyond, turning at right angles from any of those squares, or capturing
    // straight on (tried last; the path names l for it).
    template <int C, bool First>
    void FlyingJumps(int32_t l, int d, const TView& view)
    {
        bool went = false;
        const auto look = [&](int32_t c, int p, int32_t named) {
            const int32_t t = FirstOccupied(c, p, view);
            if (t < 0 || !HasSquare(view.Prey, t))
                return;
            const int32_t l2 = Next(p, t);
            if (l2 < 0 || !HasSquare(view.Empty, l2))
                return;
            if (First && !went)
                BeginPiece(c);
            went = true;
            Named[static_cast<size_t>(Depth)] = static_cast<uint8_t>(named);
            Capture(t, view, [&](const TView& after) { FlyingJumps<C, false>(l2, p, after); });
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
        look(last, d, l);
        if (went || !AcceptLength())
            return;
        for (int32_t x = l; x >= 0 && HasSquare(view.Empty, x); x = Next(d, x))
            AddCapture(x, PieceKind(C, true));
    }

    // The greatest-capture rule, per piece: a shorter sequence is refused, a longer one withdraws
    // the piece's earlier moves.
    bool AcceptLength()
    {
        if (!Rules.TakeBiggest)
            return true;
        if (BestDepth > Depth)
            return false;
        if (BestDepth < Depth) {
            Truncate(PieceStart);
            BestDepth = Depth;
        }
        return true;
    }

    void AddCapture(int32_t square, int kind)
    {
        List->Moves.push_back(
            {TakenSet, static_cast<uint8_t>(Start), static_cast<uint8_t>(square), static_cast<uint8_t>(kind)});
        if (!WithPaths)
            return;
        TMovePath& path = List->Paths.emplace_back();
        const auto depth = static_cast<size_t>(Depth);
        path.Start = static_cast<uint8_t>(Start);
        path.StopCount = static_cast<uint8_t>(depth);
        path.TakenCount = static_cast<uint8_t>(depth);
        std::copy_n(Named.begin() + 1, depth - 1, path.Stops.begin());
        path.Stops[depth - 1] = static_cast<uint8_t>(square);
        std::copy_n(Taken.begin(), depth, path.Taken.begin());
    }
};

}  // namespace Analysis
