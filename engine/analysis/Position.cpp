// The analysis' position: the rules read from the game, and the Zobrist keys.
#include "Position.h"

namespace Analysis {

namespace {

// splitmix64 from a fixed seed: the keys, and so every search result, are the same in every run.
struct TKeys {
    std::array<std::array<uint64_t, MaxSquareCount>, PieceKindCount> Pieces{};
    uint64_t BlackToMove = 0;

    constexpr TKeys()
    {
        uint64_t state = 0x5A0B'7E11'C0DE'2026ull;
        const auto next = [&] {
            uint64_t z = (state += 0x9E37'79B9'7F4A'7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
            return z ^ (z >> 31);
        };
        for (auto& squares : Pieces) {
            for (uint64_t& key : squares)
                key = next();
        }
        BlackToMove = next();
    }
};

constexpr TKeys Keys;

}  // namespace

TRules ReadRules(const TGameRules& rules)
{
    TRules read;
    read.MoveOnlyOwn = rules.MoveOnlyOwn != 0;
    read.CanTakeOwn = rules.CanTakeOwn != 0;
    read.CanTakeDown = rules.CanTakeDown != 0;
    read.FastMam = rules.FastMam != 0;
    read.LongMam = rules.LongMam != 0;
    read.TourkTake = rules.TourkTake != 0;
    read.EnabledMam = rules.EnabledMam != 0;
    read.TakeAllWin = rules.TakeAllWin != 0;
    read.TakeBiggest = rules.TakeBiggest != 0;
    return read;
}

uint64_t PieceKey(int kind, int32_t square)
{
    return Keys.Pieces[static_cast<size_t>(kind)][static_cast<size_t>(square)];
}

uint64_t BlackToMoveKey()
{
    return Keys.BlackToMove;
}

}  // namespace Analysis
