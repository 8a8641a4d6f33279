// Shots from real games, read where they lie: in the few moves around a man given to a two- or
// three-move shot, the move that allows it is marked "??" and the shot is the analysis' best move
// in the position it starts from.
#include "PdnReader.h"
#include "PdnReplay.h"
#include "PdnSamples.h"
#include "analysis/GameAnalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TShot {
    size_t Game;        // from 1
    size_t LosingPly;   // the half-move that allows the shot, from 1
    const char* Losing;
    const char* Shot;   // the next half-move
};

// From the tenth championship of the USSR, each from an even position: a man given away, then
// two or three taken for it.
const TShot Shots[] = {
    {11, 23, "g3-h4", "d6-c5"},
    {73, 42, "c7-b6", "d2-e3"},
    {82, 45, "b4-c5", "g5-f4"},
};

// Plies searched before the losing move, so that the move before it is judged too.
constexpr size_t PliesBefore = 2;
// The shot, the capture it forces and the capture that wins.
constexpr size_t PliesAfter = 3;

TEST(GameAnalysisShots, TheMoveThatAllowsAShotIsABlunderAndTheShotItsAnswer)
{
    const std::filesystem::path folder = PdnSamplesFolder();
    if (folder.empty())
        GTEST_SKIP() << "the PDN samples are absent (set ZORVIN_PDN_SAMPLES when configuring to read them)";
    std::string text;
    TMessage error;
    std::vector<TPdnGame> games;
    ASSERT_TRUE(ReadPdnFile((folder / "russian/ussr1947.pdn").string(), text, error));
    ASSERT_TRUE(ReadPdn(text, games, error));
    for (const TShot& shot : Shots) {
        SCOPED_TRACE("game " + std::to_string(shot.Game));
        TLoadedGame loaded;
        TPdnError replayError;
        ASSERT_TRUE(ReplayPdnGame(games[shot.Game - 1], loaded, replayError));
        const TBoard& board = *loaded.Game->Board;
        const size_t losing = shot.LosingPly - 1;
        ASSERT_EQ(MoveText(board, loaded.Paths[losing]).Str(), shot.Losing);
        ASSERT_EQ(MoveText(board, loaded.Paths[losing + 1]).Str(), shot.Shot);

        // The positions from PliesBefore half-moves before the losing one to the end of the shot.
        const size_t first = losing - PliesBefore;
        std::vector<TBoardState> positions = {loaded.Positions[first - 1]};
        std::vector<TMovePath> moves;
        for (size_t ply = first; ply <= losing + PliesAfter; ++ply) {
            moves.push_back(loaded.Paths[ply]);
            positions.push_back(loaded.Positions[ply]);
        }
        Analysis::TGameAnalysisLimits limits;
        limits.Nodes = 200000;
        limits.TableBytes = size_t{16} << 20;
        const Analysis::TGameAnalysis analysis = Analysis::AnalyseGame(*loaded.Game, positions, moves, limits);
        const std::optional<Analysis::TMoveVerdict>& verdict = analysis.Moves[PliesBefore];
        ASSERT_TRUE(verdict && verdict->BestMove);
        EXPECT_EQ(Analysis::MarkSign(*verdict), "??") << "loss " << verdict->Loss;
        const std::optional<Analysis::TPositionScore>& before = analysis.Positions[PliesBefore + 1];
        ASSERT_TRUE(before && before->BestMove);
        EXPECT_EQ(MoveText(board, *before->BestMove).Str(), shot.Shot);
        EXPECT_FALSE(analysis.Moves[PliesBefore + 1]->BestMove);
    }
}

}  // namespace
