#include "xml/xsdcells.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define QM_XSD_CELLS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_XSD_CELLS_FROM_HEAP 1
#endif
#endif

namespace Xsd {

namespace {

constexpr std::size_t KCellGrain = 8;      // the alignment every cell keeps (nodes and values need no more)
constexpr std::size_t KCellLimit = 1024;   // larger objects come from the heap (a row of held fields is below)
constexpr std::size_t KCellClasses = KCellLimit / KCellGrain;
constexpr std::size_t KBlockSize = 2u << 20; // one huge page, and aligned to it

// The head of a block, in its first bytes; the cells follow.
struct TCellBlock {
    TCellBlock* Prev = nullptr; // in the list of blocks of the class with a free cell
    TCellBlock* Next = nullptr;
    void* Free = nullptr;       // freed cells, linked through their first bytes
    char* Bump = nullptr;       // the cells never handed out start here
    char* End = nullptr;
    std::size_t Live = 0;
    std::size_t Class = 0;
    bool Listed = false;
};

constexpr std::size_t KBlockHead = (sizeof(TCellBlock) + KCellGrain - 1) / KCellGrain * KCellGrain;

// The store's lock: held for a few instructions, taken for every node and value of a tree,
// and almost never contended (trees are built by one thread at a time). A mutex costs more
// than the cell itself.
class TXsdCellLock {
public:
    void lock() noexcept
    {
        while (FHeld.test_and_set(std::memory_order_acquire))
            while (FHeld.test(std::memory_order_relaxed))
                std::this_thread::yield();
    }
    void unlock() noexcept { FHeld.clear(std::memory_order_release); }

private:
    std::atomic_flag FHeld = ATOMIC_FLAG_INIT;
};

class TXsdCellStore {
public:
    void* Allocate(std::size_t size)
    {
        const std::size_t cls = (size + KCellGrain - 1) / KCellGrain - 1;
        const std::size_t cellSize = (cls + 1) * KCellGrain;
        std::lock_guard<TXsdCellLock> lock(FLock);
        TCellBlock* block = FAvailable[cls];
        if (!block) {
            // A size's first block takes pages as its cells need them: a document uses a few
            // cells of many sizes, and a huge page for each would hold megabytes for nothing.
            // The sizes of a large file's rows fill block after block, in huge pages.
            block = NewBlock(cls, FBlocks[cls] > 0);
            if (!block)
                throw std::bad_alloc();
            ++FBlocks[cls];
            Link(block);
        }
        void* cell;
        if (block->Free) {
            cell = block->Free;
            block->Free = *static_cast<void**>(cell);
        } else {
            cell = block->Bump;
            block->Bump += cellSize;
        }
        ++block->Live;
        if (!block->Free && block->Bump + cellSize > block->End)
            Unlink(block);
        return cell;
    }

    void Free(void* cell) noexcept
    {
        auto* block = reinterpret_cast<TCellBlock*>(reinterpret_cast<std::uintptr_t>(cell) & ~(KBlockSize - 1));
        std::lock_guard<TXsdCellLock> lock(FLock);
        *static_cast<void**>(cell) = block->Free;
        block->Free = cell;
        --block->Live;
        if (!block->Listed)
            Link(block);
        // The last empty block of a size stays, so that a run of small trees does not map and
        // unmap a block each.
        if (block->Live == 0 && (block->Prev || block->Next)) {
            Unlink(block);
            --FBlocks[block->Class];
            munmap(block, KBlockSize);
        }
    }

private:
    static TCellBlock* NewBlock(std::size_t cls, bool hugePages)
    {
        // Twice the size, then the unaligned ends given back: the block's head is found from a
        // cell by masking its address.
        void* area = mmap(nullptr, 2 * KBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(area);
        const std::uintptr_t aligned = (start + KBlockSize - 1) & ~(KBlockSize - 1);
        if (aligned > start)
            munmap(area, aligned - start);
        if (aligned + KBlockSize < start + 2 * KBlockSize)
            munmap(reinterpret_cast<void*>(aligned + KBlockSize), start + 2 * KBlockSize - aligned - KBlockSize);
#if defined(MADV_HUGEPAGE) && defined(MADV_NOHUGEPAGE)
        madvise(reinterpret_cast<void*>(aligned), KBlockSize, hugePages ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#else
        (void)hugePages;
#endif
        auto* block = new (reinterpret_cast<void*>(aligned)) TCellBlock;
        block->Class = cls;
        block->Bump = reinterpret_cast<char*>(aligned) + KBlockHead;
        block->End = reinterpret_cast<char*>(aligned) + KBlockSize;
        return block;
    }

    void Link(TCellBlock* block)
    {
        block->Prev = nullptr;
        block->Next = FAvailable[block->Class];
        if (block->Next)
            block->Next->Prev = block;
        FAvailable[block->Class] = block;
        block->Listed = true;
    }

    void Unlink(TCellBlock* block)
    {
        if (block->Prev)
            block->Prev->Next = block->Next;
        else
            FAvailable[block->Class] = block->Next;
        if (block->Next)
            block->Next->Prev = block->Prev;
        block->Prev = block->Next = nullptr;
        block->Listed = false;
    }

    TXsdCellLock FLock;
    TCellBlock* FAvailable[KCellClasses] = {};
    std::size_t FBlocks[KCellClasses] = {}; // mapped, of each size
};

// Never destroyed: cells may be freed by destructors of statics that run after it would go.
// (A build with AddressSanitizer takes every cell from the heap instead.)
[[maybe_unused]] TXsdCellStore& XsdCellStore()
{
    static auto* store = new TXsdCellStore;
    return *store;
}

} // namespace

void* AllocateCell(std::size_t size)
{
#ifdef QM_XSD_CELLS_FROM_HEAP
    return ::operator new(size);
#else
    if (size == 0 || size > KCellLimit)
        return ::operator new(size);
    return XsdCellStore().Allocate(size);
#endif
}

void FreeCell(void* cell, std::size_t size) noexcept
{
    if (!cell)
        return;
#ifdef QM_XSD_CELLS_FROM_HEAP
    (void)size;
    ::operator delete(cell);
#else
    if (size == 0 || size > KCellLimit)
        ::operator delete(cell);
    else
        XsdCellStore().Free(cell);
#endif
}

} // namespace Xsd
