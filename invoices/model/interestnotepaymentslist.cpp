#include "invoices/model/interestnotepaymentslist.h"

#include "invoices/model/interestnote.h"
#include "invoices/model/interestnoterecordslist.h"

namespace Zoreradarod {

Currency TInterestNotePaymentsList::GetRemainingAmount() const
{
    // A list not (yet) attached to its note must not fail when asked: with no owner there
    // is nothing due, and what was paid shows as overpaid.
    const TInterestNote* note = GetInterestNote();
    const TInterestNoteRecordsList* records = note ? note->GetRecords() : nullptr;
    const Currency due = records ? records->GetInterestTotal() : Currency();
    return due - GetPaidTotal();
}

TInterestNote* TInterestNotePaymentsList::GetInterestNote() const
{
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TInterestNote*>(data->GetParent()) : nullptr;
}

} // namespace Zoreradarod
