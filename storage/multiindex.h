#pragma once
// A column index: for each value of one unsigned-integer column, the list of objects holding
// that value, in the order they were added. On a link column, which holds a parent's id, it
// lists a parent's children without a scan.
#include "datacore/dataobjectarena.h"
#include "storage/maxindexsizeexceeded.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

template <class T>
class TMultiIndex {
public:
    explicit TMultiIndex(uint32_t column) : FColumn(column) {}
    TMultiIndex(const TMultiIndex&) = delete;
    TMultiIndex& operator=(const TMultiIndex&) = delete;
    virtual ~TMultiIndex() = default;

    // Null when the key or the position lies beyond what the index holds.
    T* Get(uint32_t key, std::size_t position) const
    {
        const TList* list = Find(key);
        if (!list || position >= list->size())
            return nullptr;
        return (*list)[position];
    }

    // Appends the item to the key's list; an item added twice is listed twice. Above
    // MaxIndexSize it raises EMaxIndexSizeExceeded and the index is unchanged.
    T* Add(uint32_t key, T* item)
    {
        ListOf(key).push_back(item);
        return item;
    }

    // Room for `count` more items under the key, so that adding them allocates nothing more:
    // an index built whole (a section read) knows how many each key gets. The key is taken as
    // Add takes it.
    void Reserve(uint32_t key, std::size_t count)
    {
        TList& list = ListOf(key);
        list.reserve(list.size() + count);
    }

    void RemoveKey(uint32_t key)
    {
        if (key < FSize && FPages[key >> PageBits])
            TList().swap((*FPages[key >> PageBits])[key & PageMask]);
    }

    void RemoveAt(uint32_t key, std::size_t position)
    {
        TList* list = Find(key);
        if (list && position < list->size())
            list->erase(list->begin() + std::ptrdiff_t(position));
    }

    // Removes every occurrence of the item under the key.
    void Remove(uint32_t key, T* item)
    {
        TList* list = Find(key);
        if (!list)
            return;
        list->erase(std::remove(list->begin(), list->end(), item), list->end());
    }

    void Clear()
    {
        FPages.clear();
        FPages.shrink_to_fit();
        FSize = 0;
    }

    void Resize(std::size_t size) { SetSize(size); }

    uint32_t GetColumn() const { return FColumn; }

    std::size_t Count(uint32_t key) const
    {
        const TList* list = Find(key);
        return list ? list->size() : 0;
    }

    // The keys the index covers (it grows in steps of GrowStep keys).
    std::size_t Size() const { return FSize; }

    // Exchanges the content (not the column) with another index: a table reading a section
    // builds its indexes aside and swaps them in only when the whole section was sound.
    void Swap(TMultiIndex& other)
    {
        FPages.swap(other.FPages);
        std::swap(FSize, other.FSize);
    }

private:
    // A plain vector per key rather than a double-ended queue: a queue allocates a whole
    // block per key, which for a million parents would cost hundreds of megabytes.
    using TList = std::vector<T*, Datacore::TDataObjectArenaAllocator<T*>>;
    // The keys are held in pages of 256 lists, each made when a key of its range is first
    // added: memory follows the keys actually present, so one large value (a damaged link in
    // a file) costs a page, not a slot for every key below it. A table's load lays its pages
    // and lists in its blocks, where the next load finds them again without page faults.
    static constexpr unsigned PageBits = 8;
    static constexpr std::size_t PageMask = (std::size_t(1) << PageBits) - 1;
    using TPage = std::array<TList, std::size_t(1) << PageBits>;
    static constexpr std::size_t GrowStep = 1000;

    // The key's list, made when it has none; above MaxIndexSize it raises
    // EMaxIndexSizeExceeded and the index is unchanged.
    TList& ListOf(uint32_t key)
    {
        if (key > MaxIndexSize)
            throw EMaxIndexSizeExceeded();
        if (key >= FSize) {
            const std::size_t steps = (key - FSize) / GrowStep + 1;
            SetSize(FSize + steps * GrowStep);
        }
        Datacore::TDataObjectArenaPtr<TPage>& page = FPages[key >> PageBits];
        if (!page)
            page = Datacore::MakeInDataObjectArena<TPage>();
        return (*page)[key & PageMask];
    }

    TList* Find(uint32_t key) const
    {
        if (key >= FSize)
            return nullptr;
        TPage* page = FPages[key >> PageBits].get();
        return page ? &(*page)[key & PageMask] : nullptr;
    }

    // Keys from the new size on are dropped when the index shrinks.
    void SetSize(std::size_t size)
    {
        if (size < FSize && (size & PageMask) != 0) {
            if (TPage* page = FPages[size >> PageBits].get())
                for (auto list = page->begin() + std::ptrdiff_t(size & PageMask); list != page->end(); ++list)
                    TList().swap(*list);
        }
        FPages.resize((size + PageMask) >> PageBits);
        FSize = size;
    }

    uint32_t FColumn;
    std::size_t FSize = 0;
    std::vector<Datacore::TDataObjectArenaPtr<TPage>> FPages;
};

using TDataObjectsMultiIndex = TMultiIndex<TBasicDataObject>;

} // namespace Dbstorage
