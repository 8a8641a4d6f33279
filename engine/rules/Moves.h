// A move as a value: the squares it goes through, and its text made from them.
#pragma once

#include "Boards.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A move text: square names joined by "-" (quiet move) or ":" (capture), at most 99 characters.
struct TMoveText {
    static constexpr int MaxLength = 99;
    uint8_t Length = 0;
    std::array<char, MaxLength> Chars{};

    std::string_view View() const { return {Chars.data(), Length}; }
    std::string Str() const { return std::string(View()); }
    void Clear() { Length = 0; }
    void Assign(std::string_view s);   // cut to 99 characters
    void Append(std::string_view s);   // cut to 99 characters
};
static_assert(sizeof(TMoveText) == 100);

// The squares of a move: where the piece starts, the squares its text names after the start (a
// quiet move's target; for a capture, each square where the piece begins a further jump, then
// where it stops) and the squares of the pieces it takes, in the order taken. A capture names as
// many squares after its start as it takes pieces. No path: Stops 0.
struct TMovePath {
    uint8_t Start = 0;
    uint8_t StopCount = 0;
    uint8_t TakenCount = 0;
    std::array<uint8_t, MaxSquareCount> Stops{};
    std::array<uint8_t, MaxSquareCount> Taken{};

    bool Empty() const { return StopCount == 0; }
    bool IsCapture() const { return TakenCount != 0; }
    // The squares the text names: 0 the start, then the stops.
    int32_t SquareCount() const { return Empty() ? 0 : StopCount + 1; }
    int32_t Square(int32_t i) const { return i == 0 ? Start : Stops[static_cast<size_t>(i - 1)]; }
    int32_t End() const { return Stops[static_cast<size_t>(StopCount - 1)]; }
    // Equal when they name and take the same squares; slots past the counts do not count.
    friend bool operator==(const TMovePath& a, const TMovePath& b);
};

// The move's text: the start square's name, then the name of each stop, joined by ":" for a
// capture and "-" for a quiet move, cut to 99 characters. Empty for no path.
TMoveText MoveText(const TBoard& board, const TMovePath& path);
