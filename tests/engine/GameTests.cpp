// Games: piece codes from the rules, starting positions, the change notification, errors.
#include "Errors.h"
#include "StandardGames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One starting position, described by where the armies end; codes from WhiteEnd up to BlackStart -
// 1 must be empty.
struct TSetupCase {
    int32_t Width;
    int32_t Height;
    int32_t FreeRows;
    int32_t WhiteEnd;    // White men on codes 0 .. WhiteEnd - 1
    int32_t BlackStart;  // Black men on codes BlackStart .. SquareCount - 1
};

class Setups : public ::testing::TestWithParam<TSetupCase> {};

TEST_P(Setups, MenInWholeRows)
{
    const TSetupCase& c = GetParam();
    auto game = MakeGame(DefaultRules(), c.Width, c.Height, 1, c.FreeRows);
    const TBoard& board = *game->Board;
    for (int32_t k = 0; k < board.SquareCount; ++k) {
        const int8_t expected = k < c.WhiteEnd ? game->WhiteMan : k >= c.BlackStart ? game->BlackMan : 0;
        EXPECT_EQ(game->Position[k], expected) << "code " << k;
    }
    EXPECT_EQ(game->Position[board.SideIndex], 0);
    EXPECT_EQ(game->Position[board.CounterIndex], 0);
}

// FreeRows is taken from the height and the rest split in two. On 5x4 each side gets one row, but
// White's has three dark squares (codes 0 to 2) and Black's two (8 and 9). With 9 free rows on 8
// there is no room for men, so the whole board stays empty.
INSTANTIATE_TEST_SUITE_P(Starts, Setups,
                         ::testing::Values(TSetupCase{8, 8, 2, 12, 20}, TSetupCase{10, 10, 2, 20, 30},
                                           TSetupCase{8, 8, 4, 8, 24}, TSetupCase{5, 4, 2, 3, 8},
                                           TSetupCase{8, 8, 9, 0, 32}, TSetupCase{14, 14, 2, 42, 56}));

TEST(Game, OverlappingArmiesGiveSharedRowsToWhite)
{
    // 8 rows, -2 free rows: five rows each; rows 3 and 4 would be both, and go to White.
    auto game = MakeGame(DefaultRules(), 8, 8, 1, -2);
    // Five rows of four squares give White codes 0 to 19; Black is left with its last three rows,
    // 12 men instead of 20.
    for (int32_t k = 0; k < 20; ++k)
        EXPECT_EQ(game->Position[k], game->WhiteMan);
    for (int32_t k = 20; k < 32; ++k)
        EXPECT_EQ(game->Position[k], game->BlackMan);
}

TEST(Game, PieceCodesFollowRules)
{
    TGameRules rules = RulesFromBits("101100110");  // LongMam 0, TourkTake 0
    auto game = MakeGame(rules);
    EXPECT_EQ(game->WhiteMan, 4);
    EXPECT_EQ(game->BlackMan, -4);
    EXPECT_EQ(game->WhiteKing, 8);
    EXPECT_EQ(game->BlackKing, -8);
    EXPECT_EQ(game->WhiteTakenMark, 0);
    EXPECT_EQ(game->BlackTakenMark, 0);

    // Changing the rule fields is followed by InitPieceCodes, which works the codes out again from
    // their present values: the king goes from 8 to 14 and the taken marks from 0 to 1 and -1.
    game->LongMam = 1;
    game->TourkTake = 1;
    InitPieceCodes(*game);
    EXPECT_EQ(game->WhiteKing, 14);
    EXPECT_EQ(game->BlackKing, -14);
    EXPECT_EQ(game->WhiteTakenMark, 1);
    EXPECT_EQ(game->BlackTakenMark, -1);
}

TEST(Game, CreateKeepsRulesAndSetup)
{
    // Rules and free rows differ from the defaults, so a value replaced by its default on the way
    // would show.
    const TGameRules rules = RulesFromBits("010101011");
    auto game = CreateGame(CreateBoard(10, 8, 1), rules, 4, 0);
    EXPECT_EQ(game->Rules(), rules);
    EXPECT_EQ(game->FreeRows, 4);
    EXPECT_EQ(game->Orientation, 0);
    EXPECT_FALSE(game->OnChange);
}

TEST(Game, NilBoardIsRefused)
{
    // Both the exception type and its exact text are part of the check, so rewording the message
    // breaks this test.
    try {
        CreateGame(nullptr, DefaultRules(), 2, 0);
        FAIL() << "no exception";
    } catch (const EInvalidGame& e) {
        EXPECT_STREQ(e.what(), "Поле Board не может быть пустым.");
    }
}

TEST(Game, OnlyLaterSetupsNotify)
{
    auto game = MakeGame();
    int calls = 0;
    // The handler can be attached only once the game exists, so the setup done at creation goes
    // unreported; the count starts at 0 and the explicit SetupPosition makes it 1.
    game->OnChange = [&] { ++calls; };
    EXPECT_EQ(calls, 0);
    // Code 12 lies in the free rows (12 to 19), so a new setup must clear the king put there.
    game->Position[12] = game->WhiteKing;
    SetupPosition(*game);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game->Position[12], 0);
}

TEST(Game, SetupKeepsSpareBytes)
{
    auto game = MakeGame();
    // An 8x8 board uses codes 0 to 31 for squares, and entry 50 is neither a square, the side nor
    // the counter. Setup must reset those and leave the rest of the array as it was, so clearing
    // the whole array would fail here.
    game->Position[50] = 7;
    game->Position[12] = game->WhiteMan;
    game->Position[game->Board->SideIndex] = 1;
    game->Position[game->Board->CounterIndex] = 9;
    SetupPosition(*game);
    EXPECT_EQ(game->Position[50], 7);
    EXPECT_EQ(game->Position[12], 0);
    EXPECT_EQ(game->Position[game->Board->SideIndex], 0);
    EXPECT_EQ(game->Position[game->Board->CounterIndex], 0);
}

TEST(Game, OtherOrientationLeavesSquaresAlone)
{
    // With Orientation 1 no men are placed, though board, rules and free rows would otherwise give
    // 12 a side.
    auto game = CreateGame(CreateBoard(8, 8, 1), DefaultRules(), 2, 1);
    for (int32_t k = 0; k < 32; ++k)
        EXPECT_EQ(game->Position[k], 0);
}

TEST(StandardGamesTable, EntriesInListOrder)
{
    // An assertion that stops the test, because the loop below uses the table's size to index
    // arrays of eight. The order matters as well: entries 0 and 6 share their rules and differ
    // only in width, 8 against 10.
    ASSERT_EQ(StandardGames.size(), 8u);
    const char* const rules[] = {"101111110", "101111100", "101011111", "100001111",
                                 "111111110", "001111110", "101111110", "101111010"};
    const int32_t widths[] = {8, 8, 10, 8, 8, 8, 10, 8};
    const int32_t heights[] = {8, 8, 10, 8, 8, 8, 8, 8};
    for (size_t i = 0; i < StandardGames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(StandardGames[i].Rules, RulesFromBits(rules[i]));
        EXPECT_EQ(StandardGames[i].Width, widths[i]);
        EXPECT_EQ(StandardGames[i].Height, heights[i]);
        EXPECT_EQ(StandardGames[i].A1Color, 1);
        EXPECT_EQ(StandardGames[i].FreeRows, 2);
    }
    // The first entry is the program's first game.
    EXPECT_EQ(StandardGames[0].Rules, DefaultRules());
}

}  // namespace
