// The transposition table of the analysis' search: per position key, the depth searched, the
// score with its bound and the index of the best move in the generator's list (the same list every
// time the position is generated). Several searches may use one table at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Analysis {

enum class TBound : uint8_t { None, Upper, Lower, Exact };

struct TTableEntry {
    uint64_t Key = 0;
    int16_t Score = 0;
    int16_t Depth = 0;
    uint16_t Move = 0;
    TBound Bound = TBound::None;
};

class TTranspositionTable {
public:
    // As many entries as fit in bytes, rounded down to a power of two (at least one).
    explicit TTranspositionTable(size_t bytes);
    ~TTranspositionTable();
    TTranspositionTable(const TTranspositionTable&) = delete;
    TTranspositionTable& operator=(const TTranspositionTable&) = delete;

    // The entry of key, if the table has one.
    std::optional<TTableEntry> Find(uint64_t key) const
    {
        const TSlot& slot = Slots[key & Mask];
        const uint64_t data = Load(slot.Data);
        const auto bound = static_cast<TBound>(data >> 48);
        if (bound == TBound::None || (Load(slot.Check) ^ data) != key)
            return std::nullopt;
        return TTableEntry{key, static_cast<int16_t>(data), static_cast<int16_t>(data >> 16),
                           static_cast<uint16_t>(data >> 32), bound};
    }

    // Asks for key's entry to be brought into the cache while other work goes on.
    void Prefetch(uint64_t key) const { __builtin_prefetch(&Slots[key & Mask]); }

    // Always replaces: a slot keeps the last position stored in it, whatever the depths. The newest
    // result is the most likely to be asked for again (the next depth goes through the same
    // positions), while a depth-preferred table, kept from move to move of a game, would fill with
    // deep results of positions the game has left.
    void Store(uint64_t key, int32_t depth, int32_t score, TBound bound, int32_t move)
    {
        const uint64_t data = uint64_t{static_cast<uint16_t>(score)} | uint64_t{static_cast<uint16_t>(depth)} << 16 |
                              uint64_t{static_cast<uint16_t>(move)} << 32 | uint64_t{static_cast<uint8_t>(bound)} << 48;
        TSlot& slot = Slots[key & Mask];
        std::atomic_ref(slot.Check).store(key ^ data, std::memory_order_relaxed);
        std::atomic_ref(slot.Data).store(data, std::memory_order_relaxed);
    }

private:
    // The key is kept xor the data: without a lock, a slot that two searches wrote at once, half by
    // one and half by the other, no longer matches either key and reads as empty.
    struct TSlot {
        uint64_t Check;
        uint64_t Data;
    };

    static uint64_t Load(const uint64_t& word)
    {
        return std::atomic_ref(const_cast<uint64_t&>(word)).load(std::memory_order_relaxed);
    }

    void* Mapped = nullptr;
    size_t MappedBytes = 0;
    TSlot* Slots = nullptr;
    size_t Mask = 0;
};

}  // namespace Analysis
