#include "invoices/model/crtinvoice.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoicedata.h"
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/crtinvoicerecordslist.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/product.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

TCrtInvoice::TCrtInvoice(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TCrtDocument(parent, linkColumn, false, referential)
{
    FTypeId = 58;
    if (!shallow)
        FCrtInvoiceData = new TCrtInvoiceData(this, 1162, false, false);
    if (TUnsignedIntegerProperty* type = PresetDocumentType(5))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
    FRecordsList = GetRecords();
}

void TCrtInvoice::CheckDocumentType(uint32_t* value)
{
    if (*value != 5)
        *value = GetDocumentType();
}

unsigned TCrtInvoice::GetMissingDataFlags() const
{
    unsigned flags = TCrtDocument::GetMissingDataFlags();
    if (const TCrtInvoiceRecordsList* records = GetRecords(); records && !records->AreAllRecordsComplete())
        flags |= 0x80;
    return flags;
}

Currency TCrtInvoice::GetNetTotal() const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetNetTotal() : Currency();
}

Currency TCrtInvoice::GetTaxTotal() const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetTaxTotal() : Currency();
}

Currency TCrtInvoice::GetGrossTotal() const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetGrossTotal() : Currency();
}

Currency TCrtInvoice::GetRecalcNetTotal() const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetRecalcNetTotal() : Currency();
}

Currency TCrtInvoice::GetRecalcTaxTotal() const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetRecalcTaxTotal() : Currency();
}

Currency TCrtInvoice::GetRecalcGrossTotal() const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetRecalcGrossTotal() : Currency();
}

TCustomer* TCrtInvoice::GetPayer() const
{
    return GetGrossTotal() > Currency() ? GetRecipient() : GetIssuer();
}

TCustomer* TCrtInvoice::GetPayee() const
{
    return GetGrossTotal() > Currency() ? GetIssuer() : GetRecipient();
}

Currency TCrtInvoice::GetRecalcAmountDue() const
{
    return GetRecalcGrossTotal();
}

Currency TCrtInvoice::GetAmountDue() const
{
    return GetGrossTotal();
}

unsigned TCrtInvoice::GetTaxRateCount() const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetTaxRateCount() : 0u;
}

double TCrtInvoice::GetTaxRate(unsigned index) const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetTaxRate(index) : 0.0;
}

TDateTime TCrtInvoice::GetDueDate() const
{
    const TBasicDocumentData* data = GetDocumentData();
    return data ? data->DateOfIssue.GetValue() : TDateTime(EmptyDate);
}

unsigned TCrtInvoice::GetJpkInvoiceType() const
{
    return 2;
}

void TCrtInvoice::GetProductNames(QStringList& names, bool unique) const
{
    if (const TCrtInvoiceRecordsList* records = GetRecords())
        records->GetProductNames(names, unique);
}

Currency TCrtInvoice::GetNetAtRate(double rate) const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetNetAtRate(rate) : Currency();
}

Currency TCrtInvoice::GetTaxAtRate(double rate) const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetTaxAtRate(rate) : Currency();
}

Currency TCrtInvoice::GetGrossAtRate(double rate) const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetGrossAtRate(rate) : Currency();
}

Currency TCrtInvoice::GetRecalcNetAtRate(double rate) const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetRecalcNetAtRate(rate) : Currency();
}

Currency TCrtInvoice::GetRecalcTaxAtRate(double rate) const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetRecalcTaxAtRate(rate) : Currency();
}

Currency TCrtInvoice::GetRecalcGrossAtRate(double rate) const
{
    const TCrtInvoiceRecordsList* records = GetRecords();
    return records ? records->GetRecalcGrossAtRate(rate) : Currency();
}

bool TCrtInvoice::SetSimplified()
{
    if (!TCrtDocument::SetSimplified())
        return false;
    TBasicInvoiceData* data = GetInvoiceData();
    if (data->CalculationMethod.GetValue() != 2) {
        data->CalculationMethod.SetValue(2);
        if (TCrtInvoiceRecordsList* records = GetRecords())
            records->SetPriceBasisOfAll(2);
    }
    return true;
}

bool TCrtInvoice::SetVatExempt()
{
    TBasicInvoiceData* data = GetInvoiceData();
    if (!TCrtDocument::SetVatExempt() || !data)
        return false;
    if (TCrtDocumentData* crtData = GetCrtData())
        crtData->DateOfSale.SetValue(crtData->DateOfIssue.GetValue());
    data->ReverseCharge.SetValue(false);
    TCrtInvoiceRecordsList* records = GetRecords();
    if (records) {
        for (unsigned i = 0; i < records->GetCount(); ++i) {
            TCrtInvoiceRecord* line = records->GetRecord(i);
            if (!line || line->IsDeleted())
                continue;
            for (TCrtSubrecord* state : {line->GetBefore(), line->GetAfter()})
                if (state && state->GetProduct())
                    state->GetProduct()->SetVatRate(VatRateExempt);
        }
    }
    if (data->CalculationMethod.GetValue() != 2) {
        data->CalculationMethod.SetValue(2);
        if (records)
            records->SetPriceBasisOfAll(2);
    }
    return true;
}

bool TCrtInvoice::ClearVatExempt()
{
    TCrtDocument::ClearVatExempt();
    if (TCrtDocumentData* crtData = GetCrtData())
        crtData->DateOfSale.SetValue(crtData->DateOfIssue.GetValue());
    return true;
}

TCustomer* TCrtInvoice::GetCorrectedSeller() const
{
    return GetIssuer();
}

TCustomer* TCrtInvoice::GetCorrectedPurchaser() const
{
    return GetRecipient();
}

TCrtInvoiceRecordsList* TCrtInvoice::GetRecords() const
{
    return FCrtInvoiceData ? FCrtInvoiceData->GetRecords() : nullptr;
}

} // namespace Zoreradarod
