// The evaluation's weights in text: written and read back the same, unknown or broken lines refused.
#include "analysis/Weights.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Analysis;

TEST(AnalysisWeights, TextReadsBackAndMissingNamesKeepTheirDefaults)
{
    TWeights changed;
    changed.Man = 90;
    changed.Advance = -4;
    EXPECT_EQ(WriteWeights(ParseWeights(WriteWeights(changed))), WriteWeights(changed));
    const TWeights read = ParseWeights("# tuned\n\nman 120  # more\n");
    EXPECT_EQ(read.Man, 120);
    EXPECT_EQ(read.FlyingKing, TWeights{}.FlyingKing);
    for (const char* bad : {"man", "man 1 2", "queen 5", "man x"})
        EXPECT_THROW(ParseWeights(bad), std::invalid_argument) << bad;
}

}  // namespace
