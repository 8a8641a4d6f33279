// The positions the threads of one search are searching now, each below a late move of a node of
// its own: a thread coming to such a position from another node searches that node's other moves
// first and the busy one after, by when its result is likely in the shared table. Threads then
// part on different moves instead of searching the same ones side by side.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Analysis {

class TBusyPositions {
public:
    bool Has(uint64_t key) const { return Slot(key).load(std::memory_order_relaxed) == key; }
    void Enter(uint64_t key) { Slot(key).store(key, std::memory_order_relaxed); }
    // Leaves the slot alone when another position has taken it since.
    void Leave(uint64_t key)
    {
        std::atomic<uint64_t>& slot = Slot(key);
        if (slot.load(std::memory_order_relaxed) == key)
            slot.store(0, std::memory_order_relaxed);
    }

private:
    // Far more than the positions a few threads can be inside at once; a clash only costs a put-off
    // that was not needed, or one missed.
    static constexpr size_t Size = size_t{1} << 15;

    std::atomic<uint64_t>& Slot(uint64_t key) { return Keys[key & (Size - 1)]; }
    const std::atomic<uint64_t>& Slot(uint64_t key) const { return Keys[key & (Size - 1)]; }

    std::array<std::atomic<uint64_t>, Size> Keys{};
};

}  // namespace Analysis
