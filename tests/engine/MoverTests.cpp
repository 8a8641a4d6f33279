// The generator's list: quiet moves, order, texts, crowning, counters, the other colour's
// pieces, the input and scratch positions, and growth past the capacity.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string>

namespace {

using Texts = std::vector<std::string>;

int32_t Side(const TGame& game, const TBoardState& position) { return position[game.Board->SideIndex]; }
int32_t Counter(const TGame& game, const TBoardState& position) { return position[game.Board->CounterIndex]; }

TEST(QuietMoves, WhiteFromStart)
{
    auto game = MakeGame();
    const TMoveList list = Generate(*game, game->Position);
    EXPECT_EQ(list.Texts, (Texts{"a3-b4", "c3-b4", "c3-d4", "e3-d4", "e3-f4", "g3-f4", "g3-h4"}));
    for (const TBoardState& result : list.Positions) {
        EXPECT_EQ(Side(*game, result), 1);
        EXPECT_EQ(Counter(*game, result), 0);
    }
    // a3-b4: a3 empty, a White man on b4, nothing else changed.
    TBoardState expected = game->Position;
    expected[Square(*game, "a3")] = 0;
    expected[Square(*game, "b4")] = game->WhiteMan;
    expected[game->Board->SideIndex] = 1;
    EXPECT_EQ(list.Positions[0], expected);
}

TEST(QuietMoves, BlackFromStart)
{
    auto game = MakeGame();
    TBoardState start = game->Position;
    start[game->Board->SideIndex] = 1;
    const TMoveList list = Generate(*game, start);
    EXPECT_EQ(list.Texts, (Texts{"b6-a5", "b6-c5", "d6-c5", "d6-e5", "f6-e5", "f6-g5", "h6-g5"}));
    for (const TBoardState& result : list.Positions)
        EXPECT_EQ(Side(*game, result), 0);
}

TEST(QuietMoves, ManCrownsOnlyWithEnabledMam)
{
    for (const char* rules : {"101111110", "101111010"}) {
        auto game = MakeGame(RulesFromBits(rules));
        const TMoveList list = Generate(*game, FenPosition(*game, "W:Wg7:Ba1"));
        ASSERT_EQ(list.Texts, (Texts{"g7-f8", "g7-h8"}));
        const int8_t expected = game->EnabledMam ? game->WhiteKing : game->WhiteMan;
        EXPECT_EQ(list.Positions[0][Square(*game, "f8")], expected);
        EXPECT_EQ(list.Positions[1][Square(*game, "h8")], expected);
    }
}

TEST(QuietMoves, BlackManCrownsOnFirstRow)
{
    auto game = MakeGame();
    const TMoveList list = Generate(*game, FenPosition(*game, "B:Wh8:Bb2"));
    ASSERT_EQ(list.Texts, (Texts{"b2-a1", "b2-c1"}));
    EXPECT_EQ(list.Positions[0][Square(*game, "a1")], game->BlackKing);
    EXPECT_EQ(list.Positions[1][Square(*game, "c1")], game->BlackKing);
}

TEST(QuietMoves, FlyingKingWalksEveryDiagonal)
{
    auto game = MakeGame();
    TBoardState position = FenPosition(*game, "W:WKd4:B");
    position[game->Board->CounterIndex] = 5;
    const TMoveList list = Generate(*game, position);
    EXPECT_EQ(list.Texts, (Texts{"d4-c3", "d4-b2", "d4-a1", "d4-e3", "d4-f2", "d4-g1", "d4-e5", "d4-f6",
                                 "d4-g7", "d4-h8", "d4-c5", "d4-b6", "d4-a7"}));
    for (const TBoardState& result : list.Positions) {
        EXPECT_EQ(Counter(*game, result), 6);
        EXPECT_EQ(result[Square(*game, "d4")], 0);
    }
    EXPECT_EQ(list.Positions[2][Square(*game, "a1")], game->WhiteKing);
}

TEST(QuietMoves, ShortKingStepsOnce)
{
    auto game = MakeGame(RulesFromBits("101101110"));
    TBoardState position = FenPosition(*game, "W:WKd4:B");
    position[game->Board->CounterIndex] = 5;
    const TMoveList list = Generate(*game, position);
    EXPECT_EQ(list.Texts, (Texts{"d4-c3", "d4-e3", "d4-e5", "d4-c5"}));
    for (const TBoardState& result : list.Positions) {
        EXPECT_EQ(Counter(*game, result), 6);
        EXPECT_EQ(result[Square(*game, "e5")] == game->WhiteKing || result[Square(*game, "c3")] == game->WhiteKing ||
                      result[Square(*game, "e3")] == game->WhiteKing || result[Square(*game, "c5")] == game->WhiteKing,
                  true);
    }
}

TEST(QuietMoves, KingWalkStopsAtAnyPiece)
{
    auto game = MakeGame();
    // Own man on b2, Black men on f6 and g7 (no landing): the king reaches c3, e3..g1, e5
    // and c5..a7 only.
    const TMoveList list = Generate(*game, FenPosition(*game, "W:Wb2,Kd4:Bf6,g7"));
    EXPECT_EQ(list.Texts, (Texts{"b2-a3", "b2-c3", "d4-c3", "d4-e3", "d4-f2", "d4-g1", "d4-e5", "d4-c5",
                                 "d4-b6", "d4-a7"}));
}

TEST(QuietMoves, ManMoveResetsCounterAndKingMoveWraps)
{
    auto game = MakeGame();
    TBoardState position = FenPosition(*game, "W:Wa1,Kh2:Bh8");
    position[game->Board->CounterIndex] = 127;
    const TMoveList list = Generate(*game, position);
    ASSERT_EQ(list.Texts.front(), "a1-b2");
    EXPECT_EQ(Counter(*game, list.Positions.front()), 0);
    // The counter is a signed byte: a king move from 127 gives -128.
    EXPECT_EQ(Counter(*game, list.Positions.back()), -128);
}

TEST(Generator, NoPiecesNoMoves)
{
    auto game = MakeGame();
    auto mover = CreateMover(16, game.get());
    mover->Count = 3;
    EXPECT_EQ(GenerateMoves(*mover, FenPosition(*game, "W:W:Bb6,d6"), true), 0);
    EXPECT_EQ(mover->Count, 3);
}

TEST(Generator, BlockedSideHasNoMoves)
{
    auto game = MakeGame();
    // a1 blocked by b2 which is blocked by a3 and c3 (with no jump over them).
    EXPECT_TRUE(MoveTexts(*game, "W:Wa1:Bb2,c3").empty());
}

TEST(Generator, UnknownBytesAreNeverMovedButBlock)
{
    auto game = MakeGame();
    TBoardState position = FenPosition(*game, "W:Wc3:B");
    position[Square(*game, "d4")] = 5;
    position[Square(*game, "a1")] = 9;
    EXPECT_EQ(Generate(*game, position).Texts, (Texts{"c3-b4"}));
    // A byte of the other sign is prey all the same.
    position[Square(*game, "d4")] = -5;
    EXPECT_EQ(Generate(*game, position).Texts, (Texts{"c3:e5"}));
}

TEST(Generator, CaptureResultPosition)
{
    auto game = MakeGame();
    TBoardState position = FenPosition(*game, "W:Wc3:Bd4");
    position[game->Board->CounterIndex] = 9;
    const TMoveList list = Generate(*game, position);
    ASSERT_EQ(list.Texts, (Texts{"c3:e5"}));
    const TBoardState expected = [&] {
        TBoardState e = FenPosition(*game, "B:We5:B");
        e[game->Board->CounterIndex] = 0;
        return e;
    }();
    EXPECT_EQ(list.Positions[0], expected);
}

TEST(Generator, CrownedCaptureCodes)
{
    // The man is crowned on d8 mid-capture: a flying king (14), a short king (8), or with
    // FastMam 0 it ends on b6 as a man.
    const struct {
        const char* Rules;
        const char* Final;
        int8_t Code;
    } cases[] = {{"101111110", "b6", 14}, {"101101110", "b6", 8}, {"101011110", "b6", 4}};
    for (const auto& c : cases) {
        auto game = MakeGame(RulesFromBits(c.Rules));
        const TMoveList list = Generate(*game, FenPosition(*game, "W:Wf6:Be7,c7"));
        ASSERT_FALSE(list.Positions.empty());
        EXPECT_EQ(list.Positions[0][Square(*game, c.Final)], c.Code) << c.Rules;
        EXPECT_EQ(list.Positions[0][Square(*game, "e7")], 0);
        EXPECT_EQ(list.Positions[0][Square(*game, "c7")], 0);
    }
}

TEST(Generator, ManEndingOnCrowningRowIsCrowned)
{
    // FastMam 0: the man stops on d8 after its only jump and is crowned there.
    auto game = MakeGame(RulesFromBits("101011110"));
    const TMoveList list = Generate(*game, FenPosition(*game, "W:Wf6:Be7"));
    ASSERT_EQ(list.Texts, (Texts{"f6:d8"}));
    EXPECT_EQ(list.Positions[0][Square(*game, "d8")], game->WhiteKing);
}

TEST(Generator, ShortKingCircleGivesTwoEqualPositions)
{
    auto game = MakeGame(RulesFromBits("101101110"));
    const TMoveList list = Generate(*game, FenPosition(*game, "W:WKh4:Be3,e5,g3,g5"));
    ASSERT_EQ(list.Positions.size(), 2u);
    EXPECT_EQ(list.Positions[0], list.Positions[1]);
    EXPECT_EQ(WriteFen(*game, list.Positions[0]), "B:WKh4:B");
}

TEST(Generator, FlyingKingFinalLandingsAllResetCounter)
{
    auto game = MakeGame();
    TBoardState position = FenPosition(*game, "W:WKa1:Bc3");
    position[game->Board->CounterIndex] = 7;
    const TMoveList list = Generate(*game, position);
    ASSERT_EQ(list.Positions.size(), 5u);
    for (const TBoardState& result : list.Positions) {
        EXPECT_EQ(Counter(*game, result), 0);
        EXPECT_EQ(result[Square(*game, "c3")], 0);
    }
}

TEST(Generator, TurkishStrikeRemovesPiecesOnlyAtTheEnd)
{
    auto game = MakeGame();
    const TMoveList list = Generate(*game, FenPosition(*game, "W:WKb2:Bb4,c3,f2,f4"));
    ASSERT_EQ(list.Texts, (Texts{"b2:d4:g1", "b2:e5:g3:e1"}));
    EXPECT_EQ(WriteFen(*game, list.Positions[0]), "B:WKg1:Bb4,f4");
    EXPECT_EQ(WriteFen(*game, list.Positions[1]), "B:WKe1:Bb4");
}

TEST(Generator, CaptureOfOwnPiecesWithTurkishMark)
{
    // CanTakeOwn with the Turkish strike: a captured own man is marked, not jumped twice.
    auto game = MakeGame(RulesFromBits("111111110"));
    const TMoveList list = Generate(*game, FenPosition(*game, "W:Wc3,d4:B"));
    ASSERT_EQ(list.Texts, (Texts{"c3:e5", "d4:b2"}));
    EXPECT_EQ(WriteFen(*game, list.Positions[0]), "B:We5:B");
    EXPECT_EQ(WriteFen(*game, list.Positions[1]), "B:Wb2:B");
}

// MoveOnlyOwn 0: the other colour's pieces move too, each by its own rules.
struct TOtherColourCase {
    const char* Name;
    const char* Fen;
    Texts Expected;
};

class OtherColour : public ::testing::TestWithParam<TOtherColourCase> {};

TEST_P(OtherColour, Branches)
{
    auto game = MakeGame(RulesFromBits("001111110"));
    const TMoveList list = Generate(*game, FenPosition(*game, GetParam().Fen));
    EXPECT_EQ(list.Texts, GetParam().Expected);
    for (const TBoardState& result : list.Positions)
        EXPECT_EQ(result[game->Board->SideIndex], GetParam().Fen[0] == 'W' ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, OtherColour,
    ::testing::Values(
        // Own captures first, then the other colour's captures.
        TOtherColourCase{"BothCapture", "W:Wc3:Bd4", {"c3:e5", "d4:b2"}},
        // Only the other colour captures and White can move quietly: those captures stand.
        TOtherColourCase{"OtherCapturesOwnQuiet", "W:Wc3:Bd4,e5", {"d4:b2"}},
        // Only the other colour captures and White cannot move: nothing.
        TOtherColourCase{"OtherCapturesOwnBlocked", "W:We7:Bd8,f8", {}},
        // No captures: own quiet moves, then the other colour's, Black's men going down.
        TOtherColourCase{"QuietBoth", "W:Wc3:Bf6", {"c3-b4", "c3-d4", "f6-e5", "f6-g5"}},
        // No own move: the other colour may not move either.
        TOtherColourCase{"OwnStuck", "W:Wa1:Bb2,c3,h8", {}},
        // Black to move: its own moves first, then White's men going up.
        TOtherColourCase{"BlackToMove", "B:Wc3:Bf6", {"f6-e5", "f6-g5", "c3-b4", "c3-d4"}},
        TOtherColourCase{"BlackBothCapture", "B:Wd2,f2:Bc3,h8", {"c3:e1:g3", "c3:e1:h4", "d2:b4"}},
        TOtherColourCase{"BlackOwnBlocked", "B:Wa1,c1:Bb2", {}}),
    [](const ::testing::TestParamInfo<TOtherColourCase>& info) { return std::string(info.param.Name); });

TEST(Generator, TextsFlagChangesNothingElse)
{
    auto game = MakeGame();
    const TBoardState position = FenPosition(*game, "W:Wc3,e3,Ka1:Bd4,f4,b6,Kh8");
    const TMoveList with = Generate(*game, position, true);
    const TMoveList without = Generate(*game, position, false);
    EXPECT_FALSE(with.Positions.empty());
    EXPECT_EQ(with.Positions, without.Positions);
}

TEST(Generator, ScratchPositionRestored)
{
    auto game = MakeGame();
    game->Position[60] = 42;  // a spare byte, carried along
    const TBoardState before = game->Position;
    Generate(*game, FenPosition(*game, "W:WKb2:Bb4,c3,f2,f4"));
    Generate(*game, FenPosition(*game, "B:Wc3:Bf6"));
    EXPECT_EQ(game->Position, before);
}

TEST(Generator, AppendsAfterItsOwnResultUsedAsInput)
{
    auto game = MakeGame();
    auto mover = CreateMover(1024, game.get());
    const int32_t first = GenerateMoves(*mover, game->Position, true);
    ASSERT_EQ(first, 7);
    const TBoardState parent = mover->Positions[3];  // e3-d4
    const int32_t second = GenerateMoves(*mover, mover->Positions[3], true);
    EXPECT_EQ(mover->Count, first + second);
    EXPECT_EQ(mover->Positions[3], parent);
    EXPECT_EQ(mover->Texts[3].Str(), "e3-d4");
    // Black answers e3-d4: c5 strikes? No piece on c5 yet, so seven quiet moves again.
    EXPECT_EQ(second, 7);
    EXPECT_EQ(mover->Texts[static_cast<size_t>(first)].Str(), "b6-a5");
    EXPECT_EQ(mover->Positions[static_cast<size_t>(first)][game->Board->SideIndex], 0);
}

TEST(Generator, GrowsPastCapacity)
{
    auto game = MakeGame();
    auto mover = CreateMover(2, game.get());
    const int32_t count = GenerateMoves(*mover, game->Position, true);
    EXPECT_EQ(count, 7);
    EXPECT_GE(mover->Capacity, 7);
    EXPECT_GE(static_cast<int32_t>(mover->Positions.size()), mover->Capacity);
    EXPECT_GE(static_cast<int32_t>(mover->Texts.size()), mover->Capacity);
    EXPECT_EQ(mover->Texts[6].Str(), "g3-h4");
}

// A 14x14 editor position where five flying kings have 1382 capture sequences: a mover made
// with room for 1024 grows and loses none of them.
TEST(Generator, ManyFlyingKingCapturesOnTheLargestBoard)
{
    auto game = MakeGame(DefaultRules(), 14, 14);
    const TBoardState position =
        FenPosition(*game, "W:WKa11,Km7,Kl4,Kl10,Kc11:Bg3,k1,b2,l14,d2,d12,h4,c13,i5,m5,d4,f10,m3,b8,h12,e11,"
                           "h6,e13,f6,k13,f2,n6,c9,d6,j6,c7,h2,h10");
    auto mover = CreateMover(1024, game.get());
    mover->Count = 1000;  // as in the search, after the lists of the levels above
    const int32_t count = GenerateMoves(*mover, position, true);
    EXPECT_EQ(count, 1382);
    EXPECT_EQ(mover->Count, 1000 + count);
    EXPECT_GE(mover->Capacity, mover->Count);
    ASSERT_GE(static_cast<int32_t>(mover->Positions.size()), mover->Capacity);
    ASSERT_GE(static_cast<int32_t>(mover->Texts.size()), mover->Capacity);

    // The same list as from a mover that never had to grow.
    auto roomy = CreateMover(4096, game.get());
    ASSERT_EQ(GenerateMoves(*roomy, position, true), count);
    std::set<std::pair<std::string, std::string>> distinct;
    for (int32_t i = 0; i < count; ++i) {
        const TBoardState& result = mover->Positions[static_cast<size_t>(1000 + i)];
        const std::string text = mover->Texts[static_cast<size_t>(1000 + i)].Str();
        EXPECT_EQ(result, roomy->Positions[static_cast<size_t>(i)]);
        EXPECT_EQ(text, roomy->Texts[static_cast<size_t>(i)].Str());
        distinct.emplace(text, WriteFen(*game, result));
        // Each ':' is one Black man taken; the five kings stay.
        int32_t kings = 0;
        int32_t men = 0;
        for (int32_t k = 0; k < game->Board->SquareCount; ++k) {
            kings += result[k] == game->WhiteKing;
            men += result[k] == game->BlackMan;
        }
        EXPECT_EQ(kings, 5);
        EXPECT_EQ(men, 28 - static_cast<int32_t>(std::count(text.begin(), text.end(), ':'))) << text;
        EXPECT_EQ(result[game->Board->SideIndex], 1);
        EXPECT_EQ(result[game->Board->CounterIndex], 0);
    }
    EXPECT_EQ(static_cast<int32_t>(distinct.size()), count);
}

TEST(MoveText, AssignAndAppendCutAt99)
{
    TMoveText text;
    text.Assign(std::string(120, 'x'));
    EXPECT_EQ(text.Length, 99);
    text.Assign("c3");
    text.Append(":e5");
    EXPECT_EQ(text.Str(), "c3:e5");
    text.Append(std::string(200, 'y'));
    EXPECT_EQ(text.Length, 99);
    EXPECT_EQ(text.Str().substr(0, 5), "c3:e5");
}

}  // namespace

namespace {

std::vector<std::string> Names(const TGame& game, const uint8_t* squares, int32_t count)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i)
        names.push_back(game.Board->SquareNames[squares[i]].Str());
    return names;
}

}  // namespace

// A path names the squares of its text after the start and, in order, the pieces taken: a flying
// king's turn is named where it turns, a capture straight on by its first landing square.
TEST(MovePath, NamesTheStopsAndTheTakenPieces)
{
    struct TCase {
        const char* Rules;
        const char* Fen;
        size_t Move;
        const char* Text;
        Texts Stops;
        Texts Taken;
    };
    const TCase cases[] = {
        {"101111110", "W:Wc3:Bd6", 1, "c3-d4", {"d4"}, {}},
        {"101111110", "W:WKd4:B", 2, "d4-a1", {"a1"}, {}},
        {"101111110", "W:Wc3:Bd4,d6", 0, "c3:e5:c7", {"e5", "c7"}, {"d4", "d6"}},
        {"101111110", "W:WKa1:Bc3,f6", 1, "a1:d4:h8", {"d4", "h8"}, {"c3", "f6"}},
        {"101111110", "W:WKa1:Bc3,f4", 0, "a1:e5:g3", {"e5", "g3"}, {"c3", "f4"}},
        {"101111110", "W:WKb2:Bb4,c3,f2,f4", 1, "b2:e5:g3:e1", {"e5", "g3", "e1"}, {"c3", "f4", "f2"}},
        {"101101110", "W:WKh4:Be3,e5,g3,g5", 1, "h4:f6:d4:f2:h4", {"f6", "d4", "f2", "h4"}, {"g5", "e5", "e3", "g3"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        auto game = MakeGame(RulesFromBits(c.Rules));
        const TMoveList list = Generate(*game, FenPosition(*game, c.Fen));
        ASSERT_GT(list.Paths.size(), c.Move);
        const TMovePath& path = list.Paths[c.Move];
        EXPECT_EQ(list.Texts[c.Move], c.Text);
        EXPECT_EQ(game->Board->SquareNames[path.Start].Str(), std::string(c.Text).substr(0, 2));
        EXPECT_EQ(Names(*game, path.Stops.data(), path.StopCount), c.Stops);
        EXPECT_EQ(Names(*game, path.Taken.data(), path.TakenCount), c.Taken);
        EXPECT_EQ(MoveText(*game->Board, path).Str(), c.Text);
    }
}

TEST(MovePath, EqualByTheSquaresInUse)
{
    TMovePath a;
    a.Start = 9;
    a.StopCount = 1;
    a.Stops[0] = 13;
    TMovePath b = a;
    b.Stops[1] = 40;
    b.Taken[0] = 41;
    EXPECT_EQ(a, b);
    b.Stops[0] = 14;
    EXPECT_NE(a, b);
    b = a;
    b.TakenCount = 1;
    EXPECT_NE(a, b);
    EXPECT_TRUE(TMovePath{}.Empty());
    EXPECT_EQ(MoveText(*MakeGame()->Board, TMovePath{}).Length, 0);
}

// A text longer than 99 characters is cut at 99, inside a name if it falls there.
TEST(MovePath, TextIsCutAt99)
{
    auto game = MakeGame(DefaultRules(), 14, 14);
    TMovePath path;
    path.Start = static_cast<uint8_t>(Square(*game, "b2"));
    std::string full = "b2";
    for (int i = 0; i < 40; ++i) {
        const char* name = i % 2 ? "d4" : "f10";
        path.Stops[static_cast<size_t>(i)] = static_cast<uint8_t>(Square(*game, name));
        path.Taken[static_cast<size_t>(i)] = static_cast<uint8_t>(Square(*game, "c3"));
        full += std::string(":") + name;
    }
    path.StopCount = path.TakenCount = 40;
    EXPECT_EQ(MoveText(*game->Board, path).Str(), full.substr(0, 99));
}
