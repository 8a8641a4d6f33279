// Endgame tables: the exact result of every position of few pieces under one game's rules and
// board, a byte a position, looked up by the search. Built by EndgameSolver, kept on disk by
// EndgameFiles, handed out by EndgameStore.
#pragma once

#include "ZeroedPages.h"
#include "analysis/Position.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Analysis {

// The most pieces any board's tables hold; the index's binomials are kept up to it.
inline constexpr int32_t MaxTablePieces = 5;

// Which positions the tables hold: all of at most Pieces - 1 pieces, and those of Pieces pieces
// with at most MenAtMost men. A capture or a crowning never leads out of the set.
struct TTableSize {
    int32_t Pieces = 0;
    int32_t MenAtMost = 0;
    friend bool operator==(const TTableSize&, const TTableSize&) = default;
};

// The size for a board: every board's tables build in a few seconds on one core.
TTableSize TableSizeFor(const TBoard& board);

struct TMaterial {
    int32_t WhiteMen = 0;
    int32_t BlackMen = 0;
    int32_t WhiteKings = 0;
    int32_t BlackKings = 0;
    int32_t Pieces() const { return WhiteMen + BlackMen + WhiteKings + BlackKings; }
    int32_t Men() const { return WhiteMen + BlackMen; }
};

// For the side to move. Distance: plies of quiet king moves, with best play, before the winner
// makes a capture or a man's move; 0 for a draw.
enum class TTableOutcome { Win, Draw, Loss };
struct TTableResult {
    TTableOutcome Outcome = TTableOutcome::Draw;
    int32_t Distance = 0;
    friend bool operator==(const TTableResult&, const TTableResult&) = default;
};

// A position's byte: 0 for none (pieces overlapping, or a man on its crowning row), then a draw,
// then a win or a loss with its distance added.
namespace TableCode {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Draw = 1;
inline constexpr uint8_t Win = 2;
inline constexpr uint8_t Loss = 128;
}  // namespace TableCode

// One material's positions: the men of each colour, then the kings of each colour, each a set
// ranked among the sets of its size, then the side to move.
struct TTableSlice {
    TMaterial Material;
    // How many sets of squares each of the four piece kinds has: binomials of the square count.
    uint64_t WhiteMenSets = 1;
    uint64_t BlackMenSets = 1;
    uint64_t WhiteKingSets = 1;
    uint64_t BlackKingSets = 1;
    // Where the slice's bytes start in the tables' data.
    uint64_t Offset = 0;
    // The positions of one placement of the men: all placements of the kings, both sides to move.
    uint64_t GroupSize() const { return WhiteKingSets * BlackKingSets * 2; }
    uint64_t Size() const { return WhiteMenSets * BlackMenSets * GroupSize(); }
};

struct TBinomials {
    std::array<std::array<uint64_t, MaxTablePieces + 1>, MaxSquareCount + 1> Values{};
    constexpr TBinomials()
    {
        for (size_t n = 0; n <= MaxSquareCount; ++n) {
            Values[n][0] = 1;
            for (size_t k = 1; k <= MaxTablePieces && k <= n; ++k)
                Values[n][k] = Values[n - 1][k - 1] + (k < n ? Values[n - 1][k] : 0);
        }
    }
};
inline constexpr TBinomials Binomials;

// n choose k for n up to the largest board's squares and k up to MaxTablePieces.
inline uint64_t Binomial(int32_t n, int32_t k)
{
    return Binomials.Values[static_cast<size_t>(n)][static_cast<size_t>(k)];
}

// The rank of a set among the sets of as many squares, in the order of their highest squares.
template <typename TSet>
uint64_t SetRank(TSet set)
{
    uint64_t rank = 0;
    int32_t i = 1;
    ForEachSquare(set, [&](int32_t s) { rank += Binomial(s, i++); });
    return rank;
}

class TEndgameTables {
public:
    // Every position undecided (none) until the solver or a file fills Data.
    TEndgameTables(const TGame& game, TTableSize size);

    const TTableSize& Size() const { return TableSize; }
    const TGameRules& Rules() const { return GameRules; }
    int32_t Width() const { return BoardWidth; }
    int32_t Height() const { return BoardHeight; }
    int32_t A1Color() const { return BoardA1Color; }
    int32_t KingMoveLimit() const { return DrawAt; }
    // The slices in the order they are built: fewer pieces first, then fewer men.
    const std::vector<TTableSlice>& Slices() const { return SliceList; }
    // Every slice's bytes, one after the other.
    TTableBytes& Data() { return Bytes; }
    const TTableBytes& Data() const { return Bytes; }
    // The slice of a material, or -1 when the tables do not hold it.
    int32_t SliceOf(const TMaterial& material) const
    {
        if (material.Pieces() > TableSize.Pieces)
            return -1;
        return SliceIndex[MaterialKey(material)];
    }

    // The byte of a position the tables hold (which SliceOf says).
    template <typename TSet>
    size_t IndexOf(const TTableSlice& slice, const TPosition<TSet>& position) const
    {
        const uint64_t men = SetRank(position.Men[White]) * slice.BlackMenSets + SetRank(position.Men[Black]);
        return static_cast<size_t>(slice.Offset + men * slice.GroupSize()) +
               KingsIndex(slice, position.Kings[White], position.Kings[Black], position.Side);
    }
    // The place of the kings and the side to move among the positions of one placement of men.
    template <typename TSet>
    static size_t KingsIndex(const TTableSlice& slice, TSet whiteKings, TSet blackKings, int side)
    {
        return static_cast<size_t>((SetRank(whiteKings) * slice.BlackKingSets + SetRank(blackKings)) * 2 +
                                   static_cast<uint64_t>(side));
    }

    // The result of position at its king-move counter, or nothing when the tables do not hold it.
    // A win or loss whose distance the counter leaves no room for is a draw: the king-move draw
    // comes first.
    template <typename TSet>
    std::optional<TTableResult> Probe(const TPosition<TSet>& position) const
    {
        if (CountSquares(position.Occupied()) > TableSize.Pieces || position.KingMoves < 0)
            return std::nullopt;
        const TMaterial material{CountSquares(position.Men[White]), CountSquares(position.Men[Black]),
                                 CountSquares(position.Kings[White]), CountSquares(position.Kings[Black])};
        const int32_t slice = SliceOf(material);
        if (slice < 0)
            return std::nullopt;
        return Decode(Bytes[IndexOf(SliceList[static_cast<size_t>(slice)], position)], position.KingMoves);
    }

    // The same for a game position; nothing too when its bytes are no position.
    std::optional<TTableResult> Probe(const TGame& game, const TBoardState& state) const;

    // A byte read at a king-move counter.
    std::optional<TTableResult> Decode(uint8_t code, int32_t kingMoves) const;

private:
    TTableSize TableSize;
    TGameRules GameRules;
    int32_t BoardWidth;
    int32_t BoardHeight;
    int32_t BoardA1Color;
    int32_t DrawAt;
    std::vector<TTableSlice> SliceList;
    // The slice of each material, indexed [white men][black men][white kings][black kings].
    std::vector<int32_t> SliceIndex;
    TTableBytes Bytes;

    static size_t MaterialKey(const TMaterial& material)
    {
        constexpr auto base = static_cast<size_t>(MaxTablePieces + 1);
        const auto count = [](int32_t n) { return static_cast<size_t>(n); };
        return ((count(material.WhiteMen) * base + count(material.BlackMen)) * base + count(material.WhiteKings)) *
                   base +
               count(material.BlackKings);
    }
};

}  // namespace Analysis
