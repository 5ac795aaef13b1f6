#pragma once
#include <cstddef>

// Storage for the nodes and simple values of typed trees. A large file is millions of small
// objects made in one go and freed in one go; one heap block each costs far more in the
// allocator and in fresh pages than the objects are worth. Cells of equal size come from
// large blocks, the second and later blocks of a size backed by huge pages where the system
// has them; a block goes back to the system once its last cell is freed (one empty block of
// each size is kept for the next tree). Cells are aligned to 8 bytes, which is all that nodes
// and values need. Safe to use from any thread.
namespace Xsd {

void* AllocateCell(std::size_t size);
// `size` is the one the cell was allocated with.
void FreeCell(void* cell, std::size_t size) noexcept;

} // namespace Xsd
