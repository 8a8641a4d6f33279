// Writing a game as PDN: the tags other programs read, our own tags where PDN has no name for the
// game, the set-up position when there is one, the moves and the result.
#pragma once

#include "Games.h"
#include "Movers.h"
#include "PdnReplay.h"

#include <string>
#include <vector>

struct TPdnHeader {
    std::string Event;
    std::string Date;   // "2026.12.15"
    std::string White;  // the side that moves first from the usual set-up
    std::string Black;
};

// Each move is written whole from its path, however long its text: every game written reads back.
std::string WritePdnGame(const TGame& game, const TBoardState& start, const std::vector<TMovePath>& moves,
                         TGameResult result, const TPdnHeader& header);

// The text of a result as PDN writes it in our colours ("1-0" when White won, "2-0" where a win
// scores two points).
const char* PdnResultText(TGameResult result, bool twoPointScores);
