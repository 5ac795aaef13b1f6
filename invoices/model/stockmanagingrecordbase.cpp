#include "invoices/model/stockmanagingrecordbase.h"

#include "invoices/model/productquantity.h"
#include "invoices/model/stockdatasource.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

TStockManagingRecordBase::TStockManagingRecordBase(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn,
                                                   bool referential)
    : TBasicDataObject(typeId, parent, linkColumn, referential)
{
}

double TStockManagingRecordBase::GetQuantity() const
{
    return FQuantity ? FQuantity->Quantity.GetValue() : 0.0;
}

void TStockManagingRecordBase::LoadStockLink()
{
    if (TStockDataSource* source = StockDataSource())
        source->RefreshStockData(*this);
}

void TStockManagingRecordBase::LoadFiscalData(bool updateVatRate)
{
    if (TStockDataSource* source = StockDataSource())
        source->RefreshFiscalData(*this, updateVatRate);
}

void TStockManagingRecordBase::SetQuantity(double quantity)
{
    if (!FQuantity)
        return;
    FQuantity->Quantity.SetValue(quantity);
    FQuantity->Decimals.SetValue(GetDecimalPlaces(quantity));
}

TBasicDataObject* TStockManagingRecordBase::GetDocument() const
{
    const TBasicDataObject* list = GetParent();
    const TBasicDataObject* data = list ? list->GetParent() : nullptr;
    return data ? data->GetParent() : nullptr;
}

void TStockManagingRecordBase::SetStockLink(uint32_t stockItemId, double stockQuantity)
{
    FStockItemId = stockItemId;
    FStockQuantity = stockQuantity;
}

} // namespace Zoreradarod
