#pragma once
// Memory for the data objects a store load makes by the hundred thousand. While a load scope is
// alive on a thread, the objects made there are laid side by side in blocks of two megabytes
// taken from one reserved range of address space and backed by huge pages where the system
// offers them: a million objects touched page by page of 4 KiB cost more in page faults than
// reading them. A block goes back to the pool when its last object is deleted, on whatever
// thread; callers still create and delete objects as before. Outside a scope objects come
// from slabs, one kind per size of object, whose freed places the next object of that size
// takes; objects too large for either come from the ordinary heap.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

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

// While alive on a thread, the objects of a load's blocks deleted there are counted per block
// and taken off their block's count when the deletes move on to another block and at its end,
// rather than one by one (a locked subtraction per object, which waits for the deleted
// object's pending writes): for deleting a whole store. A block whose objects are all gone
// goes back to the pool at the latest when the scope ends.
class TDataObjectFreeBatch {
public:
    TDataObjectFreeBatch();
    ~TDataObjectFreeBatch();
    TDataObjectFreeBatch(const TDataObjectFreeBatch&) = delete;
    TDataObjectFreeBatch& operator=(const TDataObjectFreeBatch&) = delete;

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
// Whether it lies in a slab of the objects made outside a load.
bool IsInDataObjectSlab(const void* object) noexcept;

// The pool's state: the memory of blocks holding objects (or open for a load), and of blocks
// free for the next load.
struct TDataObjectArenaUsage {
    std::size_t BytesInUse = 0;
    std::size_t BytesFree = 0;
};
TDataObjectArenaUsage DataObjectArenaUsage();
// The same for the slabs: blocks holding objects (or open for the next), and blocks given back
// to the system for the next that needs one.
TDataObjectArenaUsage DataObjectSlabUsage();

// For what a store's tables make beside their objects while they load them (the pages and
// lists of their indexes): laid in the load's blocks, so that the next load over the same
// memory does not take fresh heap memory page by page; slabs or the heap outside a load.
template <class T>
class TDataObjectArenaAllocator {
public:
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;

    TDataObjectArenaAllocator() noexcept = default;
    template <class U>
    TDataObjectArenaAllocator(const TDataObjectArenaAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateDataObject(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeDataObject(p, n * sizeof(T)); }
    // Every instance frees what any other allocated.
    friend bool operator==(const TDataObjectArenaAllocator&, const TDataObjectArenaAllocator&) noexcept
    {
        return true;
    }
};

template <class T>
struct TDataObjectArenaDelete {
    void operator()(T* p) const noexcept
    {
        if (p) {
            p->~T();
            FreeDataObject(p, sizeof(T));
        }
    }
};

template <class T>
using TDataObjectArenaPtr = std::unique_ptr<T, TDataObjectArenaDelete<T>>;

// A value-initialised T in the memory the allocator above gives.
template <class T>
TDataObjectArenaPtr<T> MakeInDataObjectArena()
{
    static_assert(alignof(T) <= alignof(std::max_align_t));
    void* memory = AllocateDataObject(sizeof(T));
    try {
        return TDataObjectArenaPtr<T>(new (memory) T());
    } catch (...) {
        FreeDataObject(memory, sizeof(T));
        throw;
    }
}

} // namespace Datacore
