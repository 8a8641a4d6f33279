// Writing a game as PDN: the tags other programs read, our own tags where PDN has no name for the
// game, the set-up position when there is one, the moves and the result. The header's tags are
// written as they are; the result, the game and its set-up always from the game itself.
#pragma once

#include "Games.h"
#include "Movers.h"
#include "PdnReplay.h"

#include <string>
#include <vector>

// Each move is written whole from its path, however long its text: every game written reads back.
// A move's note (notes may be shorter than moves) gives the sign glued to it and the comment after
// it; the header's comment comes before the first move.
std::string WritePdnGame(const TGame& game, const TBoardState& start, const std::vector<TMovePath>& moves,
                         TGameResult result, const TPdnHeader& header, const std::vector<TPdnMoveNote>& notes = {});

// A move as the game's file writes it: numbers joined by "-" or "x", or our names by "-" or ":".
std::string PdnMoveText(const TGame& game, const TMovePath& path);
