#pragma once
// A material an order uses: its product with the planned quantity and the quantity used.
#include "invoices/model/stockmanagingrecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TMaterial : public TStockManagingRecordBase {
public:
    explicit TMaterial(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                       bool referential = false);

    // Planned less used; negative when more was used than planned.
    virtual double GetRemainingQuantity() const;

    // Null for a shallow material.
    TProductQuantity* GetUsedQuantity() const { return FUsedQuantity; }

    TUnsignedIntegerProperty Value2132{this, 0, 2132};
    TUnsignedIntegerProperty Value2133{this, 1, 2133};
    TUnsignedIntegerProperty Value2134{this, 1, 2134};
    TUnsignedIntegerProperty OrderDataId{this, 0, 2135}; // the materials list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 2136};
    TUnsignedIntegerProperty QuantityId{this, 0, 2137};
    TUnsignedIntegerProperty UsedQuantityId{this, 0, 2138};

private:
    TProductQuantity* FUsedQuantity = nullptr;
};

} // namespace Zoreradarod
