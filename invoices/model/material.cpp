#include "invoices/model/material.h"

#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TMaterial::TMaterial(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TStockManagingRecordBase(94, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FUsedQuantity = new TProductQuantity(this, 2138);
    FUsedQuantity->Quantity.SetValue(0.0);
    FProduct = new TProduct(this, 2136, false, false);
    FQuantity = new TProductQuantity(this, 2137);
}

double TMaterial::GetRemainingQuantity() const
{
    const double used = FUsedQuantity ? FUsedQuantity->Quantity.GetValue() : 0.0;
    return GetQuantity() - used;
}

} // namespace Zoreradarod
