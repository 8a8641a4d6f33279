// How the analysis' findings are written for the window: evaluations and lines of moves.
#pragma once

#include "Games.h"
#include "Moves.h"

#include <QString>

#include <cstdint>
#include <vector>

// score is from the side to move's view (side 0 White) in hundredths of a man; the text is from
// White's: "+0.35", "-1.00", or "выигрыш за N ходов" / "проигрыш за N ходов" for a win found.
QString EvaluationText(int32_t score, int32_t side);

// The moves in the game's notation, separated by spaces.
QString LineText(const TBoard& board, const std::vector<TMovePath>& line);
