// The weights of the analysis' evaluation, in hundredths of a man, and their text form: one
// "name value" line each, '#' starting a comment, names left out keeping their defaults.
#pragma once

#include <cstdint>
#include <string>

namespace Analysis {

struct TWeights {
    int32_t Man = 100;
    // A king that flies along its lines, and one that steps.
    int32_t FlyingKing = 300;
    int32_t ShortKing = 200;
    // A man about to crown, beyond its material; less for each row it has still to go.
    int32_t Advance = 33;
};

// Reads weights from text; raises std::invalid_argument naming the line it cannot read.
TWeights ParseWeights(const std::string& text);
// The weights as text that ParseWeights reads back to the same weights.
std::string WriteWeights(const TWeights& weights);

}  // namespace Analysis
