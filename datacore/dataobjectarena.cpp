#include "datacore/dataobjectarena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace Datacore {

namespace {

// Under AddressSanitizer every object comes from the heap, where the sanitizer sees its bounds
// and any use after it was deleted; in a block it would see neither.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ArenaBlocksUsed = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ArenaBlocksUsed = false;
#else
constexpr bool ArenaBlocksUsed = true;
#endif
#else
constexpr bool ArenaBlocksUsed = true;
#endif

constexpr std::size_t ArenaBlockSize = std::size_t(2) << 20;
// Address space only: a block is given memory when it is first used.
constexpr std::size_t ArenaReservedSize = std::size_t(32) << 30;
constexpr std::size_t ArenaBlockCount = ArenaReservedSize / ArenaBlockSize;
// No data object comes near this; a larger one goes to the heap rather than waste a block.
constexpr std::size_t ArenaLargestObject = ArenaBlockSize / 16;
constexpr std::size_t ArenaAlignment = alignof(std::max_align_t);
// How far ahead of the object it places a load asks for the block's memory.
constexpr std::ptrdiff_t ArenaWriteAhead = 4096;

struct TArenaBlockHeader {
    // The block's objects not yet deleted; whoever takes the count to zero hands the block
    // back. While a load still places objects in the block the count is raised by OpenBias
    // instead of counting each object as it is placed (a locked addition per object, which
    // waits for the object's pending writes, cost several per cent of a load): at the close,
    // the bias is traded for the number placed.
    std::atomic<std::size_t> Live{0};
};
constexpr std::size_t OpenBias = std::size_t(1) << 62;
constexpr std::size_t ArenaHeaderSize =
    (sizeof(TArenaBlockHeader) + ArenaAlignment - 1) / ArenaAlignment * ArenaAlignment;

struct TArenaPool {
    std::mutex Lock;
    bool Reserved = false;
    char* Base = nullptr; // null when the range could not be reserved
    std::size_t Made = 0; // blocks ever given memory
    std::size_t InUse = 0;
    // Blocks handed back: kept backed for the next load, at most as many as are in use (a
    // reload beside a store of the same size finds its memory ready), and beyond that
    // offered back to the system, which takes their memory only when it runs short (a store
    // that shrank for good does not hold its old size, and a load soon after, as at a switch
    // of company, still finds most of it without a page fault).
    std::vector<std::size_t> Warm;
    std::vector<std::size_t> Offered;
};

// Never destroyed: objects of static stores are deleted at exit, after other statics.
TArenaPool& DataObjectArenaPool()
{
    static TArenaPool* pool = new TArenaPool;
    return *pool;
}

std::atomic<char*> DataObjectArenaBase{nullptr};

struct TArenaThreadState {
    bool Active = false;
    char* Block = nullptr;
    char* Next = nullptr;
    char* End = nullptr;
    // How far into the block its memory was asked for ahead of the objects (see Place).
    char* Asked = nullptr;
    std::size_t Placed = 0; // objects placed in Block so far
    // A batch of deletes: the block of the last object deleted, and how many of its objects
    // were deleted and not yet taken off its count.
    bool Batching = false;
    char* FreedBlock = nullptr;
    std::size_t Freed = 0;
};

thread_local TArenaThreadState DataObjectArenaThread;

TArenaBlockHeader& ArenaHeaderOf(char* block)
{
    return *reinterpret_cast<TArenaBlockHeader*>(block);
}

// `hugePages`: whether the whole range asks for huge pages (else each block chooses).
char* ReserveArenaRange(bool hugePages)
{
    void* mapped = mmap(nullptr, ArenaReservedSize + ArenaBlockSize, PROT_NONE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    // Blocks aligned to their size, so that an object's block is its address rounded down
    // and each block can be one huge page.
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + ArenaBlockSize - 1) & ~(std::uintptr_t(ArenaBlockSize) - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t tail = aligned + ArenaReservedSize;
    const std::uintptr_t mappedEnd = start + ArenaReservedSize + ArenaBlockSize;
    if (mappedEnd > tail)
        munmap(reinterpret_cast<void*>(tail), mappedEnd - tail);
    char* base = reinterpret_cast<char*>(aligned);
    // Where the system does not offer huge pages this fails and the blocks use small pages.
    if (hugePages)
        madvise(base, ArenaReservedSize, MADV_HUGEPAGE);
    return base;
}

// A block for a load to fill, with its count at one; null when none can be had.
char* TakeArenaBlock()
{
    TArenaPool& pool = DataObjectArenaPool();
    const std::lock_guard<std::mutex> hold(pool.Lock);
    if (!pool.Reserved) {
        pool.Reserved = true;
        pool.Base = ReserveArenaRange(true);
        DataObjectArenaBase.store(pool.Base, std::memory_order_release);
    }
    if (!pool.Base)
        return nullptr;
    std::size_t index;
    if (!pool.Warm.empty()) {
        index = pool.Warm.back();
        pool.Warm.pop_back();
    } else if (!pool.Offered.empty()) {
        index = pool.Offered.back();
        pool.Offered.pop_back();
    } else {
        if (pool.Made == ArenaBlockCount)
            return nullptr;
        char* fresh = pool.Base + pool.Made * ArenaBlockSize;
        if (mprotect(fresh, ArenaBlockSize, PROT_READ | PROT_WRITE) != 0)
            return nullptr;
        new (fresh) TArenaBlockHeader;
        index = pool.Made++;
    }
    ++pool.InUse;
    char* block = pool.Base + index * ArenaBlockSize;
    ArenaHeaderOf(block).Live.store(OpenBias, std::memory_order_relaxed);
    return block;
}

void ReturnArenaBlock(char* block)
{
    TArenaPool& pool = DataObjectArenaPool();
    const std::lock_guard<std::mutex> hold(pool.Lock);
    const std::size_t index = std::size_t(block - pool.Base) / ArenaBlockSize;
    --pool.InUse;
    if (pool.Warm.size() < pool.InUse) {
        pool.Warm.push_back(index);
    } else {
        madvise(block, ArenaBlockSize, MADV_FREE);
        pool.Offered.push_back(index);
    }
}

void DropArenaReferences(char* block, std::size_t count)
{
    if (ArenaHeaderOf(block).Live.fetch_sub(count, std::memory_order_acq_rel) == count)
        ReturnArenaBlock(block);
}

void CloseArenaBlock(TArenaThreadState& state)
{
    if (state.Block)
        DropArenaReferences(state.Block, OpenBias - state.Placed);
    state.Block = state.Next = state.End = state.Asked = nullptr;
    state.Placed = 0;
}


// Objects made outside a load (by inserts one at a time, copies, a window's own objects) live
// long and die one by one, so they cannot share a load's blocks, which go back only whole. On
// the heap they lay among everything else made meanwhile: a table built by inserts had its
// objects some kilobytes apart on small pages, and a save walking it waited on memory at every
// object. So they come from slabs: each size of object (and of property list) has blocks of its
// own, taken from a second reserved range, whose freed slots are used again by the next
// object of that size. A size's first block is laid in small pages, so that a size of which a
// program makes a few objects holds only the pages they use; the further blocks, of sizes made
// by the thousand, are huge pages. A block whose last object is deleted goes back to the
// system, except the one its size currently fills.
constexpr std::size_t SlabLargestObject = 4096;
constexpr std::size_t SlabSizeCount = SlabLargestObject / ArenaAlignment;

struct TSlabBlockHeader {
    std::size_t Live = 0;           // slots in use
    void* Free = nullptr;           // freed slots, each holding the next in its first word
    char* Next = nullptr;           // the start of the room never used yet
    TSlabBlockHeader* Prev = nullptr; // in its size's list of blocks with freed slots
    TSlabBlockHeader* After = nullptr;
    bool Listed = false;
    std::size_t SizeIndex = 0;
};
constexpr std::size_t SlabHeaderSize =
    (sizeof(TSlabBlockHeader) + ArenaAlignment - 1) / ArenaAlignment * ArenaAlignment;

struct TSlabSize {
    TSlabBlockHeader* Current = nullptr; // the block new objects of the size come from
    TSlabBlockHeader* Listed = nullptr;  // other blocks with freed slots
    std::size_t Blocks = 0;
};

struct TSlabPool {
    std::mutex Lock;
    bool Reserved = false;
    char* Base = nullptr; // null when the range could not be reserved
    std::size_t Made = 0;
    std::size_t InUse = 0;
    std::vector<std::size_t> Released;
    std::array<TSlabSize, SlabSizeCount> Sizes{};
};

TSlabPool& DataObjectSlabPool()
{
    static TSlabPool* pool = new TSlabPool;
    return *pool;
}

std::atomic<char*> DataObjectSlabBase{nullptr};

bool IsInSlabRange(const void* object) noexcept
{
    const char* base = DataObjectSlabBase.load(std::memory_order_acquire);
    const auto* p = static_cast<const char*>(object);
    return base && p >= base && p < base + ArenaReservedSize;
}

TSlabBlockHeader* SlabHeaderOf(const void* object)
{
    const char* base = DataObjectSlabBase.load(std::memory_order_relaxed);
    const std::size_t offset = std::size_t(static_cast<const char*>(object) - base);
    return reinterpret_cast<TSlabBlockHeader*>(const_cast<char*>(base) + offset / ArenaBlockSize * ArenaBlockSize);
}

void UnlistSlabBlock(TSlabSize& size, TSlabBlockHeader* block)
{
    if (block->Prev)
        block->Prev->After = block->After;
    else
        size.Listed = block->After;
    if (block->After)
        block->After->Prev = block->Prev;
    block->Prev = block->After = nullptr;
    block->Listed = false;
}

// A block for the size, under the pool's lock; null when none can be had.
TSlabBlockHeader* TakeSlabBlock(TSlabPool& pool, std::size_t sizeIndex)
{
    if (!pool.Reserved) {
        pool.Reserved = true;
        pool.Base = ReserveArenaRange(false);
        // Room for every block at once: a delete, which may give one back, cannot fail.
        if (pool.Base)
            pool.Released.reserve(ArenaBlockCount);
        DataObjectSlabBase.store(pool.Base, std::memory_order_release);
    }
    if (!pool.Base)
        return nullptr;
    std::size_t index;
    if (!pool.Released.empty()) {
        index = pool.Released.back();
        pool.Released.pop_back();
    } else {
        if (pool.Made == ArenaBlockCount)
            return nullptr;
        if (mprotect(pool.Base + pool.Made * ArenaBlockSize, ArenaBlockSize, PROT_READ | PROT_WRITE) != 0)
            return nullptr;
        index = pool.Made++;
    }
    char* memory = pool.Base + index * ArenaBlockSize;
    madvise(memory, ArenaBlockSize, pool.Sizes[sizeIndex].Blocks == 0 ? MADV_NOHUGEPAGE : MADV_HUGEPAGE);
    auto* block = new (memory) TSlabBlockHeader;
    block->Next = memory + SlabHeaderSize;
    block->SizeIndex = sizeIndex;
    ++pool.InUse;
    ++pool.Sizes[sizeIndex].Blocks;
    return block;
}

void ReleaseSlabBlock(TSlabPool& pool, TSlabBlockHeader* block)
{
    char* memory = reinterpret_cast<char*>(block);
    --pool.Sizes[block->SizeIndex].Blocks;
    --pool.InUse;
    madvise(memory, ArenaBlockSize, MADV_FREE);
    pool.Released.push_back(std::size_t(memory - pool.Base) / ArenaBlockSize);
}

// A slot of the object's size; null when no block can be had (the heap then serves).
void* AllocateFromSlab(std::size_t size)
{
    const std::size_t rounded = std::max(ArenaAlignment, (size + ArenaAlignment - 1) & ~(ArenaAlignment - 1));
    const std::size_t sizeIndex = rounded / ArenaAlignment - 1;
    TSlabPool& pool = DataObjectSlabPool();
    const std::lock_guard<std::mutex> hold(pool.Lock);
    TSlabSize& slab = pool.Sizes[sizeIndex];
    for (;;) {
        if (TSlabBlockHeader* block = slab.Current) {
            if (void* slot = block->Free) {
                block->Free = *static_cast<void**>(slot);
                ++block->Live;
                return slot;
            }
            if (std::size_t(reinterpret_cast<char*>(block) + ArenaBlockSize - block->Next) >= rounded) {
                void* slot = block->Next;
                block->Next += rounded;
                ++block->Live;
                return slot;
            }
        }
        // The current block is full; it is listed again when one of its objects is deleted.
        if (TSlabBlockHeader* listed = slab.Listed) {
            UnlistSlabBlock(slab, listed);
            slab.Current = listed;
            continue;
        }
        TSlabBlockHeader* fresh = TakeSlabBlock(pool, sizeIndex);
        if (!fresh)
            return nullptr;
        slab.Current = fresh;
    }
}

void FreeToSlab(void* object) noexcept
{
    TSlabPool& pool = DataObjectSlabPool();
    const std::lock_guard<std::mutex> hold(pool.Lock);
    TSlabBlockHeader* block = SlabHeaderOf(object);
    *static_cast<void**>(object) = block->Free;
    block->Free = object;
    --block->Live;
    TSlabSize& slab = pool.Sizes[block->SizeIndex];
    if (block == slab.Current)
        return;
    if (block->Live == 0) {
        if (block->Listed)
            UnlistSlabBlock(slab, block);
        ReleaseSlabBlock(pool, block);
    } else if (!block->Listed) {
        block->After = slab.Listed;
        if (slab.Listed)
            slab.Listed->Prev = block;
        slab.Listed = block;
        block->Listed = true;
    }
}

void SettleFreedObjects(TArenaThreadState& state)
{
    if (state.Freed)
        DropArenaReferences(state.FreedBlock, state.Freed);
    state.FreedBlock = nullptr;
    state.Freed = 0;
}

} // namespace

TDataObjectFreeBatch::TDataObjectFreeBatch() : FWasActive(DataObjectArenaThread.Batching)
{
    DataObjectArenaThread.Batching = true;
}

TDataObjectFreeBatch::~TDataObjectFreeBatch()
{
    if (FWasActive)
        return;
    TArenaThreadState& state = DataObjectArenaThread;
    SettleFreedObjects(state);
    state.Batching = false;
}

TDataObjectArenaScope::TDataObjectArenaScope() : FWasActive(DataObjectArenaThread.Active)
{
    DataObjectArenaThread.Active = true;
}

TDataObjectArenaScope::~TDataObjectArenaScope()
{
    // An inner scope leaves the outer one's block open.
    if (FWasActive)
        return;
    TArenaThreadState& state = DataObjectArenaThread;
    CloseArenaBlock(state);
    state.Active = false;
}

namespace {

// Places an object of `rounded` bytes at the open block's next free place, which has room.
inline void* Place(TArenaThreadState& state, std::size_t rounded)
{
    char* object = state.Next;
    state.Next += rounded;
    ++state.Placed;
    // The memory a few objects on is asked for, to be written: a load fills its blocks from
    // start to end, and every object it constructs otherwise waited for each line it touched
    // first (the blocks were last written a load before, long out of the cache). Each line is
    // asked for once, when the objects placed come within reach of it.
    char* const reach = std::min(state.Next + ArenaWriteAhead, state.End);
    for (; state.Asked < reach; state.Asked += 64)
        __builtin_prefetch(state.Asked, 1);
    return object;
}

// An object that does not fit in the open block: a new block for it, or null when none can
// be had.
[[gnu::noinline]] void* PlaceInNewBlock(TArenaThreadState& state, std::size_t rounded)
{
    CloseArenaBlock(state);
    char* block = TakeArenaBlock();
    if (!block)
        return nullptr;
    state.Block = block;
    state.Next = block + ArenaHeaderSize;
    state.End = block + ArenaBlockSize;
    state.Asked = state.Next;
    return Place(state, rounded);
}

// Outside a load, or too large for its blocks: a slab, or the heap.
[[gnu::noinline]] void* AllocateOutsideArena(std::size_t size)
{
    if (ArenaBlocksUsed && size <= SlabLargestObject) {
        if (void* object = AllocateFromSlab(size))
            return object;
    }
    return ::operator new(size);
}

} // namespace

void* AllocateDataObject(std::size_t size)
{
    TArenaThreadState& state = DataObjectArenaThread;
    if (ArenaBlocksUsed && state.Active && size <= ArenaLargestObject) {
        const std::size_t rounded = (size + ArenaAlignment - 1) & ~(ArenaAlignment - 1);
        if (std::size_t(state.End - state.Next) >= rounded)
            return Place(state, rounded);
        if (void* object = PlaceInNewBlock(state, rounded))
            return object;
    }
    return AllocateOutsideArena(size);
}

bool DataObjectArenaUsed() noexcept
{
    return ArenaBlocksUsed;
}

bool IsInDataObjectArena(const void* object) noexcept
{
    const char* base = DataObjectArenaBase.load(std::memory_order_acquire);
    const auto* p = static_cast<const char*>(object);
    return base && p >= base && p < base + ArenaReservedSize;
}

void FreeDataObject(void* object, std::size_t size) noexcept
{
    if (IsInSlabRange(object)) {
        FreeToSlab(object);
        return;
    }
    if (!IsInDataObjectArena(object)) {
#if defined(__cpp_sized_deallocation)
        ::operator delete(object, size);
#else
        // (Compilers that leave sized deallocation off by default, as clang does.)
        static_cast<void>(size);
        ::operator delete(object);
#endif
        return;
    }
    char* base = DataObjectArenaBase.load(std::memory_order_relaxed);
    const std::size_t offset = std::size_t(static_cast<char*>(object) - base);
    char* block = base + offset / ArenaBlockSize * ArenaBlockSize;
    TArenaThreadState& state = DataObjectArenaThread;
    if (!state.Batching) {
        DropArenaReferences(block, 1);
        return;
    }
    if (block != state.FreedBlock) {
        SettleFreedObjects(state);
        state.FreedBlock = block;
    }
    ++state.Freed;
}

bool IsInDataObjectSlab(const void* object) noexcept
{
    return IsInSlabRange(object);
}

TDataObjectArenaUsage DataObjectSlabUsage()
{
    TSlabPool& pool = DataObjectSlabPool();
    const std::lock_guard<std::mutex> hold(pool.Lock);
    return {pool.InUse * ArenaBlockSize, pool.Released.size() * ArenaBlockSize};
}

TDataObjectArenaUsage DataObjectArenaUsage()
{
    TArenaPool& pool = DataObjectArenaPool();
    const std::lock_guard<std::mutex> hold(pool.Lock);
    return {pool.InUse * ArenaBlockSize, (pool.Warm.size() + pool.Offered.size()) * ArenaBlockSize};
}

} // namespace Datacore
