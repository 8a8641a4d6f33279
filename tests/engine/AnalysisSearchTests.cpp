// The analysis' search, by depth and node limits only: wins and losses by distance under both
// settings of TakeAllWin, the king-move draw, lines of legal moves, results that repeat exactly
// for a node limit, limits that hold in the first depth, and judgements that never pass for wins.
#include "Results.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/Evaluation.h"
#include "analysis/Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Analysis::Analyse;
using Analysis::TSearchLimits;
using Analysis::TSearchReport;
using Analysis::WinScore;

// The first count dark squares of a 14x14 board, row by row from a1, each with a White king.
std::string WhiteKings14(int32_t count)
{
    std::string fen;
    for (int32_t row = 0; row < 14 && count > 0; ++row) {
        for (int32_t column = row % 2; column < 14 && count > 0; column += 2, --count) {
            fen += fen.empty() ? "K" : ",K";
            fen += static_cast<char>('a' + column);
            fen += std::to_string(row + 1);
        }
    }
    return fen;
}

TSearchLimits DepthLimit(int32_t depth)
{
    TSearchLimits limits;
    limits.Depth = depth;
    limits.TableBytes = size_t{1} << 20;
    return limits;
}

std::vector<std::string> LineTexts(const TBoard& board, const TSearchReport& report)
{
    std::vector<std::string> texts;
    for (const TMovePath& path : report.Line)
        texts.push_back(MoveText(board, path).Str());
    return texts;
}

// The position after path among the rules engine's moves from position; nothing when it is none of them.
std::optional<TBoardState> AfterPath(TGame& game, const TBoardState& position, const TMovePath& path)
{
    const TMoveList moves = Generate(game, position);
    const auto found = std::find(moves.Paths.begin(), moves.Paths.end(), path);
    if (found == moves.Paths.end())
        return std::nullopt;
    return moves.Positions[static_cast<size_t>(found - moves.Paths.begin())];
}

TEST(AnalysisSearch, ScoresWinsAndLossesByDistanceUnderBothGoals)
{
    const struct {
        const char* Rules;
        const char* Fen;
        int32_t Score;
        const char* Move;
    } cases[] = {
        // Taking the last piece wins; under giveaway it hands the win to the side left without moves.
        {"101111110", "W:WKa1:Bc3", WinScore - 1, "a1:d4"},
        {"101111100", "W:WKa1:Bc3", -(WinScore - 1), "a1:d4"},
        {"101111100", "W:Wc3:Bd4", -(WinScore - 1), "c3:e5"},
        // No move at all: lost, or won under giveaway.
        {"101111110", "W:W:Bd4", -WinScore, ""},
        {"101111100", "W:W:Bd4", WinScore, ""},
        // White's only man is blocked, its capture too.
        {"101111110", "W:Wh2:Bg3,f4", -WinScore, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Rules) + " " + c.Fen);
        auto game = MakeGame(RulesFromBits(c.Rules));
        const TSearchReport report = Analyse(*game, FenPosition(*game, c.Fen), DepthLimit(6));
        EXPECT_EQ(report.Score, c.Score);
        const std::vector<std::string> line = LineTexts(*game->Board, report);
        EXPECT_EQ(line.empty() ? "" : line[0], c.Move);
    }
}

TEST(AnalysisSearch, FindsAForcedWinSeveralPliesDeep)
{
    // Russian: Black's lone man cannot outrun the flying king to its crowning row.
    auto game = MakeGame(RulesFromBits("101111110"));
    const TSearchReport report = Analyse(*game, FenPosition(*game, "B:WKh2:Bb6"), DepthLimit(10));
    EXPECT_LT(report.Score, -(WinScore - 20));
    EXPECT_GT(report.Depth, 0);
}

// The pruning keeps the shots: a man offered so that the capture lands where two are taken back,
// under rules where men capture backwards and where they do not.
TEST(AnalysisSearch, FindsAShotWithItsPruning)
{
    for (const char* rules : {"101111110", "100001111"}) {
        SCOPED_TRACE(rules);
        auto game = MakeGame(RulesFromBits(rules));
        const TSearchReport report =
            Analyse(*game, FenPosition(*game, "W:Wa1,b2,c3,e3,g1,h2:Bc5,e5,g7,h8"), DepthLimit(8));
        const std::vector<std::string> line = LineTexts(*game->Board, report);
        ASSERT_GE(line.size(), 3u);
        EXPECT_EQ(line[0], "c3-d4");
        EXPECT_EQ(line[2], "b2:d4:b6");
        EXPECT_GT(report.Score, 100);
    }
}

TEST(AnalysisSearch, TheKingMoveCounterDraws)
{
    // Two kings against one win on material, but one more king move reaches the draw.
    auto game = MakeGame(RulesFromBits("101111110"));
    TBoardState position = FenPosition(*game, "W:WKa1,Kc1:BKh8");
    EXPECT_GT(Analyse(*game, position, DepthLimit(4)).Score, 0);
    // c1-d2 forces h8-g7 (or any move along the long diagonal), then a1 takes it on the third ply,
    // unless the counter has reached the draw by then.
    const int32_t limit = KingMoveLimit(*game->Board);
    const struct {
        int32_t Counter;
        int32_t Score;
    } cases[] = {{limit - 1, 0}, {limit - 2, 0}, {limit - 3, WinScore - 3}, {0, WinScore - 3}};
    for (const auto& c : cases) {
        position[game->Board->CounterIndex] = static_cast<int8_t>(c.Counter);
        EXPECT_EQ(Analyse(*game, position, DepthLimit(6)).Score, c.Score) << "counter " << c.Counter;
    }
}

// Every move of every line is one of the rules engine's moves there, and After follows the first.
TEST(AnalysisSearch, LinesAreLegalAndReportsFollowTheDepths)
{
    for (const int index : {0, 2, 3, 5}) {
        SCOPED_TRACE(GameLabel(index));
        auto game = CreateStandardGame(index);
        std::vector<TSearchReport> reports;
        const TSearchReport last = Analyse(*game, game->Position, DepthLimit(6),
                                           [&](const TSearchReport& report) { reports.push_back(report); });
        ASSERT_EQ(reports.size(), 6u);
        for (size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].Depth, static_cast<int32_t>(i + 1));
            if (i > 0) {
                EXPECT_GT(reports[i].Nodes, reports[i - 1].Nodes);
            }
        }
        EXPECT_EQ(last.Line, reports.back().Line);
        TBoardState position = game->Position;
        for (size_t i = 0; i < last.Line.size(); ++i) {
            const std::optional<TBoardState> after = AfterPath(*game, position, last.Line[i]);
            ASSERT_TRUE(after.has_value()) << "move " << i;
            position = *after;
            if (i == 0) {
                EXPECT_EQ(last.After, position);
            }
        }
    }
}

// With reductions or without.
TEST(AnalysisSearch, ANodeLimitGivesTheSameResultEveryTime)
{
    for (const int index : {0, 2}) {
        auto game = CreateStandardGame(index);
        TSearchLimits limits;
        limits.Nodes = 20000;
        limits.TableBytes = size_t{1} << 20;
        for (const bool reductions : {false, true}) {
            SCOPED_TRACE(reductions ? "reductions" : "full width");
            Analysis::TSearchOptions options;
            options.Reductions = reductions;
            const TSearchReport first = Analyse(*game, game->Position, limits, {}, options);
            const TSearchReport second = Analyse(*game, game->Position, limits, {}, options);
            EXPECT_EQ(first.Depth, second.Depth);
            EXPECT_EQ(first.Score, second.Score);
            EXPECT_EQ(first.Nodes, second.Nodes);
            EXPECT_EQ(first.Line, second.Line);
            EXPECT_LE(first.Nodes, limits.Nodes);
            EXPECT_GT(first.Depth, 2);
        }
    }
}

// A table kept from the search before answers much of the next: the same position again to the
// same depth takes far fewer nodes and gives the same score and a line as long, the table's
// moves going on where the search stopped early. Kept along a game it spares nodes on the whole,
// though its old bounds can cost a little at one turn or another.
TEST(AnalysisSearch, AKeptTableServesTheNextSearch)
{
    auto game = CreateStandardGame(0);
    TSearchLimits limits = DepthLimit(9);
    const TSearchReport fresh = Analyse(*game, game->Position, limits);
    limits.Table = std::make_shared<Analysis::TTranspositionTable>(size_t{1} << 20);
    const TSearchReport first = Analyse(*game, game->Position, limits);
    const TSearchReport again = Analyse(*game, game->Position, limits);
    EXPECT_EQ(first.Nodes, fresh.Nodes);
    EXPECT_EQ(again.Score, first.Score);
    EXPECT_LT(again.Nodes * 4, first.Nodes);
    EXPECT_GE(again.Line.size(), 9u);
    EXPECT_EQ(again.Line.front(), first.Line.front());
    // Along a game of the master's own moves, kept from turn to turn.
    TSearchLimits keptAlong = DepthLimit(10);
    keptAlong.TableBytes = size_t{16} << 20;
    const TSearchLimits freshAlong = keptAlong;
    keptAlong.Table = std::make_shared<Analysis::TTranspositionTable>(keptAlong.TableBytes);
    TBoardState position = game->Position;
    int64_t keptNodes = 0;
    int64_t freshNodes = 0;
    for (int32_t turn = 0; turn < 8; ++turn) {
        const TSearchReport report = Analyse(*game, position, keptAlong);
        keptNodes += report.Nodes;
        freshNodes += Analyse(*game, position, freshAlong).Nodes;
        position = report.After;
    }
    EXPECT_LT(keptNodes, freshNodes);
}

// A stop already asked for ends the search in its first depth, with a legal move all the same.
TEST(AnalysisSearch, AStopInTheFirstDepthStillGivesAMove)
{
    auto game = CreateStandardGame(2);
    const std::atomic<bool> stop{true};
    TSearchLimits limits = DepthLimit(20);
    limits.Stop = &stop;
    const TSearchReport report = Analyse(*game, game->Position, limits);
    EXPECT_EQ(report.Depth, 0);
    EXPECT_LE(report.Nodes, 1024);
    ASSERT_EQ(report.Line.size(), 1u);
    const std::optional<TBoardState> after = AfterPath(*game, game->Position, report.Line[0]);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(report.After, *after);
}

// However lopsided the material (kings weigh 500 under giveaway), a judged position never scores
// as a won or lost one, nor past the table's 16-bit score; so the search does not stop at once on
// a false win, and finds the true one: b14-c13 is taken by the king on g9, leaving Black no piece.
TEST(AnalysisSearch, JudgementsStayInsideTheWinScores)
{
    const struct {
        const char* Rules;
        int32_t Kings;
        char Side;
    } cases[] = {{"101111100", 62, 'B'}, {"101111100", 75, 'W'}, {"101111110", 75, 'B'}, {"101111110", 75, 'W'}};
    for (const auto& c : cases) {
        const std::string fen = std::string(1, c.Side) + ":W" + WhiteKings14(c.Kings) + ":Bb14";
        SCOPED_TRACE(std::string(c.Rules) + " " + fen);
        auto game = MakeGame(RulesFromBits(c.Rules), 14, 14);
        const TBoardState state = FenPosition(*game, fen);
        WithSquareSet(*game->Board, [&](auto set) {
            Analysis::TPosition<decltype(set)> position;
            ASSERT_TRUE(Analysis::ReadPosition(*game, state, position));
            const Analysis::TClassicEvaluator<decltype(set)> evaluate(*game->Board, Analysis::ReadRules(*game),
                                                               Analysis::TWeights{});
            const int32_t value = evaluate(position);
            EXPECT_LE(std::abs(value), Analysis::MaxJudgement);
            EXPECT_FALSE(Analysis::PliesToEnd(value).has_value()) << value;
        });
    }
    auto game = MakeGame(RulesFromBits("101111100"), 14, 14);
    const TSearchReport report = Analyse(*game, FenPosition(*game, "B:W" + WhiteKings14(62) + ":Bb14"), DepthLimit(4));
    ASSERT_FALSE(report.Line.empty());
    EXPECT_EQ(MoveText(*game->Board, report.Line[0]).Str(), "b14-c13");
    EXPECT_EQ(report.Score, WinScore - 2);
}

// Limits of nodes and time hold from the root on, also where the first depth alone would never
// end: capturing one's own pieces without a capture-only horizon on 11x10 runs to 100 M nodes in
// it. Cut short, it still plays a legal move; a node limit is exact under every standard game.
TEST(AnalysisSearch, LimitsHoldFromTheFirstNode)
{
    auto game = MakeGame(RulesFromBits("011001100"), 11, 10, 0);
    const TBoardState position =
        FenPosition(*game, "W:Wd1,f1,j1,a2,e2,g2,b3,f3,a4,c4,k4,f5,a6,g6,j7,a8,c8,j9,g10,k10:"
                           "Bb1,h1,i2,d3,b5,Kd5,j5,e6,i6,k6,b7,d7,b9,f9,h9,a10");
    TSearchLimits byNodes;
    byNodes.Nodes = 1000;
    TSearchLimits byTime;
    byTime.TimeMs = 200;
    for (TSearchLimits limits : {byNodes, byTime}) {
        limits.TableBytes = size_t{1} << 20;
        const TSearchReport report = Analyse(*game, position, limits);
        EXPECT_EQ(report.Depth, 0);
        ASSERT_EQ(report.Line.size(), 1u);
        const std::optional<TBoardState> after = AfterPath(*game, position, report.Line[0]);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(report.After, *after);
        if (limits.Nodes > 0) {
            EXPECT_EQ(report.Nodes, limits.Nodes);
        }
    }
    for (int index = 0; index < StandardGameCount; ++index) {
        auto standard = CreateStandardGame(index);
        TSearchLimits limits = DepthLimit(10);
        limits.Nodes = 5;
        const TSearchReport report = Analyse(*standard, standard->Position, limits);
        EXPECT_LE(report.Nodes, 5) << GameLabel(index);
        EXPECT_EQ(report.Line.size(), 1u) << GameLabel(index);
    }
}

}  // namespace
