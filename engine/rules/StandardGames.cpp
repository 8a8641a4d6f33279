// The standard games' presets.
#include "StandardGames.h"

namespace {

// Rule bytes in their fixed order: MoveOnlyOwn, CanTakeOwn, CanTakeDown, FastMam, LongMam,
// TourkTake, EnabledMam, TakeAllWin, TakeBiggest.
constexpr TGameRules Rules(uint8_t moveOnlyOwn, uint8_t canTakeOwn, uint8_t canTakeDown, uint8_t fastMam,
                           uint8_t longMam, uint8_t tourkTake, uint8_t enabledMam, uint8_t takeAllWin,
                           uint8_t takeBiggest)
{
    return {moveOnlyOwn, canTakeOwn, canTakeDown, fastMam, longMam, tourkTake, enabledMam, takeAllWin,
            takeBiggest};
}

}  // namespace

const std::array<TStandardGame, StandardGameCount> StandardGames = {{
    {Rules(1, 0, 1, 1, 1, 1, 1, 1, 0), 8, 8, 1, 2},  // Russian
    {Rules(1, 0, 1, 1, 1, 1, 1, 0, 0), 8, 8, 1, 2},  // giveaway
    {Rules(1, 0, 1, 0, 1, 1, 1, 1, 1), 10, 10, 1, 2},  // international
    {Rules(1, 0, 0, 0, 0, 1, 1, 1, 1), 8, 8, 1, 2},  // American
    {Rules(1, 1, 1, 1, 1, 1, 1, 1, 0), 8, 8, 1, 2},  // capture-own
    {Rules(0, 0, 1, 1, 1, 1, 1, 1, 0), 8, 8, 1, 2},  // Stavropol
    {Rules(1, 0, 1, 1, 1, 1, 1, 1, 0), 10, 8, 1, 2},  // Sparintseti
    {Rules(1, 0, 1, 1, 1, 1, 0, 1, 0), 8, 8, 1, 2},  // no kings
}};

std::unique_ptr<TGame> CreateStandardGame(int index)
{
    const TStandardGame& preset = StandardGames.at(static_cast<size_t>(index));
    return CreateGame(CreateBoard(preset.Width, preset.Height, preset.A1Color), preset.Rules, preset.FreeRows, 0);
}
