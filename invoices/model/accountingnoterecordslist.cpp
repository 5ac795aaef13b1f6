#include "invoices/model/accountingnoterecordslist.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/activerecords_p.h"

namespace Zoreradarod {

TAccountingNoteRecordsList::TAccountingNoteRecordsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                       uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

Currency TAccountingNoteRecordsList::GetBalanceTotal() const
{
    return SumActiveRecords(*this, [](const TAccountingNoteRecord& line) { return line.GetBalance(); });
}

Currency TAccountingNoteRecordsList::GetCreditTotal() const
{
    return SumActiveRecords(*this,
                                       [](const TAccountingNoteRecord& line) { return line.Credit.GetValue(); });
}

Currency TAccountingNoteRecordsList::GetDebitTotal() const
{
    return SumActiveRecords(*this, [](const TAccountingNoteRecord& line) { return line.Debit.GetValue(); });
}

Currency TAccountingNoteRecordsList::GetRecalcBalanceTotal() const
{
    return GetRecalcDebitTotal() - GetRecalcCreditTotal();
}

Currency TAccountingNoteRecordsList::GetRecalcCreditTotal() const
{
    return RecalcAccountingNoteAmount(GetNote(), GetCreditTotal());
}

Currency TAccountingNoteRecordsList::GetRecalcDebitTotal() const
{
    return RecalcAccountingNoteAmount(GetNote(), GetDebitTotal());
}

TAccountingNote* TAccountingNoteRecordsList::GetNote() const
{
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TAccountingNote*>(data->GetParent()) : nullptr;
}

bool TAccountingNoteRecordsList::AreAllRecordsComplete() const
{
    return !AnyActiveRecord(*this, [](const TAccountingNoteRecord& line) { return !line.IsComplete(); });
}

void TAccountingNoteRecordsList::GetTitles(QStringList& titles, bool unique) const
{
    titles.clear();
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TAccountingNoteRecord* line = GetTypedItem(i); line && !line->IsDeleted())
            AppendLineName(titles, line->Title.AsString(), unique);
}

} // namespace Zoreradarod
