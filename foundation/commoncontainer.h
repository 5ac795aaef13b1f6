#pragma once
// The growable owning list of objects the settings, language and device code derive their
// typed lists from. Not to be confused with the data-object framework's CommonContainer
// template, whose slots may be empty: here items always sit in slots 0 .. Count - 1.
#include "foundation/containeritem.h"

#include <vector>

class TCommonContainer {
public:
    TCommonContainer();
    virtual ~TCommonContainer();
    TCommonContainer(const TCommonContainer&) = delete;
    TCommonContainer& operator=(const TCommonContainer&) = delete;

    bool Owns() const { return FOwns; }
    void SetOwns(bool owns) { FOwns = owns; }
    int Count() const { return getCount(); }
    int ZeroCount() const { return getZeroCount(); }
    TContainerItem* First() const { return getFirst(); }
    TContainerItem* Last() const { return getLast(); }
    // The number of slots the list has room for before it grows.
    int Capacity() const { return FSize; }

    // The item at the index; null outside 0 .. Count - 1.
    virtual TContainerItem* getPointer(int index) const;
    // The index of the first item equal to the pointer; -1 when absent.
    virtual int getIndex(const TContainerItem* item) const;
    virtual TContainerItem* getFirst() const;
    virtual TContainerItem* getLast() const;
    virtual int getCount() const;
    // Count - 1: the index of the last item, -1 for an empty list.
    virtual int getZeroCount() const;
    // Removes the first occurrence, freeing it first when asked; false when absent.
    virtual bool Remove(TContainerItem* item, bool free);
    // Appends at the end; a full list grows by 100 slots.
    virtual void Add(TContainerItem* item);
    // Inserts at the index, shifting the items from there on; an index outside the list
    // appends. Nothing in the system relies on it.
    virtual void Insert(TContainerItem* item, int index);
    // Remove with the free flag equal to Owns.
    virtual bool Delete(TContainerItem* item);
    // Delete of the item at the index (its first occurrence); false when the index is not
    // below Count.
    virtual bool Delete(int index);
    // Remove without freeing.
    virtual bool RemovePointer(TContainerItem* item);
    // Exchanges two items; nothing happens when either index is outside the list.
    virtual void Swap(int index1, int index2);
    virtual void Swap(TContainerItem* item1, TContainerItem* item2);
    // Frees every item when the list owns them, then empties it down to no capacity.
    virtual void Clear();
    // Empties the list without freeing the items.
    virtual void ClearPointers();

private:
    static constexpr int kGrowth = 100;

    std::vector<TContainerItem*> FRecords;
    int FTop = -1;
    int FSize = 0;
    bool FOwns = true;
};
