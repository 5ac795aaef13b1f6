#include "invoices/model/interestnoterecord.h"

#include "invoices/model/fvclock_p.h"
#include "invoices/model/interestnote.h"

namespace Zoreradarod {

TInterestNoteRecord::TInterestNoteRecord(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(64, parent, linkColumn, referential),
      DocumentDate(this, FvToday(), 1315, {}, "INTERESTNOTERECORD_DOCUMENT_DATE"),
      PaymentMaturity(this, FvToday(), 1317, {}, "INTERESTNOTERECORD_PAYMENT_MATURITY"),
      PaymentDate(this, FvToday(), 1318, {}, "INTERESTNOTERECORD_PAYMENT_DATE")
{
}

Currency TInterestNoteRecord::GetInterest() const
{
    const TInterestNote* note = GetInterestNote();
    if (!note)
        return Currency();
    return note->InterestAfterDueDate(Amount.GetValue(), InterestRate.GetValue(), PaymentMaturity.GetValue(),
                                      PaymentDate.GetValue());
}

int TInterestNoteRecord::GetDelayDays() const
{
    return WholeDaysLate(PaymentMaturity.GetValue(), PaymentDate.GetValue());
}

bool TInterestNoteRecord::IsComplete() const
{
    return !DocumentSeqNo.IsBlank();
}

bool TInterestNoteRecord::HasInvoice() const
{
    return InvoiceId.GetValue() != 0 && InvoiceType.GetValue() != 0;
}

TInterestNote* TInterestNoteRecord::GetInterestNote() const
{
    const TBasicDataObject* list = GetParent();
    const TBasicDataObject* data = list ? list->GetParent() : nullptr;
    return data ? dynamic_cast<TInterestNote*>(data->GetParent()) : nullptr;
}

} // namespace Zoreradarod
