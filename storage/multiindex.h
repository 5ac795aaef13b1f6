#pragma once
// A column index: for each value of one unsigned-integer column, the list of objects holding
// that value, in the order they were added. On a link column, which holds a parent's id, it
// lists a parent's children without a scan.
#include "storage/maxindexsizeexceeded.h"

#include <algorithm>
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
        if (key >= FLists.size() || !FLists[key] || position >= FLists[key]->size())
            return nullptr;
        return (*FLists[key])[position];
    }

    // Appends the item to the key's list; an item added twice is listed twice. Above
    // MaxIndexSize it raises EMaxIndexSizeExceeded and the index is unchanged.
    T* Add(uint32_t key, T* item)
    {
        if (key > MaxIndexSize)
            throw EMaxIndexSizeExceeded();
        if (key >= FLists.size()) {
            const std::size_t steps = (key - FLists.size()) / GrowStep + 1;
            FLists.resize(FLists.size() + steps * GrowStep);
        }
        if (!FLists[key])
            FLists[key] = std::make_unique<std::vector<T*>>();
        FLists[key]->push_back(item);
        return item;
    }

    void RemoveKey(uint32_t key)
    {
        if (key < FLists.size())
            FLists[key].reset();
    }

    void RemoveAt(uint32_t key, std::size_t position)
    {
        if (key < FLists.size() && FLists[key] && position < FLists[key]->size())
            FLists[key]->erase(FLists[key]->begin() + std::ptrdiff_t(position));
    }

    // Removes every occurrence of the item under the key.
    void Remove(uint32_t key, T* item)
    {
        if (key >= FLists.size() || !FLists[key])
            return;
        auto& list = *FLists[key];
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }

    void Clear()
    {
        FLists.clear();
        FLists.shrink_to_fit();
    }

    void Resize(std::size_t size) { FLists.resize(size); }

    uint32_t GetColumn() const { return FColumn; }

    std::size_t Count(uint32_t key) const
    {
        return key < FLists.size() && FLists[key] ? FLists[key]->size() : 0;
    }

    std::size_t Size() const { return FLists.size(); }

    // Exchanges the content (not the column) with another index: a table reading a section
    // builds its indexes aside and swaps them in only when the whole section was sound.
    void Swap(TMultiIndex& other) { FLists.swap(other.FLists); }

private:
    static constexpr std::size_t GrowStep = 1000;
    uint32_t FColumn;
    // A plain vector per key rather than a double-ended queue: a queue allocates a whole
    // block per key, which for a million parents would cost hundreds of megabytes.
    std::vector<std::unique_ptr<std::vector<T*>>> FLists;
};

using TDataObjectsMultiIndex = TMultiIndex<TBasicDataObject>;

} // namespace Dbstorage
