#pragma once
// The lines of a goods received note, kept by its TGoodsReceivedNoteData.
#include "invoices/model/goodsreceivednotesimplerecord.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

namespace Zoreradarod {

class TGoodsReceivedNote;

class TGoodsReceivedNoteSimpleRecordsList : public TStockManagingRecordsListBase {
public:
    explicit TGoodsReceivedNoteSimpleRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1734);

    // The owner's owner; null when that is no received note.
    virtual TGoodsReceivedNote* GetNote() const;
    virtual TGoodsReceivedNoteSimpleRecord* GetActiveRecord(unsigned n) const;
    TGoodsReceivedNoteSimpleRecord* GetRecord(unsigned index) const override;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
};

} // namespace Zoreradarod
