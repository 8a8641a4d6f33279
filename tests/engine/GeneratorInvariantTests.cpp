// Properties every generation keeps, over many random positions, rule sets and board shapes.
#include "SearchMoves.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace {

struct TShape {
    int32_t Width;
    int32_t Height;
    int32_t A1Color;
};

int32_t CaptureCount(const std::string& text)
{
    return static_cast<int32_t>(std::count(text.begin(), text.end(), ':'));
}

// The search's generation lists the same moves, each with the material of its position; it may
// skip writing positions only when there are more moves than budget. It appends after earlier
// entries like any generation.
void CheckSearchMoves(TGame& game, const TBoardState& input, const TMoveList& expected)
{
    const auto count = static_cast<int32_t>(expected.Positions.size());
    const int32_t squareCount = game.Board->SquareCount;
    for (const int32_t budget : {0, 1, count - 1, count, 1000}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        auto mover = CreateMover(4, &game);
        const int32_t earlier = GenerateMoves(*mover, input, false);
        ASSERT_EQ(GenerateSearchMoves(*mover, input, budget), count);
        ASSERT_EQ(mover->Count, earlier + count);
        for (int32_t i = 0; i < count; ++i) {
            const auto at = static_cast<size_t>(earlier + i);
            const TBoardState& position = expected.Positions[static_cast<size_t>(i)];
            ASSERT_EQ(mover->Values[at], PositionMaterial(position, squareCount)) << "move " << i;
            if (count <= budget) {
                ASSERT_EQ(mover->Positions[at], position) << "move " << i;
            }
        }
    }
}

// The path tells the whole move, also where its text is cut: the text is made from it, and the
// result is the input with the start and the taken squares emptied and the piece on the end.
void CheckPath(const TGame& game, const TBoardState& input, const TBoardState& result, const TMovePath& path,
               const std::string& text)
{
    ASSERT_EQ(MoveText(*game.Board, path).Str(), text);
    ASSERT_EQ(path.TakenCount, path.IsCapture() ? path.StopCount : 0);
    if (text.size() < 99) {
        ASSERT_EQ(path.TakenCount, CaptureCount(text));
    }
    TBoardState expected = input;
    expected[path.Start] = 0;
    for (int32_t i = 0; i < path.TakenCount; ++i) {
        const int8_t taken = input[path.Taken[static_cast<size_t>(i)]];
        ASSERT_NE(taken, 0) << "taken square " << i;
        ASSERT_TRUE(game.CanTakeOwn || (taken > 0) != (input[path.Start] > 0)) << "taken square " << i;
        expected[path.Taken[static_cast<size_t>(i)]] = 0;
    }
    expected[path.End()] = result[path.End()];
    const TBoard& board = *game.Board;
    for (int32_t k = 0; k < board.SquareCount; ++k)
        ASSERT_EQ(result[k], expected[k]) << "square " << k;
    ASSERT_EQ((result[path.End()] > 0), (input[path.Start] > 0));
}

// Counting finds as many moves and leaves the mover as it was, arrays and all.
void CheckCountMoves(TGame& game, const TBoardState& input, size_t expected)
{
    auto mover = CreateMover(4, &game);
    const int32_t earlier = GenerateMoves(*mover, input, false);
    const std::vector<TBoardState> positions = mover->Positions;
    ASSERT_EQ(CountMoves(*mover, input), static_cast<int32_t>(expected));
    ASSERT_EQ(mover->Count, earlier);
    ASSERT_EQ(mover->Positions, positions);
}

TEST(GeneratorInvariants, RandomPositions)
{
    const TShape shapes[] = {{8, 8, 1}, {10, 10, 1}, {5, 5, 0}, {7, 9, 1}, {9, 6, 0}, {12, 12, 1}, {14, 14, 1}};
    std::mt19937 random(20240611);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };

    int64_t generated = 0;
    int64_t captures = 0;
    int64_t truncated = 0;
    for (int round = 0; round < 2500; ++round) {
        const TShape& shape = shapes[round % std::size(shapes)];
        TGameRules rules;
        for (int i = 0; i < RuleCount; ++i)
            RuleByte(rules, i) = static_cast<uint8_t>(below(2));
        auto game = MakeGame(rules, shape.Width, shape.Height, shape.A1Color);
        const TBoard& board = *game->Board;
        SCOPED_TRACE("round " + std::to_string(round));

        // A random position, with random side, counter and spare bytes.
        TBoardState input;
        for (int i = 0; i < 100; ++i)
            input[i] = static_cast<int8_t>(below(256) - 128);
        PlaceRandomPieces(*game, input, below);
        input[board.SideIndex] = static_cast<int8_t>(below(3) == 0 ? 0 : below(2) ? 1 : below(256) - 128);
        // The game's own position is different again and must survive untouched.
        for (int i = 0; i < 100; ++i)
            game->Position[i] = static_cast<int8_t>(below(256) - 128);
        const TBoardState before = game->Position;

        const TMoveList with = Generate(*game, input, true);
        ASSERT_EQ(game->Position, before);
        const TMoveList without = Generate(*game, input, false);
        ASSERT_EQ(game->Position, before);
        ASSERT_EQ(with.Positions, without.Positions);
        ASSERT_EQ(with.Texts.size(), with.Positions.size());

        const int8_t side = input[board.SideIndex] == 0 ? 1 : 0;
        const int8_t counter = input[board.CounterIndex];
        bool anyCapture = false;
        bool anyQuiet = false;
        std::map<std::string, int32_t> longestByPiece;
        std::map<std::string, int32_t> shortestByPiece;
        for (size_t i = 0; i < with.Positions.size(); ++i) {
            const TBoardState& result = with.Positions[i];
            const std::string& text = with.Texts[i];
            SCOPED_TRACE(text);
            ASSERT_LE(text.size(), 99u);
            for (int32_t k = 0; k < board.SquareCount; ++k) {
                const int8_t v = result[k];
                ASSERT_TRUE(v == 0 || v == game->WhiteMan || v == game->WhiteKing || v == game->BlackMan ||
                            v == game->BlackKing)
                    << "square " << k << " holds " << int{v};
            }
            ASSERT_EQ(result[board.SideIndex], side);
            for (int i2 = board.CounterIndex + 1; i2 < 100; ++i2)
                ASSERT_EQ(result[i2], input[i2]);

            // A text cut at 99 characters may end inside a square name.
            const bool cut99 = text.size() == 99;
            truncated += cut99;
            const bool capture = text.find(':') != std::string::npos;
            const size_t cut = text.find(capture ? ':' : '-');
            const std::string from = text.substr(0, cut);
            const std::string to = text.substr(text.rfind(capture ? ':' : '-') + 1);
            const int8_t piece = input[Square(*game, from)];
            const bool king = piece == game->WhiteKing || piece == game->BlackKing;
            ASSERT_TRUE(king || piece == game->WhiteMan || piece == game->BlackMan);
            if (game->MoveOnlyOwn) {
                ASSERT_EQ(piece > 0, side == 1) << "only the side to move moves";
            }
            if (capture) {
                anyCapture = true;
                ++captures;
                ASSERT_EQ(result[board.CounterIndex], 0);
                longestByPiece[from] = std::max(longestByPiece[from], CaptureCount(text));
                shortestByPiece.try_emplace(from, CaptureCount(text));
                shortestByPiece[from] = std::min(shortestByPiece[from], CaptureCount(text));
            } else {
                anyQuiet = true;
                ASSERT_EQ(result[board.CounterIndex], king ? static_cast<int8_t>(counter + 1) : 0);
                ASSERT_EQ(result[Square(*game, from)], 0);
            }
            CheckPath(*game, input, result, with.Paths[i], text);

            // The piece stands on the final square, crowned or not, of its own colour.
            if (!cut99) {
                ASSERT_EQ(result[Square(*game, to)] > 0, piece > 0);
                if (king) {
                    ASSERT_EQ(result[Square(*game, to)], piece);
                }
            }
        }
        // Captures are compulsory: a list never mixes them with quiet moves.
        ASSERT_FALSE(anyCapture && anyQuiet);
        if (game->TakeBiggest) {
            for (const auto& [from, longest] : longestByPiece)
                ASSERT_EQ(shortestByPiece[from], longest) << from;
        }
        CheckSearchMoves(*game, input, with);
        CheckCountMoves(*game, input, with.Positions.size());
        generated += static_cast<int64_t>(with.Positions.size());
    }
    // The random positions did exercise the generator.
    EXPECT_GT(generated, 10000);
    EXPECT_GT(captures, 1000);
    EXPECT_GT(truncated, 0);
}

}  // namespace
