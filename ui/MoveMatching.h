// Matching clicked squares against the paths of the legal moves.
#pragma once

#include "Boards.h"
#include "Moves.h"

#include <cstdint>
#include <vector>

// Whether the path names the clicked squares first, in their order, and at least one more.
bool PathGoesOnFrom(const TMovePath& path, const std::vector<int32_t>& clicked);

// Whether the path goes on from the clicked squares and stops on square.
bool PathStopsOn(const TMovePath& path, const std::vector<int32_t>& clicked, int32_t square);

// The square codes of the cells, in order.
std::vector<int32_t> SquareCodes(const TBoard& board, const std::vector<TSquarePos>& cells);
