// The transposition table of the analysis' search: per position key, the depth searched, the
// score with its bound and the index of the best move in the generator's list (the same list every
// time the position is generated).
#pragma once

#include <cstddef>
#include <cstdint>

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

    // The entry of key, or nullptr.
    const TTableEntry* Find(uint64_t key) const
    {
        const TTableEntry& entry = Entries[key & Mask];
        return entry.Bound != TBound::None && entry.Key == key ? &entry : nullptr;
    }

    // Asks for key's entry to be brought into the cache while other work goes on.
    void Prefetch(uint64_t key) const { __builtin_prefetch(&Entries[key & Mask]); }

    // Always replaces: a slot keeps the last position stored in it, whatever the depths. The newest
    // result is the most likely to be asked for again (the next depth goes through the same
    // positions), while a depth-preferred table, kept from move to move of a game, would fill with
    // deep results of positions the game has left.
    void Store(uint64_t key, int32_t depth, int32_t score, TBound bound, int32_t move)
    {
        Entries[key & Mask] = {key, static_cast<int16_t>(score), static_cast<int16_t>(depth),
                               static_cast<uint16_t>(move), bound};
    }

private:
    void* Mapped = nullptr;
    size_t MappedBytes = 0;
    TTableEntry* Entries = nullptr;
    size_t Mask = 0;
};

}  // namespace Analysis
