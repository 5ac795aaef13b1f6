#include "invoices/model/accountingnote.h"

#include "invoices/model/accountingnotedata.h"
#include "invoices/model/accountingnoterecordslist.h"

namespace Zoreradarod {

TAccountingNote::TAccountingNote(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 72;
    FNoteData = new TAccountingNoteData(this, 1472, false, false);
    if (shallow)
        return;
    // Whatever is set, the note stays type 17.
    FixDocumentType(17, {17});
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
