// The built-in weights: the files of weights/ compiled into the program, read on first use.
#include "BuiltInWeights.h"

#include "BuiltInWeightData.h"
#include "Regions.h"

#include <cstdio>
#include <stdexcept>

namespace Analysis {

namespace {

struct TBuiltIn {
    std::vector<std::shared_ptr<const TLearnedWeights>> Sets;
    // One entry for each file left out, as its name, a colon and the reader's message.
    std::vector<std::string> Problems;
};

const TBuiltIn& Loaded()
{
    // The static makes the first caller read all the files, while threads arriving meanwhile wait
    // for it. A file rejected with invalid_argument is caught inside the loop, so the others still
    // load; any other exception escapes, leaves the static unset, and the next call starts over.
    static const TBuiltIn loaded = [] {
        TBuiltIn built;
        for (size_t i = 0; i < BuiltInWeightFileCount; ++i) {
            const TEmbeddedFile& file = BuiltInWeightFiles[i];
            try {
                built.Sets.push_back(std::make_shared<const TLearnedWeights>(
                    ReadLearnedWeights(std::string(reinterpret_cast<const char*>(file.Bytes), file.Size))));
            } catch (const std::invalid_argument& e) {
                // Said once, where every program's diagnostics go; the hand-set evaluation plays instead.
                built.Problems.push_back(std::string(file.Name) + ": " + e.what());
                std::fprintf(stderr, "built-in %s; the hand-set evaluation plays its games\n",
                             built.Problems.back().c_str());
            }
        }
        return built;
    }();
    return loaded;
}

}  // namespace

std::shared_ptr<const TLearnedWeights> BuiltInWeights(const TWeightsKind& kind)
{
    // If two sets share a kind, the one earlier in the file list wins.
    for (const auto& set : Loaded().Sets) {
        if (set->Kind == kind)
            return set;
    }
    return nullptr;
}

std::vector<TWeightsKind> BuiltInWeightKinds()
{
    std::vector<TWeightsKind> kinds;
    for (const auto& set : Loaded().Sets)
        kinds.push_back(set->Kind);
    return kinds;
}

std::vector<std::string> BuiltInWeightProblems()
{
    return Loaded().Problems;
}

std::shared_ptr<const TLearnedWeights> ChooseLearnedWeights(const TBoard& board, const TRules& rules,
                                                            const TSearchOptions& options)
{
    // Tested first, so a classic search or a board the regions do not fit never triggers the
    // loading of the built-in files.
    if (options.Classic || !TRegionLayout::Fits(board))
        return nullptr;
    const TWeightsKind kind = KindOf(board, rules);
    // Weights given for another kind of game are passed over without an error, and the built-in
    // ones are tried instead.
    if (options.Learned && options.Learned->Kind == kind)
        return options.Learned;
    return BuiltInWeights(kind);
}

}  // namespace Analysis
