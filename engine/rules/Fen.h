// Positions as text: "W:Wa1,c3,Kd4:Bb6,Kh8" — side to move, then White's and Black's pieces by
// square name, K before a king. Either list may be empty ("W:W:Bb6").
#pragma once

#include "Games.h"
#include "Messages.h"

#include <string>
#include <string_view>

// The square code of a name such as "c3" or "n14", or -1 when the name is malformed, off the
// board or names a light square.
int32_t NotationToSquare(const TBoard& board, std::string_view name);

// Fills position (every square empty first, counter 0) with the game's piece codes. On bad
// input returns false with the reason; position is then unspecified.
bool ParseFen(const TGame& game, std::string_view fen, TBoardState& position, TMessage& error);

// Squares in ascending code order, White's list then Black's. Bytes that are no piece code are left out.
std::string WriteFen(const TGame& game, const TBoardState& position);
