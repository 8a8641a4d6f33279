// What the board view draws over its picture: marks on cells and the file and rank names along
// the board's edges.
#pragma once

#include "BoardViews.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QFontMetrics;
class QPainter;
struct TBoard;

// Kept apart from the green of the selection frames on every skin.
QColor MarkColor(TBoardMark kind);

// Draws one mark over a cell's rectangle.
void PaintMark(QPainter& canvas, TBoardMark kind, const QRect& cell);

// The letters of each file and the numbers of each rank, as the board names its squares.
std::vector<QString> FileNames(const TBoard& board);
std::vector<QString> RankNames(const TBoard& board);

// The strip left of the board (its width) and under it (its height) that the names need.
QSize CoordinateMargins(const QFontMetrics& metrics);
