// The evaluation's weights in text: written and read back the same, unknown or broken lines refused;
// and how a king's weight turns into its worth on each board.
#include "TestSupport.h"
#include "analysis/Evaluation.h"
#include "analysis/Weights.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

// A flying king weighs its full worth from 10x10 up and less on smaller boards, in proportion to
// their longest diagonal; a king that steps the same on every board.
TEST(AnalysisWeights, AKingsWorthFollowsTheBoard)
{
    const TWeights material{.Man = 100, .FlyingKing = 300, .ShortKing = 200, .GiveawayMan = 0, .GiveawayKing = 0,
                            .Advance = 0, .BackRank = 0, .Centre = 0, .Mobility = 0, .GiveawayMobility = 0,
                            .Runaway = 0, .KingsAgainstMen = 0, .MainRoad = 0, .Simplify = 0,
                            .Confinement = 0};
    const struct {
        const char* Rules;
        int32_t Width;
        int32_t Height;
        int32_t KingOverMan;
    } cases[] = {
        {"101111110", 8, 8, 140},   {"101111110", 6, 6, 80},    {"101111110", 10, 8, 140},
        {"101111110", 10, 10, 200}, {"101111110", 14, 14, 200}, {"101101110", 14, 14, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Rules) + " " + std::to_string(c.Width) + "x" + std::to_string(c.Height));
        auto game = MakeGame(RulesFromBits(c.Rules), c.Width, c.Height);
        const TBoardState state = FenPosition(*game, "W:WKa1:Bb" + std::to_string(c.Height));
        WithSquareSet(*game->Board, [&](auto set) {
            TPosition<decltype(set)> position;
            ASSERT_TRUE(ReadPosition(*game, state, position));
            const TClassicEvaluator<decltype(set)> evaluate(*game->Board, ReadRules(*game), material);
            EXPECT_EQ(evaluate(position), c.KingOverMan);
        });
    }
}

}  // namespace
