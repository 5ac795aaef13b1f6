#pragma once
// The lines of a goods dispatched note, kept by its TGoodsDispatchedNoteData.
#include "invoices/model/regularinvoicerecordslistbase.h"

namespace Zoreradarod {

class TGoodsDispatchedNote;

class TGoodsDispatchedNoteRecordsList : public TRegularInvoiceRecordsListBase {
public:
    explicit TGoodsDispatchedNoteRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1612);

    // The note's method (column 1634); 3 outside a note.
    unsigned GetCalculationMethod() const override;
    // The owner's owner; null when that is no dispatched note.
    virtual TGoodsDispatchedNote* GetNote() const;
};

} // namespace Zoreradarod
