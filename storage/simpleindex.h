#pragma once
// An array of borrowed pointers addressed by a number: a table's id index and the store's
// type index. Look-up is one array access; memory grows with the largest key.
#include "storage/maxindexsizeexceeded.h"

#include <cstdint>
#include <vector>

namespace Dbstorage {

template <class T>
class TSimpleIndex {
public:
    // Null when the key lies beyond the array or its entry is empty.
    T* Find(uint32_t key) const { return key < FItems.size() ? FItems[key] : nullptr; }

    // Stores the item at the key, replacing an earlier one. Above MaxIndexSize it raises
    // EMaxIndexSizeExceeded and the index is unchanged.
    void Add(uint32_t key, T* item)
    {
        if (key > MaxIndexSize)
            throw EMaxIndexSizeExceeded();
        if (key >= FItems.size()) {
            // The array grows in steps of 1000 entries.
            const std::size_t steps = (key - FItems.size()) / GrowStep + 1;
            FItems.resize(FItems.size() + steps * GrowStep, nullptr);
        }
        FItems[key] = item;
    }

    void Remove(uint32_t key)
    {
        if (key < FItems.size())
            FItems[key] = nullptr;
    }

    void Clear()
    {
        FItems.clear();
        FItems.shrink_to_fit();
    }

    // New entries are empty; shrinking drops the entries beyond the new size.
    void Resize(std::size_t size) { FItems.resize(size, nullptr); }

    std::size_t Size() const { return FItems.size(); }

    // Exchanges the content with another index (a section read aside is swapped in whole).
    void Swap(TSimpleIndex& other) { FItems.swap(other.FItems); }

private:
    static constexpr std::size_t GrowStep = 1000;
    std::vector<T*> FItems;
};

} // namespace Dbstorage
