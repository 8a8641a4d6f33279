// The analysis' generator against the rules engine's: on random positions under every combination of
// the rule switches and on boards of every kind, the same moves (resulting positions, paths and
// texts, compared as multisets), and the same perft counts from the standard starts.
#include "Perft.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/MoveGenerator.h"
#include "analysis/Perft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Analysis;

// A move as both generators can tell it: the resulting position, the text, the path's squares.
using TMoveRecord = std::tuple<std::vector<int8_t>, std::string, std::vector<int>>;

TMoveRecord Record(const TBoardState& result, const TBoard& board, const TMovePath& path)
{
    std::vector<int> squares{path.Start, path.StopCount, path.TakenCount};
    squares.insert(squares.end(), path.Stops.begin(), path.Stops.begin() + path.StopCount);
    squares.insert(squares.end(), path.Taken.begin(), path.Taken.begin() + path.TakenCount);
    return {std::vector<int8_t>(result.Bytes.begin(), result.Bytes.end()), MoveText(board, path).Str(), squares};
}

std::vector<TMoveRecord> EngineMoves(TGame& game, const TBoardState& input)
{
    const ::TMoveList list = Generate(game, input, true);
    std::vector<TMoveRecord> records;
    for (size_t i = 0; i < list.Positions.size(); ++i) {
        records.push_back(Record(list.Positions[i], *game.Board, list.Paths[i]));
        EXPECT_EQ(std::get<1>(records.back()), list.Texts[i]);
    }
    std::sort(records.begin(), records.end());
    return records;
}

// Also checks on the way that make keeps the key what it is worked out from scratch, that
// generating without paths finds the same moves in the same order, as many as counting finds, and
// that the horizon's captures and quiet-move check tell the same.
template <typename TSet>
std::vector<TMoveRecord> AnalysisMoves(const TGame& game, const TBoardState& input)
{
    TPosition<TSet> position;
    EXPECT_TRUE(ReadPosition(game, input, position));
    EXPECT_EQ(position.Key, ComputeKey(position));
    TMoveGenerator<TSet> generator(game);
    Analysis::TMoveList<TSet> list;
    // A generation appends after earlier moves.
    list.NewSlot();
    const int32_t count = generator.Generate(position, list, true);
    Analysis::TMoveList<TSet> bare;
    EXPECT_EQ(generator.Generate(position, bare, false), count);
    EXPECT_TRUE(bare.Paths.empty());
    EXPECT_TRUE(std::equal(bare.begin(), bare.end(), list.begin() + 1, list.end()));
    // Counting writes nothing: the list keeps what it held.
    EXPECT_EQ(generator.Count(position, bare), count);
    EXPECT_TRUE(std::equal(bare.begin(), bare.end(), list.begin() + 1, list.end()));
    bare.Clear();
    if (ReadRules(game).MoveOnlyOwn) {
        const bool captures = count > 0 && list.Moves[1].Taken != 0;
        EXPECT_EQ(generator.GenerateCaptures(position, bare), captures ? count : 0);
        if (captures)
            EXPECT_TRUE(std::equal(bare.begin(), bare.end(), list.begin() + 1, list.end()));
        else
            EXPECT_EQ(generator.HasQuietMove(position), count > 0);
        bare.Clear();
    }

    std::vector<TMoveRecord> records;
    for (size_t i = 1; i < list.Size(); ++i) {
        const TPosition<TSet> next = MakeMove(position, list.Moves[i]);
        EXPECT_EQ(next.Key, ComputeKey(next));
        records.push_back(Record(WritePosition(game, next), *game.Board, list.Paths[i]));
    }
    std::sort(records.begin(), records.end());
    return records;
}

TEST(AnalysisGenerator, AgreesWithTheEngineOnRandomPositions)
{
    const struct {
        int32_t Width, Height, A1Color;
    } shapes[] = {{8, 8, 1}, {10, 10, 1}, {4, 4, 1}, {5, 5, 0}, {7, 9, 1}, {9, 6, 0}, {12, 12, 1}, {14, 14, 1}, {11, 11, 1}};
    std::mt19937 random(20261216);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };

    int64_t moves = 0;
    int64_t captures = 0;
    int64_t round = 0;
    // Every combination of the nine switches, several positions each.
    for (int switches = 0; switches < (1 << RuleCount); ++switches) {
        TGameRules rules;
        for (int i = 0; i < RuleCount; ++i)
            RuleByte(rules, i) = static_cast<uint8_t>((switches >> i) & 1);
        for (int repeat = 0; repeat < 8; ++repeat, ++round) {
            const auto& shape = shapes[static_cast<size_t>(round) % std::size(shapes)];
            auto game = MakeGame(rules, shape.Width, shape.Height, shape.A1Color);
            const TBoard& board = *game->Board;
            SCOPED_TRACE("switches " + std::to_string(switches) + ", round " + std::to_string(round));

            TBoardState input;
            PlaceRandomPieces(*game, input, below);
            input[board.SideIndex] = static_cast<int8_t>(below(3) == 0 ? 0 : below(2) ? 1 : below(256) - 128);
            input[board.CounterIndex] = static_cast<int8_t>(below(256) - 128);

            const std::vector<TMoveRecord> expected = EngineMoves(*game, input);
            const std::vector<TMoveRecord> found = WithSquareSet(board, [&](auto set) {
                return AnalysisMoves<decltype(set)>(*game, input);
            });
            ASSERT_EQ(found, expected);
            moves += static_cast<int64_t>(expected.size());
            for (const TMoveRecord& record : expected)
                captures += std::get<1>(record).find(':') != std::string::npos;
        }
    }
    // The random positions did exercise both kinds of move.
    EXPECT_GT(moves, 40000);
    EXPECT_GT(captures, 5000);
}

// Monstrous capture trees: the generation is cut after as many capture steps, at the same move.
TEST(AnalysisGenerator, AgreesWhereTheCaptureStepsRunOut)
{
    for (const char* rules : {"101111100", "101110100", "101111101", "101110101"}) {
        for (const int32_t size : {10, 14}) {
            SCOPED_TRACE(std::string(rules) + " on " + std::to_string(size));
            auto game = MakeGame(RulesFromBits(rules), size, size);
            const TBoardState start = FenPosition(*game, LatticeFen(size));
            const std::vector<TMoveRecord> found = WithSquareSet(*game->Board, [&](auto set) {
                return AnalysisMoves<decltype(set)>(*game, start);
            });
            ASSERT_EQ(found, EngineMoves(*game, start));
        }
    }
}

TEST(AnalysisGenerator, PerftOfTheStandardGamesAgrees)
{
    const int32_t depths[StandardGameCount] = {7, 7, 5, 7, 6, 5, 5, 7};
    for (int index = 0; index < StandardGameCount; ++index) {
        auto game = CreateStandardGame(index);
        auto mover = CreateMover(1024, game.get());
        const int32_t depth = depths[index];
        EXPECT_EQ(Analysis::Perft(*game, game->Position, depth), ::Perft(*mover, game->Position, depth))
            << GameLabel(index);
    }
}

TEST(AnalysisPosition, ConvertsBothWaysAndRefusesForeignBytes)
{
    auto game = MakeGame(DefaultRules(), 14, 14);
    TBoardState state = FenPosition(*game, "B:Wa1,Kn14,c3:Bm13,Kb14");
    state[game->Board->CounterIndex] = 17;
    TPosition<TWideSquareSet> position;
    ASSERT_TRUE(ReadPosition(*game, state, position));
    EXPECT_EQ(position.Side, Black);
    EXPECT_EQ(position.KingMoves, 17);
    EXPECT_EQ(WritePosition(*game, position), state);

    // The side to move is part of the key.
    TPosition<TWideSquareSet> other = position;
    other.Side = White;
    EXPECT_NE(ComputeKey(other), position.Key);

    state[Square(*game, "e5")] = 3;
    EXPECT_FALSE(ReadPosition(*game, state, position));
}

}  // namespace
