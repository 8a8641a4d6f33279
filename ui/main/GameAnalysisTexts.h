// How the analysis of a game is written for the window: the names of the marks, a move's tooltip
// in the record, the summary's figures.
#pragma once

#include "Games.h"
#include "PdnVariants.h"
#include "analysis/MoveMarks.h"

#include <QString>

// "Неточность", "Ошибка", "Грубая ошибка", "Упущенный выигрыш"; empty for no mark.
QString MarkName(Analysis::TMark mark);

// A loss or an average loss in men: "0.95".
QString LossText(double hundredths);

// A move's tooltip: its mark and loss, the better move with its evaluation, the evaluation after
// it, and the file's comment beside ours (empty for none); the better move in numbering's
// numbers, or by names when it is nullptr.
QString VerdictTip(const TGame& game, const TPdnNotation* numbering, const TBoardState& before,
                   const Analysis::TMoveVerdict& verdict, const QString& comment);
