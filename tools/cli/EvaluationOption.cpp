// The evaluation option: classic, learned weights or hand-set weights from a file.
#include "EvaluationOption.h"

#include "Options.h"
#include "analysis/LearnedWeights.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

// Fills the search options from the word "classic" or from a file whose content, not its name,
// decides how it is read. Learned weights that are damaged or made for another kind of game only
// cause a warning and leave Learned as it was, while an unreadable file or hand-set weights that
// do not parse raise TCliError.
void ReadEvaluation(const std::string& eval, const TGame& game, Analysis::TSearchOptions& options)
{
    if (eval == "classic") {
        options.Classic = true;
        return;
    }
    std::ifstream file(eval, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The file stream is tested because it holds a failed opening; an empty file sets the fail
    // state on text only.
    if (!file)
        throw TCliError("cannot read " + eval);
    if (Analysis::LooksLikeLearnedWeights(text.str())) {
        try {
            auto weights = std::make_shared<const Analysis::TLearnedWeights>(Analysis::ReadLearnedWeights(text.str()));
            const Analysis::TWeightsKind kind = Analysis::KindOf(*game.Board, Analysis::ReadRules(game));
            // Thrown so that the handler below treats a mismatch like a damaged file.
            if (weights->Kind != kind)
                throw std::invalid_argument("learned weights refused: made for " + Analysis::Describe(weights->Kind) +
                                            ", not " + Analysis::Describe(kind));
            options.Learned = std::move(weights);
        } catch (const std::invalid_argument& e) {
            std::fprintf(stderr, "zorvin-cli: %s: %s; playing with the built-in weights\n", eval.c_str(), e.what());
        }
        return;
    }
    try {
        options.Weights = Analysis::ParseWeights(text.str());
        options.Classic = true;
    } catch (const std::invalid_argument& e) {
        throw TCliError(eval + ": " + e.what());
    }
}

