#pragma once
// A line of a goods dispatched note: a priced line computed as a VAT-invoice line under the
// note's discount rule and calculation method.
#include "invoices/model/reginvoicerecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TGoodsDispatchedNote;

class TGoodsDispatchedNoteRecord : public TRegInvoiceRecordBase {
public:
    explicit TGoodsDispatchedNoteRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                        bool shallow = false, bool referential = false);

    // By the note's discount type: the product's own, the recipient's, none or the note's.
    double GetDiscount() const override;
    // The note's method; 3 (line by line) outside a note.
    unsigned GetCalculationMethod() const override;
    // The note three owner levels up; null outside one.
    virtual TGoodsDispatchedNote* GetNote() const;

    TUnsignedIntegerProperty NoteDataId{this, 0, 1612}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 1613, {}, "GDNRECORD_PRODUCT"};
    TUnsignedIntegerProperty QuantityId{this, 0, 1614, {}, "GDNRECORD_QUANTITY"};
};

} // namespace Zoreradarod
