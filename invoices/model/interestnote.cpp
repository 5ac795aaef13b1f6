#include "invoices/model/interestnote.h"

#include "invoices/model/interestnotedata.h"
#include "invoices/model/interestnoterecordslist.h"

namespace Zoreradarod {

TInterestNote::TInterestNote(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TVindicationDocument(parent, linkColumn, false, referential)
{
    FTypeId = 66;
    if (shallow)
        return;
    FNoteData = new TInterestNoteData(this, 1362, false, false);
    if (TUnsignedIntegerProperty* type = PresetDocumentType(16))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
}

unsigned TInterestNote::GetMissingDataFlags() const
{
    const TInterestNoteRecordsList* records = GetRecords();
    return TVindicationDocument::GetMissingDataFlags()
        | PartyAndRecordMissingDataFlags(*this, !records || records->AreAllRecordsComplete());
}

bool TInterestNote::HasInvoiceRecords() const
{
    const TInterestNoteRecordsList* records = GetRecords();
    return records && records->HasInvoiceRecords();
}

void TInterestNote::CheckDocumentType(uint32_t* value)
{
    if (*value != 16)
        *value = GetDocumentType();
}

TInterestNoteRecordsList* TInterestNote::GetRecords() const
{
    return FNoteData ? FNoteData->GetRecords() : nullptr;
}

TPaymentTerms* TInterestNote::GetPaymentTerms() const
{
    return FNoteData ? FNoteData->GetPaymentTerms() : nullptr;
}

TInterestNotePaymentsList* TInterestNote::GetPayments() const
{
    return FNoteData ? FNoteData->GetPayments() : nullptr;
}

} // namespace Zoreradarod
