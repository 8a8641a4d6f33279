// The analysis' own position: square sets of men and kings per colour, the side to move, the
// king-move counter and a Zobrist key; read from and written back to the engine's TBoardState, and
// moved by copying.
#pragma once

#include "Games.h"
#include "SquareSets.h"

#include <array>
#include <cstdint>

namespace Analysis {

inline constexpr int White = 0;
inline constexpr int Black = 1;

// The rule switches, read once from the game.
struct TRules {
    bool MoveOnlyOwn = true;
    bool CanTakeOwn = false;
    bool CanTakeDown = true;
    bool FastMam = true;
    bool LongMam = true;
    bool TourkTake = true;
    bool EnabledMam = true;
    bool TakeAllWin = true;
    bool TakeBiggest = false;
};
TRules ReadRules(const TGameRules& rules);

// A piece: its colour plus 2 for a king. Indexes the Zobrist keys.
inline constexpr int PieceKindCount = 4;
inline constexpr int PieceKind(int color, bool king)
{
    return color + (king ? 2 : 0);
}

// The random number of a piece kind on a square, and of Black to move; the same in every run.
uint64_t PieceKey(int kind, int32_t square);
uint64_t BlackToMoveKey();

// TSet holds one square per bit: 64 bits for boards up to 63 squares, else TWideSquareSet.
template <typename TSet>
struct TPosition {
    std::array<TSet, 2> Men{};
    std::array<TSet, 2> Kings{};
    int Side = White;
    // Quiet king moves in a row since the last man move or capture, a byte as in TBoardState.
    int8_t KingMoves = 0;
    uint64_t Key = 0;

    TSet Pieces(int color) const { return Men[static_cast<size_t>(color)] | Kings[static_cast<size_t>(color)]; }
    TSet Occupied() const { return Pieces(White) | Pieces(Black); }
    // The kind of the piece on square, or -1 for an empty square.
    int KindOn(int32_t square) const
    {
        for (int kind = 0; kind < PieceKindCount; ++kind) {
            if (HasSquare(Set(kind), square))
                return kind;
        }
        return -1;
    }
    TSet& Set(int kind) { return kind < 2 ? Men[static_cast<size_t>(kind)] : Kings[static_cast<size_t>(kind - 2)]; }
    const TSet& Set(int kind) const
    {
        return kind < 2 ? Men[static_cast<size_t>(kind)] : Kings[static_cast<size_t>(kind - 2)];
    }
    friend bool operator==(const TPosition&, const TPosition&) = default;
};

// The key of a position worked out from scratch; make keeps it up to date step by step.
template <typename TSet>
uint64_t ComputeKey(const TPosition<TSet>& position)
{
    uint64_t key = position.Side == Black ? BlackToMoveKey() : 0;
    for (int kind = 0; kind < PieceKindCount; ++kind)
        ForEachSquare(position.Set(kind), [&](int32_t s) { key ^= PieceKey(kind, s); });
    return key;
}

// Reads a game position. False when a square holds a byte that is none of the game's four piece
// codes: such positions arise only from hand-made bytes, and the sets cannot hold them.
template <typename TSet>
bool ReadPosition(const TGame& game, const TBoardState& state, TPosition<TSet>& position)
{
    const TBoard& board = *game.Board;
    const int8_t codes[PieceKindCount] = {game.WhiteMan, game.BlackMan, game.WhiteKing, game.BlackKing};
    position = {};
    for (int32_t s = 0; s < board.SquareCount; ++s) {
        const int8_t v = state[s];
        if (v == 0)
            continue;
        int kind = 0;
        while (kind < PieceKindCount && codes[kind] != v)
            ++kind;
        if (kind == PieceKindCount)
            return false;
        position.Set(kind) |= TSet{1} << s;
    }
    position.Side = state[board.SideIndex] == 0 ? White : Black;
    position.KingMoves = state[board.CounterIndex];
    position.Key = ComputeKey(position);
    return true;
}

// The game position of the same pieces, side and counter; the bytes after the counter are 0.
template <typename TSet>
TBoardState WritePosition(const TGame& game, const TPosition<TSet>& position)
{
    const TBoard& board = *game.Board;
    const int8_t codes[PieceKindCount] = {game.WhiteMan, game.BlackMan, game.WhiteKing, game.BlackKing};
    TBoardState state;
    for (int kind = 0; kind < PieceKindCount; ++kind)
        ForEachSquare(position.Set(kind), [&](int32_t s) { state[s] = codes[kind]; });
    state[board.SideIndex] = static_cast<int8_t>(position.Side);
    state[board.CounterIndex] = position.KingMoves;
    return state;
}

// A move: the piece on From goes to To as Kind, the pieces on Taken leave the board.
template <typename TSet>
struct TMove {
    TSet Taken = 0;
    uint8_t From = 0;
    uint8_t To = 0;
    uint8_t Kind = 0;
    friend bool operator==(const TMove&, const TMove&) = default;
};

// The position after move; the other side moves next. A capture or a man's move sets the counter
// to 0, a king's quiet move adds one to it (a byte, wrapping as the game's does).
template <typename TSet>
TPosition<TSet> MakeMove(const TPosition<TSet>& position, const TMove<TSet>& move)
{
    TPosition<TSet> next = position;
    const int moved = position.KindOn(move.From);
    next.Set(moved) &= ~(TSet{1} << move.From);
    next.Key ^= PieceKey(moved, move.From);
    ForEachSquare(move.Taken, [&](int32_t s) {
        const int kind = position.KindOn(s);
        next.Set(kind) &= ~(TSet{1} << s);
        next.Key ^= PieceKey(kind, s);
    });
    next.Set(move.Kind) |= TSet{1} << move.To;
    next.Key ^= PieceKey(move.Kind, move.To) ^ BlackToMoveKey();
    next.Side = position.Side ^ 1;
    const bool kingStep = move.Taken == 0 && moved >= 2;
    next.KingMoves = kingStep ? static_cast<int8_t>(position.KingMoves + 1) : int8_t{0};
    return next;
}

}  // namespace Analysis
