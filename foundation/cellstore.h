#pragma once
#include <cstddef>

// Storage for the small objects of which a large structure is made: the nodes and simple values
// of typed XML trees, the cells of query results. Such a structure is millions of small
// objects made in one go and freed in one go; one heap block each costs far more in the
// allocator and in fresh pages than the objects are worth. Cells of equal size come from
// large blocks that the system may back with huge pages; a block goes back to the system once
// its last cell is freed (one empty block of each size is kept for the next structure). Cells
// of one size follow each other in the order they were made, so a structure made row by row is
// read row by row from consecutive memory. Cells are aligned to 8 bytes: a class that asks for
// more may not live in them. Safe to use from any thread.
namespace CellStore {

void* Allocate(std::size_t size);
// `size` is the one the cell was allocated with.
void Free(void* cell, std::size_t size) noexcept;

} // namespace CellStore
