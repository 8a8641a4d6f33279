// The board turned half round, so Black's side is at the bottom: the cell drawn at a place of the
// untouched picture. Turning twice gives the cell back, so the one function maps both ways.
#pragma once

#include "Boards.h"

#include <cstdint>

constexpr TSquarePos TurnedCell(const TSquarePos& cell, int32_t columns, int32_t rows,
                                bool turned)
{
    return turned ? TSquarePos{columns - 1 - cell.Column, rows - 1 - cell.Row} : cell;
}
