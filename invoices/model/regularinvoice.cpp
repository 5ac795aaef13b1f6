#include "invoices/model/regularinvoice.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/regularinvoicedata.h"
#include "invoices/model/regularinvoicerecordslist.h"

namespace Zoreradarod {

TRegularInvoice::TRegularInvoice(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegularInvoiceBase(parent, linkColumn, shallow, referential)
{
    FTypeId = 28;
    if (shallow)
        return;
    FRegularData = new TRegularInvoiceData(this, 272, false, false);
    FixDocumentType(1, {1, 2, 6, 8});
    SetRecords(GetRecordsList());
}

unsigned TRegularInvoice::GetJpkInvoiceType() const
{
    const TBasicInvoiceData* data = GetInvoiceData();
    return data && data->Scope.GetValue() == 2 ? 3u : 1u;
}

bool TRegularInvoice::SetSimplified()
{
    if (!TBasicInvoice::SetSimplified())
        return false;
    TBasicInvoiceData* data = GetInvoiceData();
    if (data->CalculationMethod.GetValue() != 2) {
        data->CalculationMethod.SetValue(2);
        if (TRegularInvoiceRecordsList* records = GetRecordsList())
            records->SetPriceBasisOfAll(2);
    }
    return true;
}

TRegularInvoiceRecordsList* TRegularInvoice::GetRecordsList() const
{
    return FRegularData ? FRegularData->GetRecords() : nullptr;
}

} // namespace Zoreradarod
