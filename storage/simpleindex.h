#pragma once
// An array of borrowed pointers addressed by a number: a table's id index and the store's
// type index. Look-up is two array accesses; memory grows with the keys present.
#include "datacore/dataobjectarena.h"
#include "storage/maxindexsizeexceeded.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Dbstorage {

template <class T>
class TSimpleIndex {
public:
    // Null when the key lies beyond the array or its entry is empty.
    T* Find(uint32_t key) const
    {
        if (key >= FSize)
            return nullptr;
        const TPage* page = FPages[key >> PageBits].get();
        return page ? (*page)[key & PageMask] : nullptr;
    }

    // Stores the item at the key, replacing an earlier one. Above MaxIndexSize it raises
    // EMaxIndexSizeExceeded and the index is unchanged.
    void Add(uint32_t key, T* item)
    {
        if (key > MaxIndexSize)
            throw EMaxIndexSizeExceeded();
        if (key >= FSize) {
            // The array grows in steps of 1000 entries.
            const std::size_t steps = (key - FSize) / GrowStep + 1;
            Resize(FSize + steps * GrowStep);
        }
        Datacore::TDataObjectArenaPtr<TPage>& page = FPages[key >> PageBits];
        if (!page)
            page = Datacore::MakeInDataObjectArena<TPage>();
        (*page)[key & PageMask] = item;
    }

    void Remove(uint32_t key)
    {
        if (key < FSize && FPages[key >> PageBits])
            (*FPages[key >> PageBits])[key & PageMask] = nullptr;
    }

    void Clear()
    {
        FPages.clear();
        FPages.shrink_to_fit();
        FSize = 0;
    }

    // New entries are empty; shrinking drops the entries beyond the new size.
    void Resize(std::size_t size)
    {
        if (size < FSize && (size & PageMask) != 0) {
            if (TPage* page = FPages[size >> PageBits].get())
                std::fill(page->begin() + std::ptrdiff_t(size & PageMask), page->end(), nullptr);
        }
        FPages.resize((size + PageMask) >> PageBits);
        FSize = size;
    }

    std::size_t Size() const { return FSize; }

    // Exchanges the content with another index (a section read aside is swapped in whole).
    void Swap(TSimpleIndex& other)
    {
        FPages.swap(other.FPages);
        std::swap(FSize, other.FSize);
    }

private:
    // The entries are held in pages of 256, each made when a key of its range is first
    // added: one large key (a damaged id in a file, a sparse table) costs a page, not an
    // entry for every key below it. A table's load lays its pages in its blocks.
    static constexpr unsigned PageBits = 8;
    static constexpr std::size_t PageMask = (std::size_t(1) << PageBits) - 1;
    using TPage = std::array<T*, std::size_t(1) << PageBits>;
    static constexpr std::size_t GrowStep = 1000;

    std::size_t FSize = 0;
    std::vector<Datacore::TDataObjectArenaPtr<TPage>> FPages;
};

} // namespace Dbstorage
