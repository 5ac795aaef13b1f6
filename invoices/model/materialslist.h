#pragma once
// The materials of an order, kept by its TOrderData.
#include "invoices/model/material.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

namespace Zoreradarod {

class TMaterialsList : public TStockManagingRecordsListBase {
public:
    explicit TMaterialsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 2135);
};

} // namespace Zoreradarod
