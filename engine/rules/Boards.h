// Board geometry: square codes, names and the diagonal neighbour table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TSquarePos {
    int32_t Column = 0;
    int32_t Row = 0;
    friend bool operator==(const TSquarePos&, const TSquarePos&) = default;
};

// Directions: 0 down-left, 1 down-right, 2 up-right, 3 up-left ("up" is towards Black).
inline constexpr int DirectionCount = 4;
inline constexpr int MinBoardSide = 4;
inline constexpr int MaxBoardSide = 14;
inline constexpr int MaxSquareCount = MaxBoardSide * MaxBoardSide / 2;

// A set of square codes as a bit mask, wide enough for the largest board (98 squares).
__extension__ typedef unsigned __int128 TWideSquareSet;
static_assert(MaxSquareCount <= 128);

// One diagonal step of every member of a set: in each direction the squares fall into at most
// two groups (rows of either parity), each moved by its own difference of codes. Two steps in one
// direction change every code by the same difference.
struct TBoardSteps {
    TWideSquareSet Group[DirectionCount][2]{};
    int32_t Delta[DirectionCount][2]{};
    // The squares with a square two steps on in each direction, and its difference of codes.
    TWideSquareSet JumpFrom[DirectionCount]{};
    int32_t JumpDelta[DirectionCount]{};
    // Every square of the board.
    TWideSquareSet All = 0;
};

// A square name such as "a1" or "n14": at most three characters.
struct TSquareName {
    uint8_t Length = 0;
    std::array<char, 3> Chars{};
    std::string_view View() const { return {Chars.data(), Length}; }
    std::string Str() const { return std::string(View()); }
};

struct TBoard {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t A1Color = 1;
    std::array<int32_t, DirectionCount> DirStart{};
    std::vector<int32_t> Neighbours;  // DirStart[d] + k -> neighbour of k in direction d, or -1
    int32_t PositionSize = 0;
    int32_t SquareCount = 0;
    int32_t SideIndex = 0;
    int32_t CounterIndex = 0;
    int32_t LastRowStart = 0;
    int32_t FirstRowEnd = 0;
    int32_t LetterNotation = 1;
    // Name of every square code, built once so that move texts need no formatting.
    std::vector<TSquareName> SquareNames;
    // Built with the neighbour table, for the move generator: the same neighbours in bytes, and
    // the steps of whole sets of squares at once.
    std::array<std::array<int8_t, MaxSquareCount>, DirectionCount> Next{};
    // The square two steps on, where a capture of the neighbour lands, or -1.
    std::array<std::array<int8_t, MaxSquareCount>, DirectionCount> Jump{};
    TBoardSteps Steps;
};

// Raises EInvalidBoard for a size outside 4..14 or an a1 colour other than 0/1.
std::unique_ptr<TBoard> CreateBoard(int32_t width, int32_t height, int32_t a1Color);

// Raises EInvalidCode for a code outside 0..SquareCount-1.
void SquareToPos(const TBoard& board, int32_t square, TSquarePos& pos);
int32_t PosToSquare(const TBoard& board, const TSquarePos& pos);
int32_t IsPlayable(const TBoard& board, const TSquarePos& pos);
void PosToNotation(const TBoard& board, const TSquarePos& pos, TSquareName& name);
void SquareToNotation(const TBoard& board, int32_t square, TSquareName& name);
void MakePos(int32_t column, int32_t row, TSquarePos& pos);
