// The search's generation: the moves of a node with the material of each child, worked out from
// what the move changed, so that the children scored by material alone need no position.
#pragma once

#include "Movers.h"

#include <cstdint>

// The sum of the bytes of the squares 0 .. squareCount - 1, each read as signed.
int32_t PositionMaterial(const TBoardState& position, int32_t squareCount);

// Appends the legal moves of position from Count on, as GenerateMoves does, with the
// PositionMaterial of each result in Values. budget: how many children the search can search
// further. With at most budget moves the Positions are written too; with more, each child will
// be scored by its material alone and Positions may be left unwritten.
int32_t GenerateSearchMoves(TMover& mover, const TBoardState& position, int32_t budget);
