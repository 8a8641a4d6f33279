// A game: the nine rule switches bound to a board, the position and the piece codes.
#pragma once

#include "Boards.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

// One position: a signed byte per square code, then the side to move (0 White,
// otherwise Black), then the king-move counter. Always copied whole.
struct TBoardState {
    std::array<int8_t, 100> Bytes{};
    int8_t& operator[](int32_t i) { return Bytes[static_cast<size_t>(i)]; }
    int8_t operator[](int32_t i) const { return Bytes[static_cast<size_t>(i)]; }
    friend bool operator==(const TBoardState&, const TBoardState&) = default;
};
static_assert(sizeof(TBoardState) == 100);

// The nine rule bytes, in their fixed order.
struct TGameRules {
    uint8_t MoveOnlyOwn = 1;
    uint8_t CanTakeOwn = 0;
    uint8_t CanTakeDown = 1;
    uint8_t FastMam = 1;
    uint8_t LongMam = 1;
    uint8_t TourkTake = 1;
    uint8_t EnabledMam = 1;
    uint8_t TakeAllWin = 1;
    uint8_t TakeBiggest = 0;
    friend bool operator==(const TGameRules&, const TGameRules&) = default;
};
static_assert(sizeof(TGameRules) == 9);
inline constexpr int RuleCount = 9;

// Rule byte i (0..8) in the order above.
inline uint8_t& RuleByte(TGameRules& rules, int i) { return reinterpret_cast<uint8_t*>(&rules)[i]; }
inline uint8_t RuleByte(const TGameRules& rules, int i) { return reinterpret_cast<const uint8_t*>(&rules)[i]; }

struct TGame : TGameRules {
    int32_t FreeRows = 0;
    int32_t Orientation = 0;
    // Shared so that a computer turn's private copy of the game can use the same board.
    std::shared_ptr<TBoard> Board;
    TBoardState Position;
    std::function<void()> OnChange;
    int8_t WhiteMan = 4;
    int8_t WhiteKing = 8;
    int8_t BlackMan = -4;
    int8_t BlackKing = -8;
    int8_t BlackTakenMark = 0;
    int8_t WhiteTakenMark = 0;

    TGameRules& Rules() { return *this; }
    const TGameRules& Rules() const { return *this; }
};

// The game's code for a piece of that colour and kind.
inline int8_t PieceCode(const TGame& game, bool white, bool king)
{
    if (white)
        return king ? game.WhiteKing : game.WhiteMan;
    return king ? game.BlackKing : game.BlackMan;
}

// How many pieces stand on the board.
inline int32_t PieceCount(const TBoard& board, const TBoardState& position)
{
    int32_t count = 0;
    for (int32_t s = 0; s < board.SquareCount; ++s)
        count += position[s] != 0 ? 1 : 0;
    return count;
}

// Raises EInvalidGame for a null board. OnChange is empty; ends with InitPieceCodes.
std::unique_ptr<TGame> CreateGame(std::shared_ptr<TBoard> board, const TGameRules& rules,
                                  int32_t freeRows, int32_t orientation);
void InitPieceCodes(TGame& game);
void SetupPosition(TGame& game);
