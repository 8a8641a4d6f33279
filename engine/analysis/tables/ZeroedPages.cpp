// Zeroed pages mapped from the system.
#include "ZeroedPages.h"

#include <sys/mman.h>

namespace Analysis {

void* MapZeroedPages(size_t bytes)
{
    // mmap refuses a length of zero, so an empty request gets null, which UnmapPages skips.
    if (bytes == 0)
        return nullptr;
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with MAP_FAILED, not null.
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return pages;
}

void UnmapPages(void* pages, size_t bytes)
{
    if (pages != nullptr)
        munmap(pages, bytes);
}

}  // namespace Analysis
