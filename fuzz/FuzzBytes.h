// The bytes of one fuzz input, read from the front: the first ones choose the game, the rest is
// the harness's own.
#pragma once

#include "Boards.h"
#include "Games.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class TFuzzBytes {
public:
    TFuzzBytes(const uint8_t* data, size_t size) : Data(data), Size(size) {}

    // The next byte, or 0 past the end.
    uint8_t Next()
    {
        if (Size == 0)
            return 0;
        --Size;
        return *Data++;
    }
    // Whatever is left, as text.
    std::string_view Rest() const { return {reinterpret_cast<const char*>(Data), Size}; }
    size_t Left() const { return Size; }

private:
    const uint8_t* Data;
    size_t Size;
};

// Four bytes: width and height (each 4..14), then a1's colour in the low bit and the nine rule
// switches in the next nine bits. Free rows are those of the usual start on that height.
inline std::unique_ptr<TGame> TakeGame(TFuzzBytes& bytes)
{
    const int32_t width = MinBoardSide + bytes.Next() % (MaxBoardSide - MinBoardSide + 1);
    const int32_t height = MinBoardSide + bytes.Next() % (MaxBoardSide - MinBoardSide + 1);
    const uint32_t bits = bytes.Next() | static_cast<uint32_t>(bytes.Next()) << 8;
    TGameRules rules;
    for (int i = 0; i < RuleCount; ++i)
        RuleByte(rules, i) = static_cast<uint8_t>(bits >> (i + 1) & 1);
    return CreateGame(CreateBoard(width, height, static_cast<int32_t>(bits & 1)), rules, height % 2 == 0 ? 2 : 1, 0);
}
