#pragma once
// A line of an accounting note: a title with an amount charged or credited.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TAccountingNote;

class TAccountingNoteRecord : public TBasicDataObject {
public:
    explicit TAccountingNoteRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                   bool referential = false);

    // Debit less credit.
    virtual Currency GetBalance() const;
    virtual Currency GetRecalcBalance() const;
    // The credit, respectively the debit, in the recalculation currency; unchanged when the
    // note is not recalculated or the line is on none.
    virtual Currency GetRecalcCredit() const;
    virtual Currency GetRecalcDebit() const;
    // Three owner levels up; null outside an accounting note.
    virtual TAccountingNote* GetNote() const;
    // The title is filled in.
    virtual bool IsComplete() const;

    TVarcharProperty Title{this, QString(), 1492, {}, "ACCOUNTINGNOTERECORD_TITLE"};
    TCurrencyProperty Debit{this, Currency(), 1493, {}, "ACCOUNTINGNOTERECORD_DEBIT"};
    TCurrencyProperty Credit{this, Currency(), 1494, {}, "ACCOUNTINGNOTERECORD_CREDIT"};
    TUnsignedIntegerProperty NoteDataId{this, 0, 1495}; // the list's link column
};

// An amount of the note in its recalculation currency: by the rate, or by the inverse rate
// when the note is in the home currency, to the grosz; unchanged without a recalculation.
Currency RecalcAccountingNoteAmount(const TAccountingNote* note, Currency amount);

} // namespace Zoreradarod
