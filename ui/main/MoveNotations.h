// Moves as the window writes them: by square names, or in square numbers where the game's
// players number their squares and the view option asks for it.
#pragma once

#include "Games.h"
#include "Moves.h"
#include "PdnVariants.h"

#include <QStringList>

#include <vector>

// The numbering the window writes the game's moves in: the players' numbering when numbered is
// asked for and they number the squares, else nullptr (square names).
const TPdnNotation* ShownNumbering(const TGame& game, bool numbered);

// The moves of line, played one after another from position: in numbering's numbers, or by
// square names when it is nullptr.
QStringList ShownMoveTexts(const TGame& game, const TPdnNotation* numbering, const TBoardState& position,
                           const std::vector<TMovePath>& line);
