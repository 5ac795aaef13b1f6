#pragma once
// A line of a goods received note: a product with a quantity, without prices.
#include "invoices/model/stockmanagingrecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TGoodsReceivedNote;

class TGoodsReceivedNoteSimpleRecord : public TStockManagingRecordBase {
public:
    explicit TGoodsReceivedNoteSimpleRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                            bool shallow = false, bool referential = false);

    // The note three owner levels up; null outside one.
    virtual TGoodsReceivedNote* GetNote() const;
    // Name and unit are filled in.
    virtual bool IsComplete() const;

    TUnsignedIntegerProperty ProductId{this, 0, 1732, {}, "GRNSIMPLERECORD_PRODUCT"};
    TUnsignedIntegerProperty QuantityId{this, 0, 1733, {}, "GRNSIMPLERECORD_QUANTITY"};
    TUnsignedIntegerProperty NoteDataId{this, 0, 1734}; // the list's link column
};

} // namespace Zoreradarod
