// Board geometry: numbering, names, crowning bounds and the neighbour table of several shapes.
#include "Boards.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Name(const TBoard& board, int32_t square)
{
    TSquareName name;
    SquareToNotation(board, square, name);
    return name.Str();
}

int32_t Neighbour(const TBoard& board, int32_t square, int d)
{
    return board.Neighbours[static_cast<size_t>(board.DirStart[static_cast<size_t>(d)] + square)];
}

struct TShapeCase {
    int32_t Width;
    int32_t Height;
    int32_t A1Requested;
    int32_t A1Color;
    int32_t SquareCount;
    int32_t FirstRowEnd;
    int32_t LastRowStart;
    std::vector<std::string> FirstNames;  // codes 0, 1, ...
    std::string LastName;                 // code SquareCount - 1
};

class BoardShapes : public ::testing::TestWithParam<TShapeCase> {};

TEST_P(BoardShapes, CountsBoundsAndNames)
{
    const TShapeCase& c = GetParam();
    auto board = CreateBoard(c.Width, c.Height, c.A1Requested);
    EXPECT_EQ(board->A1Color, c.A1Color);
    EXPECT_EQ(board->SquareCount, c.SquareCount);
    EXPECT_EQ(board->PositionSize, c.SquareCount + 2);
    EXPECT_EQ(board->SideIndex, c.SquareCount);
    EXPECT_EQ(board->CounterIndex, c.SquareCount + 1);
    EXPECT_EQ(board->FirstRowEnd, c.FirstRowEnd);
    EXPECT_EQ(board->LastRowStart, c.LastRowStart);
    EXPECT_EQ(board->LetterNotation, 1);
    for (size_t k = 0; k < c.FirstNames.size(); ++k)
        EXPECT_EQ(Name(*board, static_cast<int32_t>(k)), c.FirstNames[k]) << "code " << k;
    EXPECT_EQ(Name(*board, c.SquareCount - 1), c.LastName);
    for (int d = 0; d < DirectionCount; ++d)
        EXPECT_EQ(board->DirStart[static_cast<size_t>(d)], d * c.SquareCount);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BoardShapes,
    ::testing::Values(TShapeCase{8, 8, 1, 1, 32, 3, 28, {"a1", "c1", "e1", "g1", "b2"}, "h8"},
                      TShapeCase{8, 8, 0, 1, 32, 3, 28, {"a1", "c1", "e1", "g1", "b2"}, "h8"},
                      TShapeCase{5, 5, 1, 1, 13, 2, 10, {"a1", "c1", "e1", "b2", "d2"}, "e5"},
                      TShapeCase{5, 5, 0, 0, 12, 1, 10, {"b1", "d1", "a2", "c2", "e2"}, "d5"},
                      TShapeCase{5, 4, 1, 1, 10, 2, 8, {"a1", "c1", "e1", "b2", "d2"}, "d4"},
                      TShapeCase{5, 4, 0, 0, 10, 1, 7, {"b1", "d1", "a2", "c2", "e2"}, "e4"},
                      TShapeCase{10, 8, 1, 1, 40, 4, 35, {"a1", "c1", "e1", "g1", "i1", "b2"}, "j8"},
                      TShapeCase{14, 14, 1, 1, 98, 6, 91, {"a1", "c1"}, "n14"},
                      TShapeCase{4, 4, 0, 1, 8, 1, 6, {"a1", "c1", "b2", "d2"}, "d4"}));

TEST(Board, EightByEightNeighboursAndNames)
{
    auto board = CreateBoard(8, 8, 1);
    // b2 is code 4: a1, c1, c3, a3 in directions 0..3.
    EXPECT_EQ(Neighbour(*board, 4, 0), 0);
    EXPECT_EQ(Neighbour(*board, 4, 1), 1);
    EXPECT_EQ(Neighbour(*board, 4, 2), 9);
    EXPECT_EQ(Neighbour(*board, 4, 3), 8);
    // h8 has only g7 (down-left); a1 only b2 (up-right).
    EXPECT_EQ(Neighbour(*board, 31, 0), 27);
    for (int d : {1, 2, 3})
        EXPECT_EQ(Neighbour(*board, 31, d), -1);
    EXPECT_EQ(Neighbour(*board, 0, 2), 4);
    for (int d : {0, 1, 3})
        EXPECT_EQ(Neighbour(*board, 0, d), -1);
    EXPECT_EQ(Name(*board, 12), "b4");
    EXPECT_EQ(Name(*board, 27), "g7");
}

TEST(Board, FiveByFiveCornerHasOneNeighbour)
{
    auto board = CreateBoard(5, 5, 1);
    // e1 (code 2) only reaches d2 (code 4) up-left.
    EXPECT_EQ(Name(*board, 2), "e1");
    EXPECT_EQ(Neighbour(*board, 2, 3), 4);
    for (int d : {0, 1, 2})
        EXPECT_EQ(Neighbour(*board, 2, d), -1);
}

TEST(Board, FiveByFourLastRowStartsOnRowThree)
{
    auto board = CreateBoard(5, 4, 1);
    EXPECT_EQ(Name(*board, 7), "e3");
    EXPECT_EQ(Name(*board, 8), "b4");
    EXPECT_EQ(Name(*board, 9), "d4");
    auto light = CreateBoard(5, 4, 0);
    EXPECT_EQ(Name(*light, 7), "a4");
}

// Every board size and colour: codes, cells and the neighbour table agree with each other.
TEST(Board, EveryShapeIsConsistent)
{
    constexpr int ColumnStep[DirectionCount] = {-1, +1, +1, -1};
    constexpr int RowStep[DirectionCount] = {-1, -1, +1, +1};
    for (int32_t w = MinBoardSide; w <= MaxBoardSide; ++w) {
        for (int32_t h = MinBoardSide; h <= MaxBoardSide; ++h) {
            for (int32_t a1 : {0, 1}) {
                auto board = CreateBoard(w, h, a1);
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " a1 " + std::to_string(a1));
                int32_t playable = 0;
                for (int32_t row = 0; row < h; ++row)
                    for (int32_t column = 0; column < w; ++column)
                        playable += IsPlayable(*board, {column, row});
                ASSERT_EQ(board->SquareCount, playable);
                for (int32_t k = 0; k < board->SquareCount; ++k) {
                    TSquarePos pos;
                    SquareToPos(*board, k, pos);
                    ASSERT_EQ(IsPlayable(*board, pos), 1);
                    ASSERT_EQ(PosToSquare(*board, pos), k);
                    EXPECT_EQ(pos.Row == 0, k <= board->FirstRowEnd);
                    EXPECT_EQ(pos.Row == h - 1, k >= board->LastRowStart);
                    for (int d = 0; d < DirectionCount; ++d) {
                        const TSquarePos next{pos.Column + ColumnStep[d], pos.Row + RowStep[d]};
                        const bool inside = next.Column >= 0 && next.Column < w && next.Row >= 0 && next.Row < h;
                        const int32_t n = Neighbour(*board, k, d);
                        ASSERT_EQ(n, inside ? PosToSquare(*board, next) : -1);
                        if (n >= 0) {
                            ASSERT_EQ(Neighbour(*board, n, (d + 2) % 4), k);
                        }
                    }
                    EXPECT_EQ(board->SquareNames[static_cast<size_t>(k)].Str(), Name(*board, k));
                }
            }
        }
    }
}

TEST(Board, PositionHelpersCheckNothing)
{
    auto board = CreateBoard(8, 8, 1);
    TSquarePos pos;
    MakePos(3, 5, pos);
    EXPECT_EQ(pos, (TSquarePos{3, 5}));
    EXPECT_EQ(IsPlayable(*board, {0, 0}), 1);
    EXPECT_EQ(IsPlayable(*board, {1, 0}), 0);
    TSquareName name;
    PosToNotation(*board, {13, 13}, name);
    EXPECT_EQ(name.Str(), "n14");
}

struct TBadBoardCase {
    int32_t Width;
    int32_t Height;
    int32_t A1Color;
    const char* Message;
};

class BadBoards : public ::testing::TestWithParam<TBadBoardCase> {};

TEST_P(BadBoards, RaiseInvalidBoard)
{
    const TBadBoardCase& c = GetParam();
    try {
        CreateBoard(c.Width, c.Height, c.A1Color);
        FAIL() << "no exception";
    } catch (const EInvalidBoard& e) {
        EXPECT_STREQ(e.what(), c.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadBoards,
    ::testing::Values(
        TBadBoardCase{3, 8, 1, "Неправильные параметры при создании доски: ширина=3 высота=8"},
        TBadBoardCase{8, 15, 1, "Неправильные параметры при создании доски: ширина=8 высота=15"},
        TBadBoardCase{8, 3, 1, "Неправильные параметры при создании доски: ширина=8 высота=3"},
        TBadBoardCase{15, 8, 1, "Неправильные параметры при создании доски: ширина=15 высота=8"},
        TBadBoardCase{8, 8, 2, "Неверное значение цвета поля A1"},
        TBadBoardCase{8, 8, -1, "Неверное значение цвета поля A1"},
        TBadBoardCase{3, 8, 2, "Неправильные параметры при создании доски: ширина=3 высота=8"}));

TEST(Board, SquareCodeOutOfRange)
{
    auto board = CreateBoard(8, 8, 1);
    TSquarePos pos;
    TSquareName name;
    for (int32_t code : {-1, 32}) {
        const std::string message = "Неправильное значение кода поля (" + std::to_string(code) + ")";
        try {
            SquareToPos(*board, code, pos);
            ADD_FAILURE() << "no exception for " << code;
        } catch (const EInvalidCode& e) {
            EXPECT_EQ(e.what(), message);
        }
        try {
            SquareToNotation(*board, code, name);
            ADD_FAILURE() << "no exception for " << code;
        } catch (const EInvalidCode& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

}  // namespace
