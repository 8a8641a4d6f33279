// Moves in square numbers, as the players of the games that number their squares write them:
// international draughts 1-50, English checkers 1-32.
#pragma once

#include "Games.h"
#include "Moves.h"
#include "PdnVariants.h"

#include <string>
#include <vector>

// The numbering of the game's squares when its players number them (the games PDN writes in
// numbers), else nullptr.
const TPdnNotation* PlayersNumbering(const TGame& game);

// The moves of line, played one after another from position, in notation's numbers: "32-28" for
// a quiet move, "19x28" for a capture. A capture of several pieces names every square it lands
// on ("24x15x6") unless the notation writes captures by their ends ("34x1"); then the squares
// between are named only where another capture of the position has the same ends. Stops before
// a move that is not legal where it is played.
std::vector<std::string> NumberedMoveTexts(const TGame& game, const TPdnNotation& notation,
                                           TBoardState position, const std::vector<TMovePath>& line);

// One move legal in position, as NumberedMoveTexts writes it. The moves of position are listed
// only where the text hangs on them, for a capture of several pieces written by its ends: a quiet
// move or a single capture is written from its own squares.
std::string NumberedMoveText(const TGame& game, const TPdnNotation& notation, const TBoardState& position,
                             const TMovePath& path);
