// The analysis' judgement of a quiet position: material (a king's worth by whether kings fly) and
// the men's advance towards crowning, the same for every board shape; under giveaway the material
// counts the other way.
#pragma once

#include "Position.h"
#include "Weights.h"

#include <array>
#include <cstdint>

namespace Analysis {

template <typename TSet>
class TEvaluator {
public:
    TEvaluator(const TBoard& board, const TRules& rules, const TWeights& weights)
        : ManValue(weights.Man), KingValue(rules.LongMam ? weights.FlyingKing : weights.ShortKing),
          Giveaway(!rules.TakeAllWin)
    {
        // In even steps towards the crowning row whatever the height.
        const int32_t rows = board.Height > 1 ? board.Height - 1 : 1;
        for (int32_t s = 0; s < board.SquareCount; ++s) {
            TSquarePos pos;
            SquareToPos(board, s, pos);
            Advance[White][static_cast<size_t>(s)] = static_cast<int16_t>(weights.Advance * pos.Row / rows);
            Advance[Black][static_cast<size_t>(s)] =
                static_cast<int16_t>(weights.Advance * (board.Height - 1 - pos.Row) / rows);
        }
    }

    // From the side to move's view.
    int32_t operator()(const TPosition<TSet>& position) const
    {
        const int32_t white = Side(position, White);
        const int32_t black = Side(position, Black);
        const int32_t score = white - black;
        return position.Side == White ? score : -score;
    }

private:
    int32_t ManValue;
    int32_t KingValue;
    bool Giveaway;
    std::array<std::array<int16_t, MaxSquareCount>, 2> Advance{};

    int32_t Side(const TPosition<TSet>& position, int color) const
    {
        const TSet men = position.Men[static_cast<size_t>(color)];
        const int32_t material = ManValue * CountSquares(men) + KingValue * CountSquares(position.Kings[static_cast<size_t>(color)]);
        if (Giveaway)
            return -material;
        int32_t advance = 0;
        ForEachSquare(men, [&](int32_t s) { advance += Advance[static_cast<size_t>(color)][static_cast<size_t>(s)]; });
        return material + advance;
    }
};

}  // namespace Analysis
