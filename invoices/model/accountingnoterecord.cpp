#include "invoices/model/accountingnoterecord.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/documentamounts.h"

namespace Zoreradarod {

TAccountingNoteRecord::TAccountingNoteRecord(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(73, parent, linkColumn, referential)
{
}

Currency TAccountingNoteRecord::GetBalance() const
{
    return Debit.GetValue() - Credit.GetValue();
}

Currency TAccountingNoteRecord::GetRecalcBalance() const
{
    return GetRecalcDebit() - GetRecalcCredit();
}

Currency TAccountingNoteRecord::GetRecalcCredit() const
{
    return RecalcAccountingNoteAmount(GetNote(), Credit.GetValue());
}

Currency TAccountingNoteRecord::GetRecalcDebit() const
{
    return RecalcAccountingNoteAmount(GetNote(), Debit.GetValue());
}

TAccountingNote* TAccountingNoteRecord::GetNote() const
{
    const TBasicDataObject* list = GetParent();
    const TBasicDataObject* data = list ? list->GetParent() : nullptr;
    return data ? dynamic_cast<TAccountingNote*>(data->GetParent()) : nullptr;
}

bool TAccountingNoteRecord::IsComplete() const
{
    return !Title.IsBlank();
}

Currency RecalcAccountingNoteAmount(const TAccountingNote* note, Currency amount)
{
    if (!note || !note->HasHomeCurrencyRecalculation())
        return amount;
    return ExchangeDocumentAmount(note, amount, 2);
}

} // namespace Zoreradarod
