#include "invoices/model/inventorydocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvclock_p.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

namespace Zoreradarod {

TInventoryDocument::TInventoryDocument(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TStockManagingDocument(parent, linkColumn, shallow, referential)
{
    FInventoryData = new TInventoryDocumentData(this, 1592, false, false);
}

void TInventoryDocument::GetProductNames(QStringList&, bool) const
{
}

void TInventoryDocument::StartCorrectionOf(const TInventoryDocument& source, uint32_t correctionType)
{
    TBasicDocumentData* data = GetDocumentData();
    const TBasicDocumentData* sourceData = source.GetDocumentData();
    if (!data || !sourceData)
        return;
    data->DocumentType.SetValue(correctionType);
    data->DateOfIssue.SetValue(FvToday());
    FInventoryData->Accepted.SetValue(false);
    FInventoryData->CorrectedNoteNo.SetValue(sourceData->SerialNo.GetValue());
    data->Language.SetValue(sourceData->Language.GetValue());
    data->BaseCurrency.SetValue(sourceData->BaseCurrency.GetValue());
    FInventoryData->OrderId.SetValue(source.GetInventoryData()->OrderId.GetValue());
    if (GetIssuer() && source.GetIssuer())
        GetIssuer()->AssignAsNew(*source.GetIssuer(), false);
    if (GetRecipient() && source.GetRecipient())
        GetRecipient()->AssignAsNew(*source.GetRecipient(), false);
}

void TInventoryDocument::NegateQuantities(TStockManagingRecordsListBase& lines)
{
    for (unsigned n = 0; n < lines.GetActiveCount(); ++n) {
        auto* line = dynamic_cast<TStockManagingRecordBase*>(lines.GetActiveItem(n));
        if (!line || !line->GetQuantityObject())
            continue;
        const double negated = -line->GetQuantity();
        line->GetQuantityObject()->Quantity.SetValue(negated >= 0 ? 0.0 : negated);
    }
}

} // namespace Zoreradarod
