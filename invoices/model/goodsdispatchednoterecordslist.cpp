/*
 * Sets up a list of type 79 lines, the id the note's record class passes to its base, and takes
 * the calculation method from the owning note.
 */
#include "invoices/model/goodsdispatchednoterecordslist.h"

#include "invoices/model/goodsdispatchednote.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TGoodsDispatchedNoteRecordsList::TGoodsDispatchedNoteRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRegularInvoiceRecordsListBase(79, parent, linkColumn)
{
    GetQuery()->SetQueryId(81);
}

unsigned TGoodsDispatchedNoteRecordsList::GetCalculationMethod() const
{
    const TGoodsDispatchedNote* note = GetNote();
    return note ? note->GetCalculationMethod() : 3u;
}

TGoodsDispatchedNote* TGoodsDispatchedNoteRecordsList::GetNote() const
{
    // Null for a missing owner or another document class, hence the fallback to 3 above.
    return dynamic_cast<TGoodsDispatchedNote*>(GetOwnerDocument());
}

} // namespace Zoreradarod
