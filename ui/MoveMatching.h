// Matching clicked squares against move texts such as "c3-d4" or "a10:c8:e10".
#pragma once

#include <string_view>

// The separator of the texts of a move list: ":" for captures, "-" for quiet moves.
char MoveSeparator(std::string_view firstText);

// Whether the text's last square is square: a whole name, so "b2:a10" never ends on a1 or 10.
bool EndsWithSquare(std::string_view text, std::string_view square);
