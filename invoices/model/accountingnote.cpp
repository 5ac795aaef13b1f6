#include "invoices/model/accountingnote.h"

#include "invoices/model/accountingnotedata.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/accountingnoterecordslist.h"

namespace Zoreradarod {

TAccountingNote::TAccountingNote(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 72;
    FNoteData = new TAccountingNoteData(this, 1472, false, false);
    if (shallow)
        return;
    if (TUnsignedIntegerProperty* type = PresetDocumentType(17))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
}

void TAccountingNote::CheckDocumentType(uint32_t* value)
{
    *value = 17;
}

unsigned TAccountingNote::GetMissingDataFlags() const
{
    const TAccountingNoteRecordsList* lines = GetRecords();
    return TBasicDocument::GetMissingDataFlags()
        | PartyAndRecordMissingDataFlags(*this, !lines || lines->AreAllRecordsComplete());
}

TAccountingNoteRecordsList* TAccountingNote::GetRecords() const
{
    return FNoteData->GetRecords();
}

TPaymentTerms* TAccountingNote::GetPaymentTerms() const
{
    return FNoteData->GetPaymentTerms();
}

TAccountingNotePaymentsList* TAccountingNote::GetPayments() const
{
    return FNoteData->GetPayments();
}

} // namespace Zoreradarod
