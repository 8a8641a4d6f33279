// The learned judgement of a quiet position: for each region of the board the weight of its state
// as each side sees it, and a few terms (material, steps free to the men and the kings, runaway
// men, kings against men, the main road, the move), each an opening and an ending value blended
// by the pieces left. The training tool reads the same features.
#pragma once

#include "BoardZones.h"
#include "ClassicEvaluation.h"
#include "LearnedWeights.h"
#include "Position.h"
#include "Regions.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>

namespace Analysis {

template <typename TSet>
class TLearnedEvaluator {
public:
    // weights must be made for board's kind of game.
    TLearnedEvaluator(const TBoard& board, std::shared_ptr<const TLearnedWeights> weights)
        : Board(board), Layout(board), Zones(board), Weights(std::move(weights))
    {
        assert(Weights->RegionCount == Layout.Count());
    }

    // Calls visit(feature, value) for the features of position, White's counted 1 and Black's -1.
    template <typename Visit>
    void VisitFeatures(const TPosition<TSet>& position, Visit visit) const
    {
        const TSet whiteMen = position.Men[White];
        const TSet blackMen = position.Men[Black];
        Layout.ForEachState(whiteMen, blackMen, [&](int32_t region, int32_t white, int32_t black) {
            visit(region * RegionStates + white, 1);
            visit(region * RegionStates + black, -1);
        });
        const int32_t terms = Layout.Count() * RegionStates;
        const auto term = [&](TTerm t, int32_t value) {
            if (value != 0)
                visit(terms + static_cast<int32_t>(t), value);
        };
        term(TTerm::Men, CountSquares(whiteMen) - CountSquares(blackMen));
        term(TTerm::Kings, CountSquares(position.Kings[White]) - CountSquares(position.Kings[Black]));
        term(TTerm::ManSteps, FreeManSteps<White>(Board, position) - FreeManSteps<Black>(Board, position));
        term(TTerm::KingSteps, FreeKingSteps<White>(Board, position) - FreeKingSteps<Black>(Board, position));
        term(TTerm::Runaways, Runaways<White>(position) - Runaways<Black>(position));
        term(TTerm::KingsAgainstMen, KingsAgainstMen<White>(position) - KingsAgainstMen<Black>(position));
        term(TTerm::MainRoad, CountSquares(position.Kings[White] & Zones.MainRoad) -
                                  CountSquares(position.Kings[Black] & Zones.MainRoad));
        term(TTerm::Move, position.Side == White ? 1 : -1);
    }

    // How far the position is towards its ending, from 0 (a full board) to FullBoard (empty).
    int32_t Ending(const TPosition<TSet>& position) const
    {
        return Weights->FullBoard - std::min(CountSquares(position.Occupied()), Weights->FullBoard);
    }

    // From the side to move's view.
    int32_t operator()(const TPosition<TSet>& position) const
    {
        const int16_t* values = Weights->Values.data();
        int32_t opening = 0;
        int32_t ending = 0;
        VisitFeatures(position, [&](int32_t feature, int32_t value) {
            opening += value * values[2 * feature];
            ending += value * values[2 * feature + 1];
        });
        const int64_t toEnd = Ending(position);
        const int64_t score = (opening * (Weights->FullBoard - toEnd) + ending * toEnd) / Weights->FullBoard;
        return static_cast<int32_t>(
            std::clamp<int64_t>(position.Side == White ? score : -score, -MaxJudgement, MaxJudgement));
    }

private:
    const TBoard& Board;
    const TRegionLayout Layout;
    const TBoardZones<TSet> Zones;
    const std::shared_ptr<const TLearnedWeights> Weights;

    template <int C>
    int32_t Runaways(const TPosition<TSet>& position) const
    {
        if (position.Kings[C ^ 1] != 0)
            return 0;
        const TSet occupied = position.Occupied();
        int32_t count = 0;
        ForEachSquare(position.Men[C], [&](int32_t s) {
            if ((Zones.Cone[C][static_cast<size_t>(s)] & occupied) == 0)
                ++count;
        });
        return count;
    }

    template <int C>
    int32_t KingsAgainstMen(const TPosition<TSet>& position) const
    {
        return position.Kings[C ^ 1] == 0 ? CountSquares(position.Kings[C]) : 0;
    }
};

}  // namespace Analysis
