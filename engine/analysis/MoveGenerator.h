// The analysis' move generator: the legal moves of a TPosition as compact moves, found by the rules
// engine's move finder, so that both players find the same moves by the same code. Its own are
// the list, the writer of a compact move and the requests of the search: every move, the captures
// alone, whether a quiet move exists, how many.
#pragma once

#include "MoveFinder.h"
#include "MoveWriters.h"
#include "Moves.h"
#include "Position.h"
#include "RuleSwitches.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Analysis {

// Moves appended by generations from Count on; Paths runs parallel to Moves when paths were asked
// for. The arrays only grow, so a list reused from node to node allocates nothing.
template <typename TSet>
struct TMoveList {
    std::vector<TMove<TSet>> Moves;
    std::vector<TMovePath> Paths;
    int32_t Count = 0;

    size_t Size() const { return static_cast<size_t>(Count); }
    void Clear() { Count = 0; }
    int32_t NewSlot()
    {
        if (static_cast<size_t>(Count) == Moves.size()) [[unlikely]]
            Grow();
        return Count++;
    }
    // Out of line, so that NewSlot is inlined where moves are written.
    [[gnu::noinline]] void Grow() { Moves.resize(std::max<size_t>(2 * Moves.size(), 32)); }
    const TMove<TSet>* begin() const { return Moves.data(); }
    const TMove<TSet>* end() const { return Moves.data() + Count; }
};

// Writes each move the finder finds as a TMove, and its path when WithPaths. The quiet moves come
// in the order of the sets, the order the search's table keeps its best moves by.
template <typename TSet, bool WithPaths>
class TCompactWriter : public TMoveWriter {
public:
    using TList = TMoveList<TSet>;
    static constexpr bool NamesSquares = WithPaths;
    static constexpr bool QuietBySets = true;

    template <typename TFinder>
    void Take(const TFinder&, int32_t j)
    {
        Taken |= TSet{1} << j;
    }
    template <typename TFinder>
    void Untake(const TFinder&, int32_t j)
    {
        Taken &= ~(TSet{1} << j);
    }
    template <bool White, typename TFinder>
    void Quiet(const TFinder& f, int32_t slot, int32_t from, int32_t to, int8_t code, int8_t)
    {
        f.List.Moves[static_cast<size_t>(slot)] = {0, static_cast<uint8_t>(from), static_cast<uint8_t>(to),
                                                   Kind<White>(f, code)};
        if constexpr (WithPaths)
            WriteQuietPath(from, to, PathOf(f, slot));
    }
    template <bool White, typename TFinder>
    void Capture(const TFinder& f, int32_t slot, int32_t square, int8_t code)
    {
        f.List.Moves[static_cast<size_t>(slot)] = {Taken, static_cast<uint8_t>(f.Start), static_cast<uint8_t>(square),
                                                   Kind<White>(f, code)};
        if constexpr (WithPaths)
            WriteCapturePath(f, square, PathOf(f, slot));
    }

private:
    // The pieces the capture being searched has taken.
    TSet Taken = 0;

    template <bool White, typename TFinder>
    static uint8_t Kind(const TFinder& f, int8_t code)
    {
        return static_cast<uint8_t>(PieceKind(White ? Analysis::White : Analysis::Black,
                                              code == f.template KingCode<White>()));
    }
    template <typename TFinder>
    static TMovePath& PathOf(const TFinder& f, int32_t slot)
    {
        if (f.List.Paths.size() < f.List.Moves.size())
            f.List.Paths.resize(f.List.Moves.size());
        return f.List.Paths[static_cast<size_t>(slot)];
    }
};

template <typename TSet>
class TMoveGenerator {
public:
    explicit TMoveGenerator(const TGame& game) : Game(game), Board(*game.Board), CanTakeOwn(game.CanTakeOwn != 0) {}

    // Appends the legal moves of position to list, with their paths when withPaths; returns how
    // many.
    int32_t Generate(const TPosition<TSet>& position, TMoveList<TSet>& list, bool withPaths)
    {
        if (withPaths)
            return Moves<TCompactWriter<TSet, true>>(position, list);
        return Moves<TCompactWriter<TSet, false>>(position, list);
    }

    // Appends the captures of position, when each side moves its own pieces only, and returns how
    // many: a quiet position at the search's horizon is judged without its quiet moves.
    int32_t GenerateCaptures(const TPosition<TSet>& position, TMoveList<TSet>& list)
    {
        TCompactWriter<TSet, false> out;
        TFinder<TCompactWriter<TSet, false>> finder(list, Game, NoBytes, out);
        const TSides own = Sides(position, position.Side);
        return position.Side == White ? finder.template Captures<true>(own) : finder.template Captures<false>(own);
    }

    // Whether the side to move has a move that is no capture, the same proviso.
    bool HasQuietMove(const TPosition<TSet>& position) const
    {
        const TSides own = Sides(position, position.Side);
        return position.Side == White ? ::HasQuietMove<true>(Board.Steps, own) : ::HasQuietMove<false>(Board.Steps, own);
    }

    // How many moves Generate would append, found without writing them; list is left as it was.
    int32_t Count(const TPosition<TSet>& position, TMoveList<TSet>& list)
    {
        const int32_t entry = list.Count;
        const int32_t count = Moves<TCountWriter<TMoveList<TSet>>>(position, list);
        list.Count = entry;
        return count;
    }

private:
    using TSides = TSideSquares<TSet>;
    template <typename TOut>
    using TFinder = TMoveFinder<TSet, TGameSwitches, TOut>;

    const TGame& Game;
    const TBoard& Board;
    const bool CanTakeOwn;
    // The finder's scratch board, which only the rules engine's writers read: the analysis reads
    // its positions from the sets.
    const TBoardState NoBytes{};

    // One colour's pieces and what they see: the squares they may take and the empty squares.
    TSides Sides(const TPosition<TSet>& position, int color) const
    {
        const TSet occupied = position.Occupied();
        TSides sides;
        sides.Men = position.Men[static_cast<size_t>(color)];
        sides.Kings = position.Kings[static_cast<size_t>(color)];
        sides.Prey = CanTakeOwn ? occupied : position.Pieces(color ^ 1);
        sides.Empty = static_cast<TSet>(Board.Steps.All) & ~occupied;
        return sides;
    }

    template <typename TOut>
    int32_t Moves(const TPosition<TSet>& position, typename TOut::TList& list)
    {
        TOut out;
        TFinder<TOut> finder(list, Game, NoBytes, out);
        const int32_t entry = list.Count;
        const TSides own = Sides(position, position.Side);
        // The other colour's pieces move too only when the rules let both colours move.
        const TSides other = Game.MoveOnlyOwn ? TSides{} : Sides(position, position.Side ^ 1);
        if (position.Side == White)
            finder.template MovesFrom<true>(own, other);
        else
            finder.template MovesFrom<false>(own, other);
        return list.Count - entry;
    }
};

}  // namespace Analysis
