#pragma once
// The lines of an accounting note, kept by its TAccountingNoteData, with their totals. The
// recalculated totals convert the summed debit and credit once, so they can differ by a grosz
// from the sum of the lines' conversions.
#include "invoices/model/accountingnoterecord.h"

#include "datacore/itemslistbase.h"

#include <QStringList>

namespace Zoreradarod {

class TAccountingNoteRecordsList : public TItemsListBase<TAccountingNoteRecord, 73, 75> {
public:
    explicit TAccountingNoteRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1495,
                                        uint32_t parentTypeColumn = 0);

    // Sums over the lines not marked deleted.
    virtual Currency GetBalanceTotal() const;
    virtual Currency GetCreditTotal() const;
    virtual Currency GetDebitTotal() const;
    virtual Currency GetRecalcBalanceTotal() const;
    virtual Currency GetRecalcCreditTotal() const;
    virtual Currency GetRecalcDebitTotal() const;
    // The owner's owner; null when that is no accounting note.
    virtual TAccountingNote* GetNote() const;
    // True for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The titles of the active lines in order (cleared first); with `unique` a title already
    // listed is skipped.
    virtual void GetTitles(QStringList& titles, bool unique) const;
};

} // namespace Zoreradarod
