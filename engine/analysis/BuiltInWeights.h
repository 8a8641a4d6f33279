// The learned weights kept in the program, one set per kind of game they were trained for, and the
// choice of the weights a search plays with.
#pragma once

#include "LearnedWeights.h"
#include "Search.h"

#include <memory>
#include <string>
#include <vector>

namespace Analysis {

// The built-in weights made for kind, or none. Read and checked once, on first use.
std::shared_ptr<const TLearnedWeights> BuiltInWeights(const TWeightsKind& kind);
// The kinds that have built-in weights, and what was wrong with any set left out.
std::vector<TWeightsKind> BuiltInWeightKinds();
std::vector<std::string> BuiltInWeightProblems();

// The learned weights a search under these rules plays with, or none for the hand-set evaluation:
// none when options ask for it, else the options' own weights when made for this kind of game, else
// the built-in ones of the kind, when there are any.
std::shared_ptr<const TLearnedWeights> ChooseLearnedWeights(const TBoard& board, const TRules& rules,
                                                            const TSearchOptions& options);

}  // namespace Analysis
