#include "invoices/model/goodsreceivednotesimplerecordslist.h"

#include "invoices/model/goodsreceivednote.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TGoodsReceivedNoteSimpleRecordsList::TGoodsReceivedNoteSimpleRecordsList(TBasicDataObject* parent,
                                                                         uint16_t linkColumn)
    : TStockManagingRecordsListBase(82, parent, linkColumn)
{
    GetQuery()->SetQueryId(87);
}

TGoodsReceivedNote* TGoodsReceivedNoteSimpleRecordsList::GetNote() const
{
    const TBasicDataObject* data = GetParent();
    return dynamic_cast<TGoodsReceivedNote*>(data ? data->GetParent() : nullptr);
}

TGoodsReceivedNoteSimpleRecord* TGoodsReceivedNoteSimpleRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TGoodsReceivedNoteSimpleRecord*>(GetActiveItem(n));
}

TGoodsReceivedNoteSimpleRecord* TGoodsReceivedNoteSimpleRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TGoodsReceivedNoteSimpleRecord*>(GetItem(index));
}

bool TGoodsReceivedNoteSimpleRecordsList::AreAllRecordsComplete() const
{
    for (unsigned n = 0; n < GetActiveCount(); ++n) {
        const TGoodsReceivedNoteSimpleRecord* line = GetActiveRecord(n);
        if (line && !line->IsComplete())
            return false;
    }
    return true;
}

} // namespace Zoreradarod
