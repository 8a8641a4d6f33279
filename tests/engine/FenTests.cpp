// Positions as text: reading, writing and the complaints about bad input.
#include "CliTexts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Fen, ReadsPiecesSideAndKings)
{
    auto game = MakeGame();
    // The leading B sets the side entry to 1. The text carries no move counter, so that entry is
    // expected to be 0.
    const TBoardState position = FenPosition(*game, "B:Wa1,c3,Kd4:Bb6,Kh8");
    EXPECT_EQ(position[Square(*game, "a1")], game->WhiteMan);
    EXPECT_EQ(position[Square(*game, "c3")], game->WhiteMan);
    EXPECT_EQ(position[Square(*game, "d4")], game->WhiteKing);
    EXPECT_EQ(position[Square(*game, "b6")], game->BlackMan);
    EXPECT_EQ(position[Square(*game, "h8")], game->BlackKing);
    EXPECT_EQ(position[game->Board->SideIndex], 1);
    EXPECT_EQ(position[game->Board->CounterIndex], 0);
    int32_t pieces = 0;
    // Three white and two black pieces are named, so a count of 5 shows that no unnamed square was
    // filled.
    for (int32_t k = 0; k < game->Board->SquareCount; ++k)
        pieces += position[k] != 0;
    EXPECT_EQ(pieces, 5);
}

TEST(Fen, WritesInSquareOrder)
{
    auto game = MakeGame();
    // The lists go in as d4, c3, a1 and h8, b6 and come out by rising square code: a1 is 0, c3 is
    // 9, d4 is 13. Each K stays with its own piece.
    EXPECT_EQ(WriteFen(*game, FenPosition(*game, "W:WKd4,c3,a1:Bh8,Kb6")), "W:Wa1,c3,Kd4:BKb6,h8");
}

TEST(Fen, StartPositionsRoundTrip)
{
    auto game = MakeGame();
    EXPECT_EQ(WriteFen(*game, game->Position),
              "W:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:Bb6,d6,f6,h6,a7,c7,e7,g7,b8,d8,f8,h8");
    // Rows of an odd width differ in length: 5x7 with a light a1 has two dark squares in row 1
    // (b1, d1) and three in row 2, so reader and writer must agree on uneven rows too.
    for (const auto& [w, h, a1] : {std::tuple{10, 10, 1}, {14, 14, 1}, {5, 7, 0}, {9, 4, 1}}) {
        auto other = MakeGame(DefaultRules(), w, h, a1);
        EXPECT_EQ(FenPosition(*other, WriteFen(*other, other->Position)), other->Position);
    }
}

TEST(Fen, EmptyListsAndLargeBoards)
{
    auto game = MakeGame(DefaultRules(), 14, 14);
    EXPECT_EQ(WriteFen(*game, FenPosition(*game, "W:W:B")), "W:W:B");
    EXPECT_EQ(WriteFen(*game, FenPosition(*game, "B:WKn14:B")), "B:WKn14:B");
    // Seven dark squares in each of 14 rows make 98, so the last corner has code 97.
    EXPECT_EQ(Square(*game, "n14"), 97);
}

TEST(Fen, KingCodesFollowTheRules)
{
    auto game = MakeGame(RulesFromBits("101101110"));
    // K names a king, but the number stored for it comes from the rules of the game; Black's is
    // the negative of White's. Codes 0 and 31 are a1 and h8.
    EXPECT_EQ(FenPosition(*game, "W:WKa1:BKh8")[0], 8);
    EXPECT_EQ(FenPosition(*game, "W:WKa1:BKh8")[31], -8);
}

struct TBadFenCase {
    const char* Fen;
    const char* Error;
};

class BadFens : public ::testing::TestWithParam<TBadFenCase> {};

TEST_P(BadFens, AreRefusedWithAReason)
{
    auto game = MakeGame();
    TBoardState position;
    TMessage error;
    // Only the refusal and its message are checked; what position holds after a failure is left
    // open.
    EXPECT_FALSE(ParseFen(*game, GetParam().Fen, position, error));
    EXPECT_EQ(CliTexts::MessageText(error), GetParam().Error);
}

// A well-formed name outside the board (a9) is reported as a square, a malformed one (a0, a01,
// a123) as a bad piece. Duplicates count across colours and across man and king.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadFens,
    ::testing::Values(TBadFenCase{"W:Wa1,i1:B", "square i1 is off the 8x8 board"},
                      TBadFenCase{"W:Wa9:B", "square a9 is off the 8x8 board"},
                      TBadFenCase{"W:Wa2:B", "square a2 is a light square"},
                      TBadFenCase{"W:Wa1:Ba1", "square a1 is given twice"},
                      TBadFenCase{"W:Wc3,Kc3:B", "square c3 is given twice"},
                      TBadFenCase{"X:Wa1:B", "side to move in FEN must be W or B, not 'X'"},
                      TBadFenCase{"W:Wa1", "FEN 'W:Wa1' must have three fields separated by ':'"},
                      TBadFenCase{"W:Ba1:Wc3", "FEN 'W:Ba1:Wc3' must list White's pieces after W and Black's after B"},
                      TBadFenCase{"W:Wa1,,c3:B", "bad piece '' in FEN"},
                      TBadFenCase{"W:Wa0:B", "bad piece 'a0' in FEN"},
                      TBadFenCase{"W:Wa01:B", "bad piece 'a01' in FEN"},
                      TBadFenCase{"W:WA1:B", "bad piece 'A1' in FEN"},
                      TBadFenCase{"W:Wa123:B", "bad piece 'a123' in FEN"},
                      TBadFenCase{"W:WK:B", "bad piece 'K' in FEN"},
                      TBadFenCase{"", "FEN '' must have three fields separated by ':'"}));

TEST(Fen, NotationToSquare)
{
    // With a light a1 the first row holds only b1 and d1, codes 0 and 1, so a2 gets 2. Light
    // squares, files off the board and a missing rank all give -1.
    auto game = MakeGame(DefaultRules(), 5, 5, 0);
    EXPECT_EQ(NotationToSquare(*game->Board, "b1"), 0);
    EXPECT_EQ(NotationToSquare(*game->Board, "a2"), 2);
    EXPECT_EQ(NotationToSquare(*game->Board, "a1"), -1);
    EXPECT_EQ(NotationToSquare(*game->Board, "f2"), -1);
    EXPECT_EQ(NotationToSquare(*game->Board, "b"), -1);
}

}  // namespace
