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
        ListOf(key).PushBack(item);
        return item;
    }

    // Room for `count` more items under the key, so that adding them allocates nothing more:
    // an index built whole (a section read) knows how many each key gets. The key is taken as
    // Add takes it.
    void Reserve(uint32_t key, std::size_t count)
    {
        TList& list = ListOf(key);
        list.Reserve(list.size() + count);
    }

    void RemoveKey(uint32_t key)
    {
        if (key < FSize && FPages[key >> PageBits])
            (*FPages[key >> PageBits])[key & PageMask].Free();
    }

    void RemoveAt(uint32_t key, std::size_t position)
    {
        TList* list = Find(key);
        if (list && position < list->size())
            list->Erase(position);
    }

    // Removes every occurrence of the item under the key.
    void Remove(uint32_t key, T* item)
    {
        if (TList* list = Find(key))
            list->RemoveAll(item);
    }

    // Takes the item from its place under the key to the end of the key's list, as removing it
    // and adding it again does for an item listed there once; false, and nothing changed, when
    // the key does not list it. The list is searched from its first item, where the items of a
    // parent updated one by one in their order are found each in turn: each is then moved
    // without moving any other.
    bool MoveToEnd(uint32_t key, T* item)
    {
        TList* list = Find(key);
        return list && list->MoveToEnd(item);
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
    // A key's items in one block used as a ring, rather than a double-ended queue: a queue
    // allocates a whole block per key, which for a million parents would cost hundreds of
    // megabytes. As a ring the list gives its first item to its end without moving the others:
    // an update withdraws each stored object from its key and enters it again at the end, and
    // the children of a parent saved back in their order come each from the front.
    class TList {
    public:
        TList() = default;
        TList(const TList&) = delete;
        TList& operator=(const TList&) = delete;
        ~TList() { Free(); }

        std::size_t size() const { return FCount; }
        T* operator[](std::size_t position) const { return FItems[Slot(position)]; }

        void PushBack(T* item)
        {
            if (FCount == FCapacity)
                Regrow(FCapacity == 0 ? 1 : std::size_t(FCapacity) * 2);
            FItems[Slot(FCount)] = item;
            ++FCount;
        }

        void Reserve(std::size_t capacity)
        {
            if (capacity > FCapacity)
                Regrow(capacity);
        }

        // The item at the position goes; the shorter side of the ring closes the gap.
        void Erase(std::size_t position)
        {
            if (position < FCount / 2) {
                for (std::size_t i = position; i > 0; --i)
                    FItems[Slot(i)] = FItems[Slot(i - 1)];
                FHead = uint32_t(Slot(1));
            } else {
                for (std::size_t i = position; i + 1 < FCount; ++i)
                    FItems[Slot(i)] = FItems[Slot(i + 1)];
            }
            --FCount;
            if (FCount == 0)
                FHead = 0;
        }

        void RemoveAll(T* item)
        {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < FCount; ++i)
                if (T* each = (*this)[i]; each != item)
                    FItems[Slot(kept++)] = each;
            FCount = uint32_t(kept);
            if (FCount == 0)
                FHead = 0;
        }

        bool MoveToEnd(T* item)
        {
            std::size_t position = 0;
            while (position < FCount && (*this)[position] != item)
                ++position;
            if (position == FCount)
                return false;
            if (position == 0 && FCount == FCapacity) {
                // A full ring: its first slot becomes its last.
                FHead = uint32_t(Slot(1));
                return true;
            }
            Erase(position);
            FItems[Slot(FCount)] = item;
            ++FCount;
            return true;
        }

        void Free()
        {
            if (FItems)
                Allocator().deallocate(FItems, FCapacity);
            FItems = nullptr;
            FHead = FCount = FCapacity = 0;
        }

    private:
        using Allocator = Datacore::TDataObjectArenaAllocator<T*>;

        // The block's slot of a position counted from the list's first item.
        std::size_t Slot(std::size_t position) const
        {
            const std::size_t slot = FHead + position;
            return slot >= FCapacity ? slot - FCapacity : slot;
        }

        // A new block of the capacity, the items laid in it from its start.
        void Regrow(std::size_t capacity)
        {
            T** items = Allocator().allocate(capacity);
            for (std::size_t i = 0; i < FCount; ++i)
                items[i] = (*this)[i];
            if (FItems)
                Allocator().deallocate(FItems, FCapacity);
            FItems = items;
            FHead = 0;
            FCapacity = uint32_t(capacity);
        }

        T** FItems = nullptr;
        uint32_t FHead = 0;
        uint32_t FCount = 0;
        uint32_t FCapacity = 0;
    };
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
                    list->Free();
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
