#include "datacore/propertylist.h"

#include "datacore/dataobjectarena.h"
#include "datacore/objectproperty.h"

#include <algorithm>
#include <cstring>

namespace Datacore {

TPropertyList::~TPropertyList()
{
    if (FOwnsItems) {
        for (uint32_t i = 0; i < FCount; ++i)
            delete FItems[i];
    }
    if (FItems)
        FreeDataObject(FItems, std::size_t(FCapacity) * sizeof(TObjectProperty*));
}

void TPropertyList::Reserve(unsigned count)
{
    if (count <= FCapacity)
        return;
    auto* items = static_cast<TObjectProperty**>(AllocateDataObject(std::size_t(count) * sizeof(TObjectProperty*)));
    if (FCount)
        std::memcpy(items, FItems, std::size_t(FCount) * sizeof(TObjectProperty*));
    if (FItems)
        FreeDataObject(FItems, std::size_t(FCapacity) * sizeof(TObjectProperty*));
    FItems = items;
    FCapacity = count;
}

void TPropertyList::Grow()
{
    Reserve(std::max(8u, FCapacity * 2));
}

} // namespace Datacore
