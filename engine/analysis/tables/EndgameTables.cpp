// Endgame tables: which materials they hold, where each slice lies, and a byte read as a result.
#include "EndgameTables.h"

#include "Results.h"

#include <algorithm>

namespace Analysis {

TTableSize TableSizeFor(const TBoard& board)
{
    // Positions grow with the square count to the power of the pieces: five pieces fit the
    // smallest boards, four the 8×8 one, and larger boards take four only as kings.
    const int32_t squares = board.SquareCount;
    if (squares <= 18)
        return {5, 5};
    if (squares <= 32)
        return {4, 4};
    if (squares <= 60)
        return {4, 0};
    return {3, 3};
}

TEndgameTables::TEndgameTables(const TGame& game, TTableSize size)
    : TableSize(size), GameRules(game.Rules()), BoardWidth(game.Board->Width), BoardHeight(game.Board->Height),
      BoardA1Color(game.Board->A1Color), DrawAt(::KingMoveLimit(*game.Board)),
      SliceIndex(MaterialKey({MaxTablePieces, MaxTablePieces, MaxTablePieces, MaxTablePieces}) + 1, -1)
{
    const int32_t n = game.Board->SquareCount;
    for (int32_t pieces = 0; pieces <= size.Pieces; ++pieces) {
        const int32_t menAtMost = pieces == size.Pieces ? size.MenAtMost : pieces;
        for (int32_t men = 0; men <= std::min(pieces, menAtMost); ++men) {
            for (int32_t whiteMen = 0; whiteMen <= men; ++whiteMen) {
                for (int32_t whiteKings = 0; whiteKings <= pieces - men; ++whiteKings) {
                    TTableSlice slice;
                    slice.Material = {whiteMen, men - whiteMen, whiteKings, pieces - men - whiteKings};
                    slice.WhiteMenSets = Binomial(n, slice.Material.WhiteMen);
                    slice.BlackMenSets = Binomial(n, slice.Material.BlackMen);
                    slice.WhiteKingSets = Binomial(n, slice.Material.WhiteKings);
                    slice.BlackKingSets = Binomial(n, slice.Material.BlackKings);
                    slice.Offset = SliceList.empty() ? 0 : SliceList.back().Offset + SliceList.back().Size();
                    SliceIndex[MaterialKey(slice.Material)] = static_cast<int32_t>(SliceList.size());
                    SliceList.push_back(slice);
                }
            }
        }
    }
    static_assert(TableCode::None == 0, "the tables' bytes start as zeroed pages");
    Bytes.resize(static_cast<size_t>(SliceList.back().Offset + SliceList.back().Size()));
}

std::optional<TTableResult> TEndgameTables::Probe(const TGame& game, const TBoardState& state) const
{
    return WithSquareSet(*game.Board, [&](auto set) -> std::optional<TTableResult> {
        TPosition<decltype(set)> position;
        if (!ReadPosition(game, state, position))
            return std::nullopt;
        return Probe(position);
    });
}

std::optional<TTableResult> TEndgameTables::Decode(uint8_t code, int32_t kingMoves) const
{
    if (code == TableCode::None)
        return std::nullopt;
    if (code == TableCode::Draw)
        return TTableResult{};
    const bool win = code < TableCode::Loss;
    const int32_t distance = code - (win ? TableCode::Win : TableCode::Loss);
    // The winner must make the next capture or man's move before the counter reaches the draw.
    if (kingMoves + distance >= DrawAt)
        return TTableResult{};
    return TTableResult{win ? TTableOutcome::Win : TTableOutcome::Loss, distance};
}

}  // namespace Analysis
