#include "Brains.h"
#include "Random.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int32_t Win = 1000000;

// Short-range kings keep the small fixtures below easy to read.
TGameRules ShortKingRules()
{
    return RulesFromBits("101101110");
}

struct TBrainFixture {
    std::unique_ptr<TGame> Game;
    std::unique_ptr<TBrain> Brain;

    TBrainFixture(std::unique_ptr<TGame> game, std::string_view fen) : Game(std::move(game))
    {
        Game->Position = FenPosition(*Game, fen);
        Brain = CreateBrain(Game.get());
    }

    // Puts a position at the bottom of the search stack, as the root's first move would lie.
    void PushPosition(std::string_view fen)
    {
        Brain->Mover->Positions[0] = FenPosition(*Game, fen);
        Brain->Mover->Count = 1;
    }

    std::string Choose(int32_t level)
    {
        Brain->Level = level;
        TMovePath path;
        EXPECT_TRUE(ChooseMove(*Brain, path));
        return MoveText(*Game->Board, path).Str();
    }
};

int32_t Material(const TBoardState& position, int32_t squareCount)
{
    int32_t sum = 0;
    for (int32_t k = 0; k < squareCount; ++k)
        sum += position[k];
    return sum * 1000;
}

TEST(LevelBudget, FiveStrengthsAndEverythingElseIsTheStrongest)
{
    const std::pair<int32_t, int32_t> cases[] = {{1, 2000},   {2, 5000},   {3, 10000},  {4, 200000},
                                                 {5, 500000}, {0, 500000}, {6, 500000}, {-1, 500000}};
    for (const auto& [level, budget] : cases)
        EXPECT_EQ(LevelBudget(level), budget) << "level " << level;
}

TEST(EvaluatePosition, MaterialTimesThousandPlusNoiseOfFiftyEitherWay)
{
    auto game = MakeGame();  // flying kings: 14
    const TBoardState position = FenPosition(*game, "W:WKa1,c3:Bh8");
    const int32_t squareCount = game->Board->SquareCount;
    ASSERT_EQ(Material(position, squareCount), 14000);

    SeedRandom(1);
    TRandom random;
    random.FollowSeed();
    int32_t low = Win, high = -Win;
    for (int i = 0; i < 20000; ++i) {
        const int32_t noise = EvaluatePosition(position, squareCount, random) - 14000;
        low = std::min(low, noise);
        high = std::max(high, noise);
    }
    EXPECT_EQ(low, -50);
    EXPECT_EQ(high, 50);
}

TEST(EvaluatePosition, IgnoresSideCounterAndUnusedBytes)
{
    auto game = MakeGame();
    TBoardState position = FenPosition(*game, "B:Wa1:B");
    const int32_t squareCount = game->Board->SquareCount;
    position[game->Board->CounterIndex] = 100;
    position[99] = 120;
    TRandom random;
    const int32_t score = EvaluatePosition(position, squareCount, random);
    EXPECT_GE(score, 4000 - 50);
    EXPECT_LE(score, 4000 + 50);
}

TEST(ChooseMove, SingleMoveIsPlayedWithoutSearchOrRandomDraw)
{
    // Captures are compulsory: c3:e5 is the only legal move.
    TBrainFixture f(MakeGame(), "W:Wc3,g1:Bd4,h8");
    const TMoveList moves = Generate(*f.Game, f.Game->Position);
    ASSERT_EQ(moves.Texts.size(), 1u);

    SeedRandom(99);
    EXPECT_EQ(f.Choose(5), moves.Texts[0]);
    EXPECT_EQ(f.Game->Position, moves.Positions[0]);
    EXPECT_EQ(f.Brain->Nodes, 0);
    TRandom fresh;
    fresh.FollowSeed();
    EXPECT_EQ(f.Brain->Random.Below(1000000), fresh.Below(1000000)) << "the random generator was used";
}

TEST(ChooseMove, NoLegalMoveGivesEmptyPathAndUnchangedPosition)
{
    TBrainFixture f(MakeGame(), "W:W:Bd4");
    const TBoardState before = f.Game->Position;
    f.Brain->Level = 1;
    TMovePath path;
    path.StopCount = 1;
    EXPECT_TRUE(ChooseMove(*f.Brain, path));
    EXPECT_TRUE(path.Empty());
    EXPECT_EQ(MoveText(*f.Game->Board, path).Length, 0);
    EXPECT_EQ(f.Game->Position, before);
    EXPECT_EQ(f.Brain->Mover->Count, 0);
}

TEST(ChooseMove, EqualWinsKeepTheMoveListedFirst)
{
    // Either capture takes Black's last piece: both score exactly the win.
    TBrainFixture f(MakeGame(), "W:Wc3,e3:Bd4");
    EXPECT_EQ(f.Choose(1), "c3:e5");
}

TEST(ChooseMove, PrefersTheQuickerWinAndTheSlowerLoss)
{
    // 6 x 6, short kings. e1-d2 wins at ply 2 (c1:e3, f2:d4), f2-e3 at once (c1 is stuck);
    // e3-d4 loses at ply 1 (c5:e3), e3-f4 only at ply 3. The Black cases are the same
    // positions turned round, so the minimising side is checked as well.
    const std::pair<const char*, const char*> cases[] = {
        {"W:We1,f2:Bc1", "f2-e3"},
        {"B:Wd6:Bb6,a5", "a5-b4"},
        {"W:We3:Ba3,c5", "e3-f4"},
        {"B:Wf4,d2:Bb4", "b4-a3"},
    };
    for (const auto& [fen, best] : cases) {
        for (int32_t level : {1, 5}) {
            TBrainFixture f(MakeGame(ShortKingRules(), 6, 6), fen);
            EXPECT_EQ(f.Choose(level), best) << fen << " at level " << level;
        }
    }
}

TEST(ChooseMove, RestoresCountAndPlyAndLeavesTheRootMoves)
{
    TBrainFixture f(MakeGame(), "W:Wa3,c3,e3,g3:Bb6,d6,f6,h6");
    const TMoveList moves = Generate(*f.Game, f.Game->Position);
    const std::string text = f.Choose(2);
    EXPECT_EQ(f.Brain->Mover->Count, static_cast<int32_t>(moves.Texts.size()));
    EXPECT_EQ(f.Brain->Ply, 0);
    EXPECT_GT(f.Brain->Nodes, 0);
    for (size_t i = 0; i < moves.Texts.size(); ++i)
        EXPECT_EQ(f.Brain->Mover->Positions[i], moves.Positions[i]);
    EXPECT_NE(std::find(moves.Texts.begin(), moves.Texts.end(), text), moves.Texts.end());
}

TEST(ChooseMove, SameSeedSameGame)
{
    auto play = [](uint64_t seed) {
        TBrainFixture f(MakeGame(), "W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:Bb6,d6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8");
        SeedRandom(seed);
        std::string record;
        for (int i = 0; i < 8; ++i)
            record += f.Choose(2) + " ";
        return std::pair(record, f.Game->Position);
    };
    EXPECT_EQ(play(2024), play(2024));
}

TEST(ChooseMove, EachRootMoveGetsTheBudgetDividedByTheirNumber)
{
    TBrainFixture f(MakeGame(), "W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:Bb6,d6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8");
    f.Choose(1);
    const int64_t chooseNodes = f.Brain->Nodes;
    const int32_t rootMoves = f.Brain->Mover->Count;
    ASSERT_EQ(rootMoves, 7);

    // The node count of a search does not depend on the noise, only on the budgets.
    int64_t expected = 0;
    for (int32_t i = 0; i < rootMoves; ++i) {
        f.Brain->Budget = 2000 / 7;
        f.Brain->Nodes = 0;
        SearchNode(*f.Brain, i);
        expected += f.Brain->Nodes;
    }
    EXPECT_EQ(chooseNodes, expected);
}

TEST(ChooseMove, StopRequestedBeforehandChangesNothing)
{
    TBrainFixture f(MakeGame(), "W:Wc3,e3:Bd6,f6");
    const TBoardState before = f.Game->Position;
    f.Brain->Level = 1;
    f.Brain->StopRequested = true;
    TMovePath path;
    path.Start = 5;
    EXPECT_FALSE(ChooseMove(*f.Brain, path));
    EXPECT_EQ(f.Game->Position, before);
    EXPECT_EQ(path.Start, 5);
}

TEST(SearchNode, StuckSideScoresByTakeAllWinAndPly)
{
    struct TCase {
        const char* Fen;  // the side to move has no piece
        bool TakeAllWin;
        int32_t Expected;
    };
    const TCase cases[] = {
        {"W:W:Bd4", true, 5 - Win},
        {"B:Wd4:B", true, Win - 5},
        {"W:W:Bd4", false, Win - 5},
        {"B:Wd4:B", false, 5 - Win},
    };
    for (const TCase& c : cases) {
        TGameRules rules;
        rules.TakeAllWin = c.TakeAllWin;
        TBrainFixture f(MakeGame(rules), "W:W:B");
        f.PushPosition(c.Fen);
        f.Brain->Ply = 5;
        f.Brain->Budget = 1;
        EXPECT_EQ(SearchNode(*f.Brain, 0), c.Expected) << c.Fen << " TakeAllWin " << c.TakeAllWin;
        EXPECT_EQ(f.Brain->Mover->Count, 1);
        EXPECT_EQ(f.Brain->Ply, 5);
        EXPECT_EQ(f.Brain->Budget, 1);
    }
}

TEST(SearchNode, SpentBudgetJudgesByMaterialEvenWhenStuck)
{
    TBrainFixture f(MakeGame(), "W:W:B");
    f.PushPosition("W:W:Bd4,f6");
    f.Brain->Budget = 0;
    const int32_t score = SearchNode(*f.Brain, 0);
    EXPECT_GE(score, -8000 - 50);
    EXPECT_LE(score, -8000 + 50);
}

TEST(SearchNode, BudgetSmallerThanTheMovesLeavesEveryChildToMaterial)
{
    TBrainFixture f(MakeGame(), "W:W:B");
    f.PushPosition("W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:Bb6,d6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8");
    const TMoveList children = Generate(*f.Game, f.Brain->Mover->Positions[0], false);
    const auto n = static_cast<int32_t>(children.Positions.size());

    f.Brain->Budget = n - 1;  // div n = 0
    SearchNode(*f.Brain, 0);
    EXPECT_EQ(f.Brain->Nodes, 1 + n);

    int64_t grandchildren = 0;
    for (const TBoardState& child : children.Positions)
        grandchildren += static_cast<int64_t>(Generate(*f.Game, child, false).Positions.size());
    f.Brain->Budget = n;  // div n = 1: each child looks one move further
    f.Brain->Nodes = 0;
    SearchNode(*f.Brain, 0);
    EXPECT_EQ(f.Brain->Nodes, 1 + n + grandchildren);
}

// 10 x 4, no crowning, men capture only forwards: the men on the edge rows can neither move nor be
// taken, and they fence a White king into j4/i3 and a Black king into a1/b2. Every move of either
// side is forced for ever, except White's e3-f4 at the root.
class ShuttlingKings : public ::testing::Test {
protected:
    TBrainFixture F{MakeGame(RulesFromBits("100000010"), 10, 4),
                    "W:Wb4,d4,h4,a3,c3,e3,Kj4:Bc1,g1,i1,h2,j2,Ka1"};
};

TEST_F(ShuttlingKings, SearchEndsAndStaysSmall)
{
    EXPECT_EQ(Generate(*F.Game, F.Game->Position).Texts, (std::vector<std::string>{"e3-f4", "j4-i3"}));
    const std::string text = F.Choose(5);
    EXPECT_TRUE(text == "e3-f4" || text == "j4-i3");
    EXPECT_EQ(F.Brain->Mover->Count, 2);
    EXPECT_EQ(F.Brain->Ply, 0);
    EXPECT_LT(F.Brain->Nodes, 10000);
}

TEST_F(ShuttlingKings, ForcedLineIsCutOffAndJudgedByMaterial)
{
    F.PushPosition("B:Wb4,d4,f4,h4,a3,c3,Kj4:Bc1,g1,i1,h2,j2,Ka1");
    F.Brain->Budget = 1;
    const int32_t score = SearchNode(*F.Brain, 0);
    const int32_t material = Material(F.Brain->Mover->Positions[0], F.Game->Board->SquareCount);
    EXPECT_LE(std::abs(score - material), 50);
    EXPECT_EQ(F.Brain->Mover->Count, 1);
    EXPECT_EQ(F.Brain->Ply, 0);
    EXPECT_LT(F.Brain->Nodes, 1000);
}

}  // namespace
