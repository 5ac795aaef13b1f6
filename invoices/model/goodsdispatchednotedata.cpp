/*
 * Gives non-shallow note data its line list, with itself as the list's owner so that lines can
 * find their way up to the note.
 */
#include "invoices/model/goodsdispatchednotedata.h"

#include "invoices/model/goodsdispatchednoterecordslist.h"

namespace Zoreradarod {

TGoodsDispatchedNoteData::TGoodsDispatchedNoteData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                                   bool referential)
    : TBasicDataObject(80, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TGoodsDispatchedNoteRecordsList(this, 1612);
}

} // namespace Zoreradarod
