#include "invoices/model/stockmanagingrecordslistbase.h"

#include "invoices/model/basicdocument.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/stockdatasource.h"
#include "invoices/model/stockitem.h"
#include "invoices/model/stockmanagingrecordbase.h"

#include "datacore/selectquery.h"

#include <utility>

namespace Zoreradarod {

TStockManagingRecordsListBase::TStockManagingRecordsListBase(uint16_t itemTypeId, TBasicDataObject* parent,
                                                             uint16_t linkColumn)
    : TBasicObjectList(itemTypeId, parent, linkColumn, 0)
{
}

bool TStockManagingRecordsListBase::ExchangeValues(TBasicDataObject* a, TBasicDataObject* b)
{
    const bool exchanged = TBasicObjectList::ExchangeValues(a, b);
    auto* first = dynamic_cast<TStockManagingRecordBase*>(a);
    auto* second = dynamic_cast<TStockManagingRecordBase*>(b);
    if (exchanged && first && second) {
        const uint32_t id = first->GetStockItemId();
        const double quantity = first->GetStockQuantity();
        const bool exceeds = first->GetExceedsStock();
        first->SetStockLink(second->GetStockItemId(), second->GetStockQuantity());
        first->SetExceedsStock(second->GetExceedsStock());
        second->SetStockLink(id, quantity);
        second->SetExceedsStock(exceeds);
    }
    return exchanged;
}

unsigned TStockManagingRecordsListBase::GetLinkedRecordCount() const
{
    unsigned count = 0;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TStockManagingRecordBase* line = GetRecord(i); line && !line->IsDeleted() && line->GetStockItemId())
            ++count;
    return count;
}

TStockManagingRecordBase* TStockManagingRecordsListBase::GetRecord(unsigned index) const
{
    return dynamic_cast<TStockManagingRecordBase*>(GetItem(index));
}

void TStockManagingRecordsListBase::LoadStockLinks()
{
    if (TStockDataSource* source = StockDataSource())
        source->RefreshStockData(*this);
}

void TStockManagingRecordsListBase::LoadFiscalData(bool updateVatRate)
{
    if (TStockDataSource* source = StockDataSource())
        source->RefreshFiscalData(*this, updateVatRate);
}

void TStockManagingRecordsListBase::UpdateStock(bool receipt, unsigned maxEvents)
{
    TStockItemsList items(nullptr, 1514, 0);
    for (unsigned n = 0; n < GetActiveCount(); ++n) {
        auto* line = dynamic_cast<TStockManagingRecordBase*>(GetActiveItem(n));
        if (!line || line->GetStockItemId() == 0 || items.FindById(line->GetStockItemId()))
            continue;
        TStockItem* item = items.AddNewTyped();
        if (!item)
            return; // the current factory makes no stock items: nothing can be posted
        item->SetId(line->GetStockItemId());
    }
    items.GetQuery()->SetQueryId(0);
    items.Load(0);

    for (unsigned n = 0; n < GetActiveCount(); ++n) {
        auto* line = dynamic_cast<TStockManagingRecordBase*>(GetActiveItem(n));
        if (!line || line->GetStockItemId() == 0)
            continue;
        TStockItem* item = items.FindTypedById(line->GetStockItemId());
        if (!item || !item->GetEvents() || !item->GetQuantity())
            continue;
        TStockItemEvent* event = item->GetEvents()->AddNewTyped();
        if (!event)
            continue;
        event->SetInserted(true);
        const TProductQuantity* lineQuantity = line->GetQuantityObject();
        const bool decimalMode = lineQuantity ? lineQuantity->DecimalMode.GetValue() : true;
        // The line's own quantity (column 233), not the working one an order item answers.
        const double quantity = line->TStockManagingRecordBase::GetQuantity();
        const double change = receipt ? quantity : -quantity;
        const double updated = item->GetQuantity()->Quantity.GetValue() + change;
        event->GetQuantityChange()->Quantity.SetValue(change);
        event->GetQuantityChange()->DecimalMode.SetValue(decimalMode);
        const auto* document = dynamic_cast<const TBasicDocument*>(line->GetDocument());
        const TBasicDocumentData* data = document ? document->GetDocumentData() : nullptr;
        event->Description.SetValue(data ? data->SerialNo.AsString() : QString());
        event->GetUpdatedQuantity()->Quantity.SetValue(updated);
        event->GetUpdatedQuantity()->DecimalMode.SetValue(decimalMode);
        event->DocumentId.SetValue(document ? document->GetId() : 0u);
        event->DocumentType.SetValue(data ? data->DocumentType.GetValue() : 0u);
        item->GetQuantity()->Quantity.SetValue(updated);
        if (maxEvents > 0)
            item->GetEvents()->TrimEvents(maxEvents);
    }

    TSmartColsRange every;
    every.Include(0);
    items.SetSendColumns(every);
    items.Update(false, nullptr);
    items.Release();
}

bool TStockManagingRecordsListBase::FitQuantitiesToStock()
{
    bool result = true;
    for (unsigned i = 0; i < GetCount(); ++i) {
        TStockManagingRecordBase* line = GetRecord(i);
        if (!line || line->IsDeleted() || line->GetStockItemId() == 0)
            continue;
        const uint32_t stockItem = line->GetStockItemId();
        bool handled = false;
        for (unsigned k = 0; k < i && !handled; ++k) {
            const TStockManagingRecordBase* earlier = GetRecord(k);
            handled = earlier && !earlier->IsDeleted() && earlier->GetStockItemId() == stockItem;
        }
        if (handled)
            continue;
        double available = line->GetStockQuantity();
        for (unsigned j = i; j < GetCount(); ++j) {
            TStockManagingRecordBase* other = GetRecord(j);
            if (!other || other->IsDeleted() || other->GetStockItemId() != stockItem)
                continue;
            if (!(other->GetQuantity() > available)) {
                available -= other->GetQuantity();
                other->SetExceedsStock(false);
            } else {
                other->SetExceedsStock(true);
                other->SetQuantity(available);
                available = 0;
                result = false;
            }
        }
    }
    return result;
}

bool TStockManagingRecordsListBase::AreAllProductsFiscal() const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TStockManagingRecordBase* line = GetRecord(i);
        if (!line || line->IsDeleted())
            continue;
        const TProduct* product = line->GetProduct();
        if (!product || !product->Fiscal.GetValue() || product->FiscalName.IsBlank())
            return false;
    }
    return true;
}

bool TStockManagingRecordsListBase::HasNegativeQuantity() const
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TStockManagingRecordBase* line = GetRecord(i);
            line && !line->IsDeleted() && line->TStockManagingRecordBase::GetQuantity() < 0)
            return true;
    return false;
}

TStockManagingRecordBase* TStockManagingRecordsListBase::AppendCopyOf(const TStockManagingRecordBase& line)
{
    auto* copy = dynamic_cast<TStockManagingRecordBase*>(AddNew());
    if (!copy)
        return nullptr;
    copy->SetInserted(true);
    if (copy->GetProduct() && line.GetProduct())
        copy->GetProduct()->AssignAsNew(*line.GetProduct(), false);
    if (copy->GetQuantityObject() && line.GetQuantityObject())
        copy->GetQuantityObject()->AssignAsNew(*line.GetQuantityObject(), false);
    return copy;
}

} // namespace Zoreradarod
