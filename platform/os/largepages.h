#pragma once
// Memory of tens of megabytes that is filled at once (a reply, a page image) is new memory
// each time, and taking it a 4 KiB page at a time, a fault each, can cost more than writing
// it. These ask the system for its large pages instead; a system that has none, or declines,
// gives small pages as before.
#include <cstddef>

namespace Platform {

// The system's large page.
inline constexpr std::size_t LargePageSize = std::size_t(2) << 20;

// Asks for the whole large pages inside the block, before anything is written to them.
void PreferLargePages(void* block, std::size_t size);

// A block of at least `size` bytes that starts on a large page and asks for large pages;
// released with std::free. Null when the memory is not there.
void* AllocateInLargePages(std::size_t size);

} // namespace Platform
