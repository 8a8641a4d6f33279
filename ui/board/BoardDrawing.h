// Drawing a position from a skin: one tile per cell, row 0 at the bottom unless turned.
#pragma once

#include "Games.h"

#include <QImage>
#include <QRect>

// The rectangle of cell (column, row) in a picture of a board rows high, tiles tw x th.
QRect CellRect(const TSquarePos& cell, int rows, int tileWidth, int tileHeight);

// The skin tile of a piece code of game, the empty dark square for 0.
int PieceTile(const TGame& game, int8_t piece);

// Resizes target to the board picture of game's board and draws position into it, turned half
// round when asked.
void DrawPosition(QImage& target, const QImage& skin, const TGame& game, TBoardState position,
                  bool turned = false);
