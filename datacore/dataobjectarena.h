#pragma once
// Memory for the data objects a store load makes by the hundred thousand. While a load scope is
// alive on a thread, the objects made there are laid side by side in blocks of two megabytes
// taken from one reserved range of address space and backed by huge pages where the system
// offers them: a million objects touched page by page of 4 KiB cost more in page faults than
// reading them. A block goes back to the pool when its last object is deleted, on whatever
// thread; callers still create and delete objects as before. Outside a scope, and for
// objects too large for a block, objects come from the ordinary heap.
#include <cstddef>

namespace Datacore {

class TDataObjectArenaScope {
public:
    TDataObjectArenaScope();
    ~TDataObjectArenaScope();
    TDataObjectArenaScope(const TDataObjectArenaScope&) = delete;
    TDataObjectArenaScope& operator=(const TDataObjectArenaScope&) = delete;

private:
    bool FWasActive;
};

// The allocation functions of TBasicDataObject, and of the list of its properties, which a
// load lays beside it.
void* AllocateDataObject(std::size_t size);
void FreeDataObject(void* object, std::size_t size) noexcept;
// False in a build checked by AddressSanitizer: there every object comes from the heap.
bool DataObjectArenaUsed() noexcept;
// Whether the object's memory lies in a block of the pool (for tests and diagnostics).
bool IsInDataObjectArena(const void* object) noexcept;

// The pool's state: the memory of blocks holding objects (or open for a load), and of blocks
// free for the next load.
struct TDataObjectArenaUsage {
    std::size_t BytesInUse = 0;
    std::size_t BytesFree = 0;
};
TDataObjectArenaUsage DataObjectArenaUsage();

} // namespace Datacore
