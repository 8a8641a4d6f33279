// The hand-set judgement of a quiet position, the same for every board shape: material (a king's
// worth by whether kings fly, and how far), the men's advance, the back rank, the centre, the
// men's mobility, runaway men, kings against men, the longest diagonal, against kings alone how
// little room they have, and for the side ahead how few pieces are left. Under giveaway: material
// the other way and lighter, a king as a burden, and the men's mobility.
#pragma once

#include "BoardZones.h"
#include "Position.h"
#include "SquareSets.h"
#include "Weights.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Analysis {

// Every judgement lies within this, whatever the pieces (62 kings under giveaway weigh 31,000): far
// from the scores of won and lost games, and inside the table's 16-bit score.
inline constexpr int32_t MaxJudgement = 29000;

template <typename TSet>
class TClassicEvaluator {
public:
    TClassicEvaluator(const TBoard& board, const TRules& rules, const TWeights& weights)
        : Board(board), Zones(board), Weights(weights),
          ManValue(!rules.TakeAllWin && weights.GiveawayMan != 0 ? weights.GiveawayMan : weights.Man),
          Giveaway(!rules.TakeAllWin), Flying(rules.LongMam)
    {
        // In even steps towards the crowning row whatever the height.
        const int32_t rows = board.Height > 1 ? board.Height - 1 : 1;
        for (int32_t s = 0; s < board.SquareCount; ++s) {
            TSquarePos pos;
            SquareToPos(board, s, pos);
            const int32_t gone[2] = {pos.Row, board.Height - 1 - pos.Row};
            for (int color : {White, Black}) {
                Advance[static_cast<size_t>(color)][static_cast<size_t>(s)] =
                    static_cast<int16_t>(weights.Advance * gone[color] / rows);
                if (gone[color] == 0)
                    BackRank[static_cast<size_t>(color)] |= Bit(s);
            }
            const bool middleColumn = pos.Column >= board.Width / 4 && pos.Column < board.Width - board.Width / 4;
            if (middleColumn && pos.Row >= board.Height / 4 && pos.Row < board.Height - board.Height / 4)
                Centre |= Bit(s);
        }
        // A flying king reaches less far on a board smaller than 10x10: its weight is for a longest
        // diagonal of 10 squares or more, in proportion below.
        KingValue = Giveaway && weights.GiveawayKing != 0 ? weights.GiveawayKing
                    : Flying ? weights.FlyingKing * std::min(Zones.LongestDiagonal, 10) / 10
                             : weights.ShortKing;
    }

    // From the side to move's view.
    int32_t operator()(const TPosition<TSet>& position) const
    {
        const int32_t material = Material(position, White) - Material(position, Black);
        int32_t score = 0;
        if (Giveaway) {
            score = -material + Weights.GiveawayMobility * (MenSteps<White>(position) - MenSteps<Black>(position));
        } else {
            score = material + Side<White>(position) - Side<Black>(position) + Simplification(position, material);
            if (material > 0)
                score -= Confinement(position, Black);
            else if (material < 0)
                score += Confinement(position, White);
        }
        return std::clamp(position.Side == White ? score : -score, -MaxJudgement, MaxJudgement);
    }

private:
    const TBoard& Board;
    const TBoardZones<TSet> Zones;
    const TWeights Weights;
    const int32_t ManValue;
    int32_t KingValue = 0;
    const bool Giveaway;
    const bool Flying;
    std::array<std::array<int16_t, MaxSquareCount>, 2> Advance{};
    std::array<TSet, 2> BackRank{};
    TSet Centre = 0;

    static constexpr TSet Bit(int32_t square) { return TSet{1} << square; }

    int32_t Material(const TPosition<TSet>& position, int color) const
    {
        return ManValue * CountSquares(position.Men[static_cast<size_t>(color)]) +
               KingValue * CountSquares(position.Kings[static_cast<size_t>(color)]);
    }

    // Everything but the material.
    template <int C>
    int32_t Side(const TPosition<TSet>& position) const
    {
        constexpr auto color = static_cast<size_t>(C);
        const TSet men = position.Men[color];
        const TSet kings = position.Kings[color];
        const TSet occupied = position.Occupied();
        int32_t value = 0;
        ForEachSquare(men, [&](int32_t s) { value += Advance[color][static_cast<size_t>(s)]; });
        value += Weights.BackRank * CountSquares(men & BackRank[color]);
        value += Weights.Centre * CountSquares((men | kings) & Centre);
        value += Weights.Mobility * MenSteps<C>(position);
        if (position.Kings[color ^ 1] == 0) {
            value += Weights.KingsAgainstMen * CountSquares(kings);
            if (Weights.Runaway != 0) {
                ForEachSquare(men, [&](int32_t s) {
                    if ((Zones.Cone[color][static_cast<size_t>(s)] & occupied) == 0)
                        value += Weights.Runaway;
                });
            }
        }
        if (Flying)
            value += Weights.MainRoad * CountSquares(kings & Zones.MainRoad);
        return value;
    }

    template <int C>
    int32_t MenSteps(const TPosition<TSet>& position) const
    {
        return FreeManSteps<C>(Board, position);
    }

    int32_t Simplification(const TPosition<TSet>& position, int32_t material) const
    {
        if (material == 0 || Weights.Simplify == 0 || Weights.Man <= 0)
            return 0;
        // Not zero: a side is ahead.
        const int32_t pieces = CountSquares(position.Occupied());
        return Weights.Simplify * material / (Weights.Man * pieces);
    }

    // Against a side of kings alone: the squares its kings can go to, weighed.
    int32_t Confinement(const TPosition<TSet>& position, int color) const
    {
        if (Weights.Confinement == 0 || position.Men[static_cast<size_t>(color)] != 0)
            return 0;
        const TSet occupied = position.Occupied();
        int32_t reach = 0;
        ForEachSquare(position.Kings[static_cast<size_t>(color)], [&](int32_t s) {
            for (int d = 0; d < DirectionCount; ++d) {
                for (int32_t t = Board.Next[static_cast<size_t>(d)][static_cast<size_t>(s)];
                     t >= 0 && !HasSquare(occupied, t); t = Board.Next[static_cast<size_t>(d)][static_cast<size_t>(t)]) {
                    ++reach;
                    if (!Flying)
                        break;
                }
            }
        });
        return Weights.Confinement * reach;
    }
};

}  // namespace Analysis
