// The games PDN names by GameType, how their squares are numbered, and our own tags for every
// other game.
#pragma once

#include "Games.h"
#include "Messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where square 1 is and which way the numbers run, seen with White at the bottom.
enum class TPdnNumbering {
    FromTopLeft,      // rows from the top, each left to right (international, Russian FEN)
    FromBottomRight,  // the same turned half round: the first mover's side gets 1 (English)
    FromTopRight,     // rows from the top, each right to left (Italian, on our mirrored board)
};

// How a game writes squares, colours and results.
struct TPdnNotation {
    bool Numeric = false;  // moves written with square numbers rather than names
    TPdnNumbering Numbering = TPdnNumbering::FromTopLeft;  // also for numbers in a FEN
    // English checkers calls the side that moves first Black: colours swap in tags, FEN and result.
    bool FirstMoverIsBlack = false;
    // International draughts scores a win 2-0 and a draw 1-1.
    bool TwoPointScores = false;
    // Its players write a capture by its first and last squares only ("34x1"); our files still
    // name every stop, so that they read back without a search for the route.
    bool CaptureByEnds = false;
};

struct TPdnVariant {
    int32_t GameType;
    TGameRules Rules;
    int32_t Width;
    int32_t Height;
    int32_t FreeRows;
    TPdnNotation Notation;
    // None when our rules are this game's; else why its moves are checked only approximately.
    std::optional<TMessageCode> PartialRules;
    // The game's own board has a light bottom-left square; we play it on our board in a mirror.
    bool A1Light;
};

// The variant of a GameType number, or nullptr for one we cannot play.
const TPdnVariant* FindPdnVariant(int32_t gameType);

// The variant a game is written as: the one whose rules, board and free rows it has exactly, or
// nullptr when the game needs our own tags.
const TPdnVariant* WrittenPdnVariant(const TGame& game);

// Square code of a square number (1-based), or -1 when there is no such number on the board.
int32_t PdnNumberToSquare(const TBoard& board, TPdnNumbering numbering, int32_t number);
int32_t PdnSquareToNumber(const TBoard& board, TPdnNumbering numbering, int32_t square);

// Square code of a written square: a number ("7", zero-padded "07") or a name ("c3"); -1 when
// it names no playable square.
int32_t PdnTextToSquare(const TBoard& board, const TPdnNotation& notation, std::string_view text);
// A square as the notation writes it.
std::string PdnSquareText(const TBoard& board, const TPdnNotation& notation, int32_t square);

// Our own tags: the rules as nine 0/1 digits, the board as WxH, a1 as dark/light, the free rows.
namespace PdnTags {
inline constexpr std::string_view Rules = "ZorvinRules";
inline constexpr std::string_view Board = "ZorvinBoard";
inline constexpr std::string_view A1 = "ZorvinA1";
inline constexpr std::string_view FreeRows = "ZorvinFreeRows";
}  // namespace PdnTags
