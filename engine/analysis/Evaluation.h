// The analysis' judgement of a quiet position: the learned one where the game has weights for it,
// else the hand-set one. A side with kings alone is judged by hand too: the self-play games teach
// little of such endings, and the hand-set terms know how to corner a king.
#pragma once

#include "BuiltInWeights.h"
#include "ClassicEvaluation.h"
#include "LearnedEvaluation.h"
#include "Search.h"

#include <optional>

namespace Analysis {

template <typename TSet>
class TEvaluator {
public:
    TEvaluator(const TBoard& board, const TRules& rules, const TSearchOptions& options)
        : Classic(board, rules, options.Weights)
    {
        if (auto weights = ChooseLearnedWeights(board, rules, options))
            Learned.emplace(board, std::move(weights));
    }

    // From the side to move's view.
    int32_t operator()(const TPosition<TSet>& position) const
    {
        if (Learned && position.Men[White] != 0 && position.Men[Black] != 0)
            return (*Learned)(position);
        return Classic(position);
    }

private:
    TClassicEvaluator<TSet> Classic;
    std::optional<TLearnedEvaluator<TSet>> Learned;
};

}  // namespace Analysis
