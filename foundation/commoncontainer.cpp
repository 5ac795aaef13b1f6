/*
 * Keeps item pointers in order in a vector whose slots past the last item are spare and hold null.
 * FTop is the last used index and FSize the slot count, which must stay equal to the vector's
 * size. Every deletion of a single item ends in Remove, and Insert gets its extra slot from Add.
 */
#include "foundation/commoncontainer.h"

#include <cstddef>
#include <utility>

TCommonContainer::TCommonContainer()
    : FRecords(kGrowth, nullptr), FSize(kGrowth)
{
}

TCommonContainer::~TCommonContainer()
{
    // Not the virtual Clear: a derived list is already gone when the base is destroyed.
    TCommonContainer::Clear();
}

TContainerItem* TCommonContainer::getPointer(int index) const
{
    return index >= 0 && index <= FTop ? FRecords[std::size_t(index)] : nullptr;
}

int TCommonContainer::getIndex(const TContainerItem* item) const
{
    for (int i = 0; i <= FTop; ++i) {
        if (FRecords[std::size_t(i)] == item)
            return i;
    }
    return -1;
}

TContainerItem* TCommonContainer::getFirst() const { return getPointer(0); }

TContainerItem* TCommonContainer::getLast() const { return getPointer(FTop); }

int TCommonContainer::getCount() const { return FTop + 1; }

int TCommonContainer::getZeroCount() const { return FTop; }

bool TCommonContainer::Remove(TContainerItem* item, bool free)
{
    // The search comes first, so a pointer the list does not hold is never deleted.
    const int index = getIndex(item);
    if (index < 0)
        return false;
    if (free)
        delete item;
    FRecords.erase(FRecords.begin() + index);
    FRecords.push_back(nullptr); // the capacity stays
    --FTop;
    return true;
}

void TCommonContainer::Add(TContainerItem* item)
{
    // With 100 items in 100 slots the list grows to 200; after ClearPointers both sides are 0, so
    // the next Add makes 100 slots afresh.
    if (FSize == getCount()) {
        FSize += kGrowth;
        FRecords.resize(std::size_t(FSize), nullptr);
    }
    FRecords[std::size_t(++FTop)] = item;
}

void TCommonContainer::Insert(TContainerItem* item, int index)
{
    if (index < 0 || index > FTop) {
        Add(item);
        return;
    }
    Add(nullptr); // makes room, growing when full
    // Runs from the end down, so each pointer is copied before its slot is overwritten: X inserted
    // at 1 into A B C passes through A B C C and A B B C to A X B C.
    for (int i = FTop; i > index; --i)
        FRecords[std::size_t(i)] = FRecords[std::size_t(i - 1)];
    FRecords[std::size_t(index)] = item;
}

bool TCommonContainer::Delete(TContainerItem* item) { return Remove(item, FOwns); }

bool TCommonContainer::Delete(int index)
{
    if (index >= getCount())
        return false;
    // Through the object, as the list always did: a negative index gives null, which is
    // only found when the list holds null.
    return Delete(getPointer(index));
}

bool TCommonContainer::RemovePointer(TContainerItem* item) { return Remove(item, false); }

void TCommonContainer::Swap(int index1, int index2)
{
    if (index1 < 0 || index2 < 0 || index1 > FTop || index2 > FTop)
        return;
    std::swap(FRecords[std::size_t(index1)], FRecords[std::size_t(index2)]);
}

// An absent item has index -1, which the other overload ignores.
void TCommonContainer::Swap(TContainerItem* item1, TContainerItem* item2) { Swap(getIndex(item1), getIndex(item2)); }

void TCommonContainer::Clear()
{
    if (FOwns) {
        for (int i = 0; i <= FTop; ++i)
            delete FRecords[std::size_t(i)];
    }
    ClearPointers();
}

void TCommonContainer::ClearPointers()
{
    FRecords.clear();
    FTop = -1;
    FSize = 0;
}
