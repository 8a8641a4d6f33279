// The computer player's move lists: each child with its material, from what the move changed.
#include "SearchMoves.h"

#include "FindMoves.h"
#include "MoveWriters.h"

#include <algorithm>

namespace {

// Each result's material: that of the position generated from plus what the move changed.
template <typename TSet, typename TSwitches>
class TMaterialWriter : public TPositionWriter {
public:
    TMaterialWriter(int32_t material, int32_t budget) : Material(material), Budget(budget) {}

    template <typename TFinder>
    void BeginPiece(const TFinder& f, int32_t s)
    {
        PieceCode = f.Scratch[s];
        TakenMaterial = 0;
    }
    template <typename TFinder>
    void Take(const TFinder& f, int32_t j)
    {
        TakenMaterial += f.Scratch[j];
    }
    template <typename TFinder>
    void Untake(const TFinder& f, int32_t j)
    {
        TakenMaterial -= f.Scratch[j];
    }

    // More moves than the budget: each will be scored by its material alone, so only the
    // materials are written, in the order of the moves. Quiet moves are never withdrawn, so the
    // generation ends with at least this many.
    template <bool White, typename TFinder>
    bool ManSteps(TFinder& f, TSet stepFirst, TSet stepSecond)
    {
        const int32_t count = CountSquares(stepFirst) + CountSquares(stepSecond);
        if (f.List.Count - f.Entry + count <= Budget)
            return false;
        f.List.Reserve(count);
        int32_t* material = f.List.Values.data() + f.List.Count;
        f.List.Count += count;
        // Mostly no man is about to crown, and all the moves keep the material as it is.
        const TSet crowning = f.template Step<White ? 3 : 0>(stepFirst) | f.template Step<White ? 2 : 1>(stepSecond);
        if (!f.Rules.EnabledMam() || (crowning & f.template CrowningRow<White>()) == 0) {
            std::fill_n(material, count, Material);
            return true;
        }
        const int32_t crowned = Material + f.template KingCode<White>() - f.template ManCode<White>();
        ForEachSquare(stepFirst | stepSecond, [&](int32_t s) {
            if (HasSquare(stepFirst, s))
                *material++ = f.template IsCrowningSquare<White>(f.Next(White ? 3 : 0, s)) ? crowned : Material;
            if (HasSquare(stepSecond, s))
                *material++ = f.template IsCrowningSquare<White>(f.Next(White ? 2 : 1, s)) ? crowned : Material;
        });
        return true;
    }

    template <bool White, typename TFinder>
    void Quiet(const TFinder& f, int32_t slot, int32_t from, int32_t to, int8_t code, int8_t counter)
    {
        f.List.Values[static_cast<size_t>(slot)] = Material + code - f.Scratch[from];
        TPositionWriter::Quiet<White>(f, slot, from, to, code, counter);
    }

    template <bool White, typename TFinder>
    void Capture(const TFinder& f, int32_t slot, int32_t square, int8_t code)
    {
        f.List.Values[static_cast<size_t>(slot)] = Material - PieceCode - TakenMaterial + code;
        TPositionWriter::Capture<White>(f, slot, square, code);
    }

private:
    const int32_t Material;
    const int32_t Budget;
    // The capturing piece's code and the sum of the pieces it has taken so far.
    int8_t PieceCode = 0;
    int32_t TakenMaterial = 0;
};

}  // namespace

int32_t PositionMaterial(const TBoardState& position, int32_t squareCount)
{
    return SumBytes(position.Bytes.data(), squareCount);
}

int32_t GenerateSearchMoves(TMover& mover, const TBoardState& position, int32_t budget)
{
    const int32_t material = PositionMaterial(position, mover.Game->Board->SquareCount);
    return WriteMoves<TMaterialWriter, true>(mover, position, material, budget);
}
