#pragma once
// The late payments on an interest note, kept by its TInterestNoteData, with the interest
// they add up to. Only the records not marked deleted count.
#include "invoices/model/interestnoterecord.h"

#include "datacore/itemslistbase.h"
#include "foundation/currency.h"

namespace Zoreradarod {

class TBasicInvoice;

class TInterestNoteRecordsList : public TItemsListBase<TInterestNoteRecord, 64, 68> {
public:
    explicit TInterestNoteRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1320,
                                      uint32_t parentTypeColumn = 0);

    virtual bool HasInvoiceRecords() const;
    virtual Currency GetInterestTotal() const;
    // True for a list without records.
    virtual bool AreAllRecordsComplete() const;
    // The owner of the owning data object; null when that is no interest note.
    virtual TInterestNote* GetInterestNote() const;
    // Appends, marked inserted, one record for every kept payment of the invoice made after
    // its due date (or date of issue) with an amount above 0; for an invoice that keeps no
    // payments or has none, one record of 0 on the due date. Nothing for an invoice in another
    // currency that is not recalculated into the note's, nor outside a note.
    virtual void AddRecordsForInvoice(const TBasicInvoice& invoice);
};

} // namespace Zoreradarod
