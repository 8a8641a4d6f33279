// What the board view draws over its picture: marks on cells, and the file and rank names along
// the board's edges or the squares' numbers on them.
#pragma once

#include "BoardViews.h"
#include "PdnVariants.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>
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

// Each dark cell with its number in numbering; none for no numbering.
std::vector<std::pair<TSquarePos, QString>> CellNumbers(const TBoard& board, const TPdnNotation* numbering);
// A square's number in the top left corner of its cell, light on a dark rim, legible on every
// tile of every skin.
void PaintCellNumber(QPainter& canvas, const QRect& cell, const QString& number);

// The strip left of the board (its width) and under it (its height) that the names need.
QSize CoordinateMargins(const QFontMetrics& metrics);
