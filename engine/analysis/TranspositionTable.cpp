// The search table's memory: a power of two of entries, in large pages where the system has them.
#include "TranspositionTable.h"

#include <sys/mman.h>

#include <new>

namespace Analysis {

namespace {

constexpr size_t HugePageBytes = size_t{2} << 20;

}  // namespace

TTranspositionTable::TTranspositionTable(size_t bytes)
{
    size_t count = 1;
    while (count * 2 * sizeof(TSlot) <= bytes)
        count *= 2;
    // Zeroed pages from the system, touched only when used, so that a search starts (and can stop) at
    // once however large its table. In 2 MB pages where the system has them: a probe of a large
    // table then seldom misses the address cache. Mapped a huge page larger so that the table can
    // start on a boundary.
    MappedBytes = count * sizeof(TSlot) + HugePageBytes;
    Mapped = mmap(nullptr, MappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto address = reinterpret_cast<uintptr_t>(Mapped);
    const uintptr_t aligned = (address + HugePageBytes - 1) & ~(HugePageBytes - 1);
    Slots = reinterpret_cast<TSlot*>(aligned);
    madvise(Slots, count * sizeof(TSlot), MADV_HUGEPAGE);
    Mask = count - 1;
}

TTranspositionTable::~TTranspositionTable()
{
    munmap(Mapped, MappedBytes);
}

}  // namespace Analysis
