// Positions in PDN's FEN tag: "W:W21,22,K30:B1-12." with square numbers or names, kings marked K,
// ranges of numbers, lists in any order, an optional final dot, and English colours swapped.
#pragma once

#include "Games.h"
#include "Messages.h"
#include "PdnVariants.h"

#include <string>
#include <string_view>

// Fills position (empty first, counter 0) with the game's piece codes. On bad input returns false
// with the reason; position is then unspecified.
bool ReadPdnFen(const TGame& game, const TPdnNotation& notation, std::string_view fen,
                TBoardState& position, TMessage& reason);

std::string WritePdnFen(const TGame& game, const TPdnNotation& notation, const TBoardState& position);
