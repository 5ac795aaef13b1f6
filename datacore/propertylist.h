#pragma once
// The list of a data object's properties: pointers to them in the order they attached. Its
// memory comes from where the object's own does (datacore/dataobjectarena.h): beside the
// object in a load's block, where a load of a million objects no longer makes a million heap
// lists and a save reads an object's list from the memory it reads the object from; otherwise
// the heap.
#include <cstdint>

class TObjectProperty;

namespace Datacore {

class TPropertyList {
public:
    TPropertyList() = default;
    TPropertyList(const TPropertyList&) = delete;
    TPropertyList& operator=(const TPropertyList&) = delete;
    // Deletes the properties when it owns them.
    ~TPropertyList();

    unsigned Count() const { return FCount; }
    TObjectProperty* operator[](unsigned index) const { return FItems[index]; }
    // Appends and answers the property's index.
    unsigned Add(TObjectProperty* property)
    {
        if (FCount == FCapacity)
            Grow();
        FItems[FCount] = property;
        return FCount++;
    }
    // Room for `count` properties without a further allocation.
    void Reserve(unsigned count);
    void SetOwnsItems(bool owns) { FOwnsItems = owns; }
    bool GetOwnsItems() const { return FOwnsItems; }

private:
    void Grow();

    TObjectProperty** FItems = nullptr;
    uint32_t FCount = 0;
    uint32_t FCapacity = 0;
    bool FOwnsItems = false;
};

} // namespace Datacore
