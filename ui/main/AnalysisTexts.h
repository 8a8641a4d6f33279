// How the analysis' findings are written for the window: evaluations and lines of moves.
#pragma once

#include "Games.h"
#include "Moves.h"
#include "PdnVariants.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A score is from the side to move's view (side 0 White) in hundredths of a man.

// The end of the game a score has found, named by its winner: "белые выигрывают за 3 хода",
// "черные выигрывают за 1 ход", "белые выигрывают по таблицам окончаний" where the endgame tables
// found it, or the result when the side to move has no move; none for a score that finds no end.
std::optional<QString> WinnerText(int32_t score, int32_t side);

// The score as the analysis shows it beside "Оценка для белых": the winner's text, or else a
// figure from White's side ("+0.35", "-1.00").
QString EvaluationText(int32_t score, int32_t side);

// The status bar's hint: the move, then the winner's text or the figure named as White's.
QString HintText(const QString& move, int32_t score, int32_t side);

// The moves of line from position, separated by spaces: in numbering's numbers, or by square
// names when it is nullptr.
QString LineText(const TGame& game, const TPdnNotation* numbering, const TBoardState& position,
                 const std::vector<TMovePath>& line);
