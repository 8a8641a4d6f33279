// The rule switches the move finder tests in its inner loops: read from the game, or fixed when
// it is compiled for the common rule sets, so that their tests fold away.
#pragma once

#include "Games.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

class TGameSwitches {
public:
    explicit TGameSwitches(const TGame& game) : Game(game) {}
    bool MoveOnlyOwn() const { return Game.MoveOnlyOwn != 0; }
    bool CanTakeOwn() const { return Game.CanTakeOwn != 0; }
    bool CanTakeDown() const { return Game.CanTakeDown != 0; }
    bool FastMam() const { return Game.FastMam != 0; }
    bool LongMam() const { return Game.LongMam != 0; }
    bool EnabledMam() const { return Game.EnabledMam != 0; }
    bool TakeBiggest() const { return Game.TakeBiggest != 0; }

private:
    const TGame& Game;
};

// The same switches as one number: the rule bytes but TourkTake and TakeAllWin, which the
// finder sees only through the taken marks or not at all. Read as one word: it is asked for on
// every generation. The mask and the fixed keys below take byte i for rule i.
static_assert(offsetof(TGameRules, MoveOnlyOwn) == 0 && offsetof(TGameRules, CanTakeOwn) == 1 &&
              offsetof(TGameRules, CanTakeDown) == 2 && offsetof(TGameRules, FastMam) == 3 &&
              offsetof(TGameRules, LongMam) == 4 && offsetof(TGameRules, TourkTake) == 5 &&
              offsetof(TGameRules, EnabledMam) == 6 && offsetof(TGameRules, TakeAllWin) == 7 &&
              offsetof(TGameRules, TakeBiggest) == 8);
inline uint64_t SwitchKey(const TGameRules& rules)
{
    uint64_t key = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&key, &rules, sizeof key);
    } else {
        for (int i = 0; i < 8; ++i)
            key |= static_cast<uint64_t>(RuleByte(rules, i)) << (8 * i);
    }
    return (key & 0x00FF00FFFFFFFFFFull) | (static_cast<uint64_t>(rules.TakeBiggest) << 56);
}

// The same for rules known when the finder is compiled, each byte 0 or 1.
constexpr uint64_t SwitchKey(bool moveOnlyOwn, bool canTakeOwn, bool canTakeDown, bool fastMam, bool longMam,
                             bool enabledMam, bool takeBiggest)
{
    const bool bytes[8] = {moveOnlyOwn, canTakeOwn, canTakeDown, fastMam, longMam, false, enabledMam, takeBiggest};
    uint64_t key = 0;
    for (int i = 0; i < 8; ++i)
        key |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return key;
}

template <uint64_t Key>
class TFixedSwitches {
public:
    explicit TFixedSwitches(const TGame&) {}
    static constexpr bool MoveOnlyOwn() { return Byte(0); }
    static constexpr bool CanTakeOwn() { return Byte(1); }
    static constexpr bool CanTakeDown() { return Byte(2); }
    static constexpr bool FastMam() { return Byte(3); }
    static constexpr bool LongMam() { return Byte(4); }
    static constexpr bool EnabledMam() { return Byte(6); }
    static constexpr bool TakeBiggest() { return Byte(7); }

private:
    static constexpr bool Byte(int i) { return ((Key >> (8 * i)) & 0xFF) != 0; }
};

// The rule sets of the standard games that the finder is compiled for.
namespace FixedRules {
inline constexpr uint64_t Russian = SwitchKey(true, false, true, true, true, true, false);
inline constexpr uint64_t International = SwitchKey(true, false, true, false, true, true, true);
inline constexpr uint64_t English = SwitchKey(true, false, false, false, false, true, true);
inline constexpr uint64_t EnglishAnyCapture = SwitchKey(true, false, false, false, false, true, false);
}  // namespace FixedRules
