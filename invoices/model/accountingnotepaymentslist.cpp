#include "invoices/model/accountingnotepaymentslist.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/accountingnoterecordslist.h"

namespace Zoreradarod {

Currency TAccountingNotePaymentsList::GetRemainingAmount() const
{
    const TAccountingNote* note = GetNote();
    const TAccountingNoteRecordsList* lines = note ? note->GetRecords() : nullptr;
    const Currency due = lines ? lines->GetBalanceTotal() : Currency();
    return due - GetPaidTotal();
}

TAccountingNote* TAccountingNotePaymentsList::GetNote() const
{
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TAccountingNote*>(data->GetParent()) : nullptr;
}

} // namespace Zoreradarod
