/*
 * Hints to the kernel through madvise which memory should get large pages, and allocates blocks
 * aligned so that the hint covers them whole.
 */
#include "platform/os/largepages.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace Platform {

void PreferLargePages(void* block, std::size_t size)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    // The start rounds up and the end down, so 4 MiB starting at 3 MiB yields only 4 to 6 MiB.
    const std::uintptr_t first = (begin + LargePageSize - 1) & ~std::uintptr_t(LargePageSize - 1);
    const std::uintptr_t last = (begin + size) & ~std::uintptr_t(LargePageSize - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void* AllocateInLargePages(std::size_t size)
{
    // Beyond this limit the rounding below would wrap round to a small size.
    if (size > SIZE_MAX - LargePageSize)
        return nullptr;
    // aligned_alloc takes a size that is a multiple of the alignment.
    const std::size_t rounded = (size + LargePageSize - 1) & ~(LargePageSize - 1);
    void* block = std::aligned_alloc(LargePageSize, rounded);
    if (block)
        PreferLargePages(block, rounded);
    return block;
}

} // namespace Platform
