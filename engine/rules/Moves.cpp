// A move's path and its text.
#include "Moves.h"

#include <algorithm>
#include <cstring>

void TMoveText::Assign(std::string_view s)
{
    Length = 0;
    Append(s);
}

void TMoveText::Append(std::string_view s)
{
    // Length never exceeds MaxLength, so room can't go negative. With 98 characters held, a
    // two-character name adds only its first, and a full text takes nothing more.
    const size_t room = static_cast<size_t>(MaxLength - Length);
    const size_t n = std::min(room, s.size());
    std::memcpy(Chars.data() + Length, s.data(), n);
    Length = static_cast<uint8_t>(Length + n);
}

bool operator==(const TMovePath& a, const TMovePath& b)
{
    // The counts are compared first, so both ranges are equally long before std::equal walks them.
    return a.Start == b.Start && a.StopCount == b.StopCount && a.TakenCount == b.TakenCount &&
           std::equal(a.Stops.begin(), a.Stops.begin() + a.StopCount, b.Stops.begin()) &&
           std::equal(a.Taken.begin(), a.Taken.begin() + a.TakenCount, b.Taken.begin());
}

TMoveText MoveText(const TBoard& board, const TMovePath& path)
{
    TMoveText text;
    const std::string_view separator = path.IsCapture() ? ":" : "-";
    // Once the text is full, further appends would add nothing, so the loop ends early.
    for (int32_t i = 0; i < path.SquareCount() && text.Length < TMoveText::MaxLength; ++i) {
        if (i > 0)
            text.Append(separator);
        text.Append(board.SquareNames[static_cast<size_t>(path.Square(i))].View());
    }
    return text;
}
