// Memory for the endgame tables' bytes: zeroed pages from the system, touched only when first
// written or read, so that getting tables told to stop gives up at once rather than after
// clearing tens of megabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace Analysis {

// Mapped and unmapped whole; both raise or do nothing for zero bytes.
void* MapZeroedPages(size_t bytes);
void UnmapPages(void* pages, size_t bytes);

// An allocator whose elements made without a value are left as the pages have them: zero.
template <typename T>
struct TZeroedPages {
    using value_type = T;

    TZeroedPages() = default;
    template <typename U>
    TZeroedPages(const TZeroedPages<U>&) noexcept
    {
    }

    T* allocate(size_t count) { return static_cast<T*>(MapZeroedPages(count * sizeof(T))); }
    void deallocate(T* pages, size_t count) noexcept { UnmapPages(pages, count * sizeof(T)); }

    template <typename U>
    void construct(U* place) noexcept
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... TArgs>
    void construct(U* place, TArgs&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<TArgs>(args)...);
    }

    friend bool operator==(const TZeroedPages&, const TZeroedPages&) { return true; }
};

// One byte a position, all zero when made.
using TTableBytes = std::vector<uint8_t, TZeroedPages<uint8_t>>;

}  // namespace Analysis
