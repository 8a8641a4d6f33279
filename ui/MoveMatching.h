// Matching clicked squares against move texts such as "c3-d4" or "a10:c8:e10".
#pragma once

#include "Games.h"

#include <string_view>

// The separator of the texts of a move list: ":" for captures, "-" for quiet moves.
char MoveSeparator(std::string_view firstText);

// Whether the text's last square is square: a whole name, so "b2:a10" never ends on a1 or 10.
bool EndsWithSquare(std::string_view text, std::string_view square);

// Whether the move from position before, with this text and resulting position after, stops on
// square. A text cut at its full length no longer names the last square; the position does.
bool MoveStopsOn(const TBoard& board, const TBoardState& before, std::string_view text,
                 const TBoardState& after, int32_t square);
