// The learned evaluation: its regions read as a plain square-by-square count reads them, both
// colours judged alike, judgements bounded; its weights file read back whole, and every damaged or
// mismatched file refused with a message saying why; the built-in weights all sound.
#include "TestSupport.h"
#include "analysis/BuiltInWeights.h"
#include "analysis/LearnedEvaluation.h"
#include "analysis/LearnedWeights.h"
#include "analysis/Regions.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Analysis;

// Random values for every feature, so that a region read wrongly picks a different weight.
std::shared_ptr<const TLearnedWeights> RandomWeights(const TGame& game, uint64_t seed, int32_t spread)
{
    TLearnedWeights weights = EmptyWeights(KindOf(*game.Board, ReadRules(game)), 24);
    std::mt19937_64 random(seed);
    // The remainder lies in 0 to 2 * spread, so a spread of 300 gives 601 possible values, -300 to
    // 300. It is cast to a signed type before the subtraction, which would otherwise wrap round.
    // The result must fit 16 bits, so spread may not pass 32767.
    for (int16_t& value : weights.Values)
        value = static_cast<int16_t>(static_cast<int32_t>(random() % static_cast<uint64_t>(2 * spread + 1)) - spread);
    return std::make_shared<const TLearnedWeights>(weights);
}

// A region's state worked out square by square from the board's cells, as each side sees them.
int32_t PlainState(const TBoard& board, const TBoardState& state, int32_t column, int32_t row, int view)
{
    // The state is a number in base 3 whose lowest digit is the first playable square, going along
    // the rows from the region's corner. An own man on the first playable square and an opposing
    // one on the third give 1 + 2 * 9 = 19.
    int32_t value = 0;
    int32_t power = 1;
    for (int32_t r = 0; r < RegionRows; ++r) {
        for (int32_t c = 0; c < RegionColumns; ++c) {
            // Black counts columns and rows from the opposite corner: on 8x8 the corner square of
            // region (0, 0) is (0, 0) for White and (7, 7) for Black.
            const TSquarePos pos = view == 0 ? TSquarePos{column + c, row + r}
                                             : TSquarePos{board.Width - 1 - column - c, board.Height - 1 - row - r};
            // An unplayable square takes no digit, so the power must not grow here.
            if (IsPlayable(board, pos) == 0)
                continue;
            const int8_t piece = state[PosToSquare(board, pos)];
            // Just the men's codes, 4 and -4, are matched. A king reads as 0, like an empty
            // square, which agrees with the layout being given the men's sets alone.
            const bool own = view == 0 ? piece == 4 : piece == -4;
            const bool other = view == 0 ? piece == -4 : piece == 4;
            value += power * (own ? 1 : other ? 2 : 0);
            power *= 3;
        }
    }
    return value;
}

// The same position with the board turned half round and the colours swapped.
TBoardState Turned(const TGame& game, const TBoardState& state)
{
    const TBoard& board = *game.Board;
    TBoardState turned;
    for (int32_t s = 0; s < board.SquareCount; ++s) {
        TSquarePos pos;
        SquareToPos(board, s, pos);
        // On 8x8 the square (1, 2) goes to (6, 5). Playable squares land on playable ones because
        // width plus height is even on the boards used here, 9x7 included, which keeps the parity
        // of column plus row.
        const TSquarePos opposite{board.Width - 1 - pos.Column, board.Height - 1 - pos.Row};
        // The two colours' codes differ in sign alone, so negating swaps them and leaves empty
        // squares at 0.
        turned[PosToSquare(board, opposite)] = static_cast<int8_t>(-state[s]);
    }
    // The side to move changes with the colours, so the same player, now in the other colour, is
    // still on move.
    turned[board.SideIndex] = static_cast<int8_t>(state[board.SideIndex] == 0 ? 1 : 0);
    turned[board.CounterIndex] = state[board.CounterIndex];
    return turned;
}

// Random men and kings on a board.
TBoardState RandomPosition(const TGame& game, std::mt19937_64& random)
{
    const TBoard& board = *game.Board;
    TBoardState state;
    // Three zeros among the seven entries leave about three squares in seven empty.
    const int8_t pieces[] = {game.WhiteMan, game.BlackMan, game.WhiteKing, game.BlackKing, 0, 0, 0};
    for (int32_t s = 0; s < board.SquareCount; ++s)
        state[s] = pieces[random() % 7];
    state[board.SideIndex] = static_cast<int8_t>(random() % 2);
    return state;
}

// The sizes cover square, oblong and odd boards. 14x14 has 98 playable squares, more than 64 bits
// can hold, while the others have at most 50.
const struct {
    const char* Rules;
    int32_t Width;
    int32_t Height;
} Boards[] = {
    {"101111110", 8, 8}, {"101111100", 10, 10}, {"100001111", 8, 8}, {"101111110", 6, 6}, {"101111100", 14, 14},
    {"101111110", 12, 8}, {"101111110", 9, 7},
};

// Every two columns and rows, and the last four columns of an odd width.
std::vector<int32_t> RegionColumnsOf(int32_t width)
{
    std::vector<int32_t> columns;
    for (int32_t column = 0; column + 4 <= width; column += 2)
        columns.push_back(column);
    // For width 9 the loop gives 0, 2 and 4, which leaves the last column uncovered, so 5 is
    // added. Width 8 gives 0, 2 and 4 and needs no more.
    if (width % 2 != 0)
        columns.push_back(width - 4);
    return columns;
}

TEST(LearnedEvaluation, RegionsReadAsTheSquaresSayAndBothColoursAreJudgedAlike)
{
    // A fixed seed makes a failing trial come back on the next run.
    std::mt19937_64 random(7);
    for (const auto& b : Boards) {
        SCOPED_TRACE(std::to_string(b.Width) + "x" + std::to_string(b.Height));
        auto game = MakeGame(RulesFromBits(b.Rules), b.Width, b.Height);
        const TBoard& board = *game->Board;
        const TRegionLayout layout(board);
        const auto weights = RandomWeights(*game, 3, 300);
        // The argument serves for its type alone, which selects the evaluator and position
        // templates. A failed ASSERT inside the lambda leaves just the lambda, so the remaining
        // boards are still tried.
        WithSquareSet(board, [&](auto set) {
            using TSet = decltype(set);
            const TLearnedEvaluator<TSet> evaluate(board, weights);
            for (int trial = 0; trial < 50; ++trial) {
                const TBoardState state = RandomPosition(*game, random);
                TPosition<TSet> position;
                TPosition<TSet> turned;
                ASSERT_TRUE(ReadPosition(*game, state, position));
                ASSERT_TRUE(ReadPosition(*game, Turned(*game, state), turned));
                std::vector<std::array<int32_t, 2>> plain;
                // This order has to match the layout's region numbers: columns outside, rows
                // inside. On 8x8 there are 3 * 5 = 15 regions, and region 7 is column 2, row 2.
                for (const int32_t column : RegionColumnsOf(b.Width)) {
                    for (int32_t row = 0; row + 4 <= b.Height; ++row)
                        plain.push_back({PlainState(board, state, column, row, White),
                                         PlainState(board, state, column, row, Black)});
                }
                // Checked first because the callback below uses the region number as an index into
                // plain.
                ASSERT_EQ(static_cast<size_t>(layout.Count()), plain.size());
                layout.ForEachState(position.Men[White], position.Men[Black], [&](int32_t region, int32_t white,
                                                                                  int32_t black) {
                    EXPECT_EQ(white, plain[static_cast<size_t>(region)][0]) << "region " << region << ", White's view";
                    EXPECT_EQ(black, plain[static_cast<size_t>(region)][1]) << "region " << region << ", Black's view";
                });
                // Equal, not negated: the judgement is from the side to move, which was swapped
                // together with the colours.
                EXPECT_EQ(evaluate(position), evaluate(turned));
            }
        });
    }
}

TEST(LearnedEvaluation, JudgementsStayWithinTheBound)
{
    auto game = MakeGame(RulesFromBits("101111100"), 14, 14);
    TLearnedWeights extreme = EmptyWeights(KindOf(*game->Board, ReadRules(*game)), 24);
    // Close to the 16-bit maximum of 32767, so that the sum goes past the bound and the exact
    // match below shows it being held there.
    for (int16_t& value : extreme.Values)
        value = 32000;
    const TBoardState state = FenPosition(*game, "W:WKa1,Kc1,Ke1,Kg1,Ki1,Kk1,Km1:Bb14");
    TPosition<TWideSquareSet> position;
    ASSERT_TRUE(ReadPosition(*game, state, position));
    const TLearnedEvaluator<TWideSquareSet> evaluate(*game->Board, std::make_shared<const TLearnedWeights>(extreme));
    EXPECT_EQ(evaluate(position), MaxJudgement);
}

TEST(LearnedWeightsFile, ReadsBackWhole)
{
    auto game = MakeGame(RulesFromBits("100001111"), 8, 8);
    // A spread of 30000 fills both bytes of the values and includes negative ones, so a lost high
    // byte or sign would show.
    const auto weights = RandomWeights(*game, 5, 30000);
    const TLearnedWeights read = ReadLearnedWeights(WriteLearnedWeights(*weights));
    EXPECT_EQ(read.Kind, weights->Kind);
    EXPECT_EQ(read.FullBoard, weights->FullBoard);
    EXPECT_EQ(read.Values, weights->Values);
}

// Each damage is refused, and the message says which.
TEST(LearnedWeightsFile, DamagedOrMismatchedFilesAreRefused)
{
    auto game = MakeGame(RulesFromBits("101111110"), 6, 6);
    const std::string good = WriteLearnedWeights(*RandomWeights(*game, 9, 100));
    // Works on a fresh copy, so the damages do not add up; it overwrites a byte and keeps the
    // length.
    const auto changed = [&](size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    // Says is a fragment looked for in the message. The changed value flips one bit of the byte
    // already there, so it is sure to differ, and adding '\0' as a character really lengthens the
    // string, where the literal "\0" would add nothing.
    const struct {
        const char* Damage;
        std::string Bytes;
        const char* Says;
    } cases[] = {
        {"another magic", changed(0, 'X'), "not a weights file"},
        {"a later version", changed(4, 2), "version 2"},
        {"a board too large", changed(8, 15), "board"},
        {"another width", changed(8, 8), "regions"},
        {"other regions", changed(12, 3), "other features"},
        {"an unknown flag", changed(11, 4), "other features"},
        {"fewer values", changed(20, 0), "sizes"},
        {"a changed value", changed(good.size() / 2, static_cast<char>(good[good.size() / 2] ^ 1)), "checksum"},
        {"cut short", good.substr(0, good.size() - 1), "cut short"},
        {"the header alone", good.substr(0, 20), "cut short"},
        {"one byte more", good + '\0', "longer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Damage);
        try {
            ReadLearnedWeights(c.Bytes);
            // Reached when the read returns without throwing, which means the damage went
            // unnoticed.
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        }
    }
}

// The weights a search plays with: the built-in ones only for their own kind of game, none when
// the hand-set evaluation is asked for, and given weights only where they fit.
TEST(LearnedWeightsFile, BuiltInWeightsAreSoundAndChosenByKind)
{
    EXPECT_TRUE(BuiltInWeightProblems().empty());
    for (const TWeightsKind& kind : BuiltInWeightKinds()) {
        SCOPED_TRACE(Describe(kind));
        auto game = MakeGame(RulesFromBits(kind.Giveaway ? "101111100" : "101111110"), kind.Width, kind.Height);
        // Set after the game is made and before ReadRules, since the kind is worked out from the
        // rules read there.
        game->LongMam = kind.Flying ? 1 : 0;
        const TRules rules = ReadRules(*game);
        // Pointers are compared, so the very same weights object is expected, not a copy with
        // equal values.
        EXPECT_EQ(ChooseLearnedWeights(*game->Board, rules, {}), BuiltInWeights(kind));
        TSearchOptions classic;
        classic.Classic = true;
        EXPECT_EQ(ChooseLearnedWeights(*game->Board, rules, classic), nullptr);
    }
    // Both games have the same rules, so the board size alone decides that the given weights fit
    // the first and not the second, which falls back to the choice for its own kind.
    auto small = MakeGame(RulesFromBits("101111110"), 6, 6);
    auto large = MakeGame(RulesFromBits("101111110"), 10, 10);
    TSearchOptions given;
    given.Learned = RandomWeights(*small, 1, 10);
    EXPECT_EQ(ChooseLearnedWeights(*small->Board, ReadRules(*small), given), given.Learned);
    EXPECT_EQ(ChooseLearnedWeights(*large->Board, ReadRules(*large), given), BuiltInWeights(KindOf(*large->Board, ReadRules(*large))));
}

}  // namespace
