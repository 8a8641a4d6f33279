// The order in which the analysis' search tries a node's moves: the table's move, captures of more
// pieces, the killers, then the history of quiet moves that cut off elsewhere.
#pragma once

#include "Boards.h"
#include "MoveGenerator.h"
#include "SearchLimits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Analysis {

// Moves put in order before a node's first move is searched: that one, and the next, whose child
// is made while the first is searched.
inline constexpr size_t PlacedAtOnce = 2;

template <typename TSet>
class TMovePicker {
public:
    // Per move, in the order to search them: its negated rank and its index in the node's list.
    using TOrder = std::vector<std::pair<int32_t, int32_t>>;

    TMovePicker() : Orders(MaxPly + 1), History(static_cast<size_t>(MaxSquareCount * MaxSquareCount), 0) {}

    // Ranks the moves of list at ply, equal ranks in the generator's order. The ranks are taken now,
    // but only the first PlacedAtOnce moves are put in place: most nodes that cut off do so at the
    // first move, and the rest waits for SortRest.
    const TOrder& Order(const TMoveList<TSet>& list, int32_t ply, int32_t tableMove)
    {
        TOrder& order = Orders[static_cast<size_t>(ply)];
        order.clear();
        const auto& killers = Killers[static_cast<size_t>(ply)];
        for (int32_t i = 0; i < static_cast<int32_t>(list.Size()); ++i) {
            const TMove<TSet>& move = list.Moves[static_cast<size_t>(i)];
            int32_t rank = HistoryOf(move);
            if (i == tableMove)
                rank = TableMoveRank;
            else if (move.Taken != 0)
                rank = CaptureRank + CountSquares(move.Taken);
            else if (move == killers[0])
                rank = KillerRank;
            else if (move == killers[1])
                rank = KillerRank - 1;
            // With the index the pairs are all different, so any sort gives the same order.
            order.emplace_back(-rank, i);
        }
        const auto placed = order.begin() + static_cast<std::ptrdiff_t>(std::min(order.size(), PlacedAtOnce));
        for (auto first = order.begin(); first != placed; ++first)
            std::iter_swap(first, std::min_element(first, order.end()));
        return order;
    }

    // Puts the moves at ply after those Order placed in order.
    void SortRest(int32_t ply)
    {
        TOrder& order = Orders[static_cast<size_t>(ply)];
        if (order.size() > PlacedAtOnce)
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(PlacedAtOnce), order.end());
    }

    bool IsKiller(const TMove<TSet>& move, int32_t ply) const
    {
        const auto& killers = Killers[static_cast<size_t>(ply)];
        return move == killers[0] || move == killers[1];
    }

    // A quiet move that cut off at ply becomes its first killer and gains history, the more the
    // deeper the search below it.
    void RememberCutoff(const TMove<TSet>& move, int32_t ply, int32_t depth)
    {
        if (move.Taken != 0)
            return;
        auto& killers = Killers[static_cast<size_t>(ply)];
        if (!(move == killers[0])) {
            killers[1] = killers[0];
            killers[0] = move;
        }
        if ((HistoryOf(move) += depth * depth) > HistoryCeiling) {
            for (int32_t& value : History)
                value /= 2;
        }
    }

private:
    // The ranks' bands, each above all of the next: the table's move, then captures (their band
    // raised by the pieces taken, at most MaxSquareCount), then the two killers, then the history.
    static constexpr int32_t TableMoveRank = 1 << 30;
    static constexpr int32_t CaptureRank = 1 << 28;
    static constexpr int32_t KillerRank = 1 << 27;
    // The history is halved whenever a value passes this, to stay below the killers' band however
    // long the search runs.
    static constexpr int32_t HistoryCeiling = 1 << 26;
    static_assert(CaptureRank + MaxSquareCount < TableMoveRank && HistoryCeiling < KillerRank - 1);

    int32_t& HistoryOf(const TMove<TSet>& move)
    {
        return History[static_cast<size_t>(move.From * MaxSquareCount + move.To)];
    }

    std::vector<TOrder> Orders;
    std::array<std::array<TMove<TSet>, 2>, MaxPly + 1> Killers{};
    // Per move's from and to squares.
    std::vector<int32_t> History;
};

}  // namespace Analysis
