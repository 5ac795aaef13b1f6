#include "invoices/model/order.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/orderdata.h"
#include "invoices/model/orderitemslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

namespace {

// The part both notes share: parties, currency, source order and the lines.
void FillNoteFromOrder(const TOrder& order, TInventoryDocument& note)
{
    if (note.GetIssuer() && order.GetIssuer())
        note.GetIssuer()->AssignAsNew(*order.GetIssuer(), false);
    if (note.GetRecipient() && order.GetRecipient())
        note.GetRecipient()->AssignAsNew(*order.GetRecipient(), false);
    if (note.GetDocumentData() && order.GetDocumentData())
        note.GetDocumentData()->BaseCurrency.SetValue(order.GetDocumentData()->BaseCurrency.GetValue());

    const TOrderItemsList* items = order.GetItems();
    TStockManagingRecordsListBase* lines = note.GetRecordsList();
    if (items && lines) {
        const bool someSelected = items->GetSelectedActiveCount() > 0;
        for (unsigned i = 0; i < items->GetCount(); ++i) {
            const auto* item = dynamic_cast<const TOrderItem*>(items->GetItem(i));
            if (!item || item->IsDeleted() || (someSelected && !item->IsSelected()) || item->GetStockItemId() == 0)
                continue;
            auto* line = dynamic_cast<TStockManagingRecordBase*>(lines->AddNew());
            if (!line)
                continue;
            line->SetInserted(true);
            if (line->GetProduct() && item->GetProduct())
                line->GetProduct()->AssignAsNew(*item->GetProduct(), false);
            if (TProductQuantity* quantity = line->GetQuantityObject()) {
                const double pending = item->GetQuantity();
                quantity->DecimalMode.SetValue(true);
                quantity->Quantity.SetValue(pending);
                quantity->Decimals.SetValue(GetDecimalPlaces(pending));
            }
        }
    }
    if (TInventoryDocumentData* inventory = note.GetInventoryData())
        inventory->OrderId.SetValue(order.GetId());
}

} // namespace

TOrder::TOrder(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TStockManagingDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 96;
    if (shallow)
        return;
    FOrderData = new TOrderData(this, 2182, false, false);
    if (TUnsignedIntegerProperty* type = PresetDocumentType(23))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
    FRecordsList = GetItems();
}

unsigned TOrder::GetMissingDataFlags() const
{
    unsigned flags = TStockManagingDocument::GetMissingDataFlags();
    if (LacksNameAddressOrNip(GetIssuer()))
        flags |= 2;
    const TBasicDocumentData* data = GetDocumentData();
    const TCustomer* recipient = GetRecipient();
    if (!(data && data->UndefinedRecipient.GetValue())
        && (!recipient || recipient->Name.IsBlank() || recipient->Address.IsBlank()))
        flags |= 4;
    if (const TOrderItemsList* items = GetItems(); items && !items->AreAllRecordsComplete())
        flags |= 0x80;
    return flags;
}

void TOrder::CheckDocumentType(uint32_t* value)
{
    if (*value != 23)
        *value = GetDocumentType();
}

TPaymentTerms* TOrder::GetPaymentTerms() const
{
    return FOrderData ? FOrderData->GetPaymentTerms() : nullptr;
}

TOrderItemsList* TOrder::GetItems() const
{
    return FOrderData ? FOrderData->GetItems() : nullptr;
}

TMaterialsList* TOrder::GetMaterials() const
{
    return FOrderData ? FOrderData->GetMaterials() : nullptr;
}

void TOrder::FillGoodsDispatchedNote(TGoodsDispatchedNote* note) const
{
    if (!note)
        return;
    if (TGoodsDispatchedNoteData* noteData = note->GetNoteData(); noteData && FOrderData) {
        noteData->CalculationMethod.SetValue(FOrderData->CalculationMethod.GetValue());
        noteData->DiscountType.SetValue(FOrderData->DiscountType.GetValue());
        noteData->Discount.SetValue(FOrderData->Discount.GetValue());
    }
    FillNoteFromOrder(*this, *note);
}

void TOrder::FillGoodsReceivedNote(TGoodsReceivedNote* note) const
{
    if (note)
        FillNoteFromOrder(*this, *note);
}

unsigned TOrder::GetCalculationMethod() const
{
    return FOrderData ? FOrderData->CalculationMethod.GetValue() : 3u;
}

} // namespace Zoreradarod
