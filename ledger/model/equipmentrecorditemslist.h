#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/equipmentrecorditem.h"

namespace Qmdataspace {

// The items of the equipment record, tied by the items' column 450; loaded by query 28.
class TEquipmentRecordItemsList : public TItemsListBase<TEquipmentRecordItem, 24, 28> {
public:
    explicit TEquipmentRecordItemsList(TBasicDataObject* parent, uint16_t linkColumn = 450,
                                       uint32_t parentTypeColumn = 0)
        : TItemsListBase(parent, linkColumn, parentTypeColumn)
    {
    }
};

} // namespace Qmdataspace
