/*
 * Creates the line list that the received note reads through this object; shallow data leaves it
 * null, which the note's methods test for.
 */
#include "invoices/model/goodsreceivednotedata.h"

#include "invoices/model/goodsreceivednotesimplerecordslist.h"

namespace Zoreradarod {

TGoodsReceivedNoteData::TGoodsReceivedNoteData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                               bool referential)
    : TBasicDataObject(83, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TGoodsReceivedNoteSimpleRecordsList(this, 1734);
}

} // namespace Zoreradarod
