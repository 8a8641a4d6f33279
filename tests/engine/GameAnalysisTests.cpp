// The analysis of a whole game: marks by their thresholds on fixed scores, the summary per side,
// and short games searched by node limit: a man given away marked a blunder with the better move,
// results that repeat, a stop that leaves the later part judged.
#include "TestSupport.h"
#include "analysis/GameAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Analysis;

constexpr int32_t WinIn(int32_t plies)
{
    return WinScore - plies;
}

TEST(MoveMarks, ByLossForTheSideThatMoved)
{
    const TMovePath other;  // any better move
    struct TCase {
        bool WhiteMoved;
        int32_t Best;
        int32_t After;
        TMark Mark;
        int32_t Loss;
    };
    const TCase cases[] = {
        {true, 20, 20 - InaccuracyLoss + 1, TMark::None, InaccuracyLoss - 1},
        {true, 20, 20 - InaccuracyLoss, TMark::Inaccuracy, InaccuracyLoss},
        {true, 20, 20 - MistakeLoss, TMark::Mistake, MistakeLoss},
        {true, 20, 20 - BlunderLoss, TMark::Blunder, BlunderLoss},
        // Black's loss is White's gain.
        {false, -20, -20 + BlunderLoss, TMark::Blunder, BlunderLoss},
        {false, -20, -20 - BlunderLoss, TMark::None, 0},
        // Beyond the clip nothing more is lost; a win is worth the clip however far.
        {true, 900, 700, TMark::None, 0},
        {true, WinIn(5), WinIn(25), TMark::None, 0},
        {true, WinIn(5), 600, TMark::None, 0},
        {false, -WinIn(7), -ClippedScore + MistakeLoss - 1, TMark::Inaccuracy, MistakeLoss - 1},
        // A win let go is missed, a blunder's sign when it loses as much; into a loss a blunder.
        {true, WinIn(9), ClippedScore - MistakeLoss, TMark::MissedWin, MistakeLoss},
        {true, WinIn(9), 0, TMark::MissedWin, ClippedScore},
        {true, WinIn(9), -WinIn(4), TMark::Blunder, 2 * ClippedScore},
        {false, 0, WinIn(12), TMark::Blunder, ClippedScore},
    };
    for (const TCase& c : cases) {
        const TMoveVerdict verdict = JudgeMove(c.WhiteMoved, c.Best, c.After, other);
        EXPECT_EQ(verdict.Mark, c.Mark) << c.Best << " -> " << c.After;
        EXPECT_EQ(verdict.Loss, c.Loss) << c.Best << " -> " << c.After;
    }
    // The best move played loses nothing, whatever the scores of two searches say.
    EXPECT_EQ(JudgeMove(true, 300, -300, std::nullopt).Mark, TMark::None);
    EXPECT_EQ(JudgeMove(true, 300, -300, std::nullopt).Loss, 0);
}

TEST(MoveMarks, Signs)
{
    const auto sign = [](TMark mark, int32_t loss) {
        TMoveVerdict verdict;
        verdict.Mark = mark;
        verdict.Loss = loss;
        return std::string(MarkSign(verdict));
    };
    EXPECT_EQ(sign(TMark::None, 0), "");
    EXPECT_EQ(sign(TMark::Inaccuracy, InaccuracyLoss), "?!");
    EXPECT_EQ(sign(TMark::Mistake, MistakeLoss), "?");
    EXPECT_EQ(sign(TMark::Blunder, BlunderLoss), "??");
    EXPECT_EQ(sign(TMark::MissedWin, MistakeLoss), "?");
    EXPECT_EQ(sign(TMark::MissedWin, BlunderLoss), "??");
}

TEST(MoveMarks, SummaryPerSide)
{
    const TMovePath other;
    const std::vector<std::optional<TMoveVerdict>> verdicts = {
        JudgeMove(true, 0, -BlunderLoss, other), JudgeMove(false, -BlunderLoss, -BlunderLoss, std::nullopt),
        std::nullopt, JudgeMove(false, 0, InaccuracyLoss, other), JudgeMove(true, 0, -10, other),
    };
    const TGameSummary summary = Summarise(verdicts);
    EXPECT_EQ(summary.White.Moves, 2);
    EXPECT_EQ(summary.White.Marks[static_cast<size_t>(TMark::Blunder)], 1);
    EXPECT_EQ(summary.White.Marks[static_cast<size_t>(TMark::None)], 1);
    EXPECT_DOUBLE_EQ(summary.White.AverageLoss(), (BlunderLoss + 10) / 2.0);
    EXPECT_EQ(summary.Black.Moves, 2);
    EXPECT_EQ(summary.Black.Marks[static_cast<size_t>(TMark::Inaccuracy)], 1);
    EXPECT_DOUBLE_EQ(summary.Black.AverageLoss(), InaccuracyLoss / 2.0);
    EXPECT_EQ(Summarise({}).White.AverageLoss(), 0.0);
}

// A game played from fen by move texts: its positions, start first, and its moves.
struct TPlayedGame {
    std::unique_ptr<TGame> Game = MakeGame();
    std::vector<TBoardState> Positions;
    std::vector<TMovePath> Moves;
};

TPlayedGame Play(std::string_view fen, const std::vector<std::string>& texts)
{
    TPlayedGame played;
    played.Positions.push_back(FenPosition(*played.Game, fen));
    for (const std::string& text : texts) {
        const TMoveList list = Generate(*played.Game, played.Positions.back());
        const auto found = std::find(list.Texts.begin(), list.Texts.end(), text);
        if (found == list.Texts.end())
            throw std::invalid_argument("no move " + text);
        const auto index = static_cast<size_t>(found - list.Texts.begin());
        played.Moves.push_back(list.Paths[index]);
        played.Positions.push_back(list.Positions[index]);
    }
    return played;
}

TGameAnalysisLimits NodeLimit(int64_t nodes)
{
    TGameAnalysisLimits limits;
    limits.Nodes = nodes;
    limits.TableBytes = size_t{1} << 20;
    return limits;
}

// White gives a man away; Black takes it; then one more move each.
const char* const HangingFen = "W:Wa1,c1,e3:Ba7,g5,h8";
const std::vector<std::string> HangingMoves = {"e3-f4", "g5:e3", "c1-d2", "e3:c1"};

TEST(GameAnalysis, AManGivenAwayIsABlunderWithTheBetterMove)
{
    const TPlayedGame played = Play(HangingFen, {"e3-f4", "g5:e3"});
    size_t reports = 0;
    const TGameAnalysis analysis =
        AnalyseGame(*played.Game, played.Positions, played.Moves, NodeLimit(20000),
                    [&](const TGameAnalysis& soFar) { EXPECT_EQ(soFar.Searched, ++reports); });
    EXPECT_EQ(reports, 3u);
    ASSERT_TRUE(analysis.Complete());
    ASSERT_TRUE(analysis.Moves[0] && analysis.Moves[1]);
    const TMoveVerdict& blunder = *analysis.Moves[0];
    EXPECT_TRUE(blunder.WhiteMoved);
    EXPECT_EQ(blunder.Mark, TMark::Blunder);
    ASSERT_TRUE(blunder.BestMove);
    EXPECT_NE(MoveText(*played.Game->Board, *blunder.BestMove).Str(), "e3-f4");
    EXPECT_GT(blunder.Best, blunder.After + BlunderLoss);
    // The capture is the best move: nothing better, nothing lost.
    const TMoveVerdict& capture = *analysis.Moves[1];
    EXPECT_FALSE(capture.WhiteMoved);
    EXPECT_FALSE(capture.BestMove);
    EXPECT_EQ(capture.Mark, TMark::None);
    EXPECT_EQ(ComparedScore(capture.After), ComparedScore(blunder.After));
    // Scores from White's side at every position, whoever moves.
    EXPECT_EQ(analysis.Positions[1]->Score, blunder.After);
    EXPECT_LT(analysis.Positions[2]->Score, 0);
}

TEST(GameAnalysis, RepeatsForANodeLimitAndEndsOnAFinishedGame)
{
    // Black's last capture leaves White no move: the last position is lost without a search.
    const TPlayedGame played = Play("W:Wc1,e3:Bg5,h8", {"e3-f4", "g5:e3", "c1-d2", "e3:c1"});
    const TGameAnalysis first = AnalyseGame(*played.Game, played.Positions, played.Moves, NodeLimit(5000));
    const TGameAnalysis second = AnalyseGame(*played.Game, played.Positions, played.Moves, NodeLimit(5000));
    ASSERT_TRUE(first.Complete());
    for (size_t i = 0; i < first.Positions.size(); ++i) {
        EXPECT_EQ(first.Positions[i]->Score, second.Positions[i]->Score) << i;
        EXPECT_EQ(first.Positions[i]->BestMove, second.Positions[i]->BestMove) << i;
    }
    const TPositionScore& last = *first.Positions.back();
    EXPECT_FALSE(last.BestMove);
    EXPECT_EQ(last.Score, -WinScore);
    EXPECT_EQ(first.Moves.back()->After, -WinScore);
}

TEST(GameAnalysis, AStopLeavesTheLaterMovesJudged)
{
    const TPlayedGame played = Play(HangingFen, HangingMoves);
    std::atomic<bool> stop{true};
    TGameAnalysisLimits limits = NodeLimit(5000);
    limits.Stop = &stop;
    EXPECT_EQ(AnalyseGame(*played.Game, played.Positions, played.Moves, limits).Searched, 0u);

    stop = false;
    const TGameAnalysis analysis = AnalyseGame(*played.Game, played.Positions, played.Moves, limits,
                                               [&](const TGameAnalysis& soFar) { stop = soFar.Searched == 3; });
    EXPECT_EQ(analysis.Searched, 3u);
    EXPECT_FALSE(analysis.Complete());
    EXPECT_FALSE(analysis.Positions[1]);
    EXPECT_TRUE(analysis.Positions[2]);
    EXPECT_FALSE(analysis.Moves[1]);
    EXPECT_TRUE(analysis.Moves[2] && analysis.Moves[3]);
}

TEST(GameAnalysis, RefusesWhatItCannotAnalyse)
{
    const TPlayedGame played = Play(HangingFen, HangingMoves);
    EXPECT_THROW(AnalyseGame(*played.Game, played.Positions, played.Moves, TGameAnalysisLimits{}),
                 std::invalid_argument);
    EXPECT_THROW(AnalyseGame(*played.Game, {played.Positions[0]}, played.Moves, NodeLimit(100)),
                 std::invalid_argument);
}

}  // namespace
