// What the status bar says about the game.
#pragma once

#include "Results.h"

#include <QString>

class TGameController;

// "Белые выиграли", "Черные выиграли" or "Ничья".
QString GameResultText(TGameResult result);

// Whose turn it is, that the computer thinks, that play is halted, or how the game ended.
QString StatusText(const TGameController& controller);

// Shown while an earlier position of the record is on the board.
QString BrowsingText();

// Shown for a while after a click on a piece that may not move because another must capture.
QString CaptureRequiredText();
