#pragma once
// One late payment of an invoice on an interest note: the amount, the day it was due and the
// day it was paid; the interest for the days in between is computed afresh on each call.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TInterestNote;

class TInterestNoteRecord : public TBasicDataObject {
public:
    explicit TInterestNoteRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                 bool referential = false);

    // Interest on the amount from the day after the due date to the payment date, by the
    // note's interest mode; 0 when the record is not on a note.
    virtual Currency GetInterest() const;
    // Whole days from the due date to the payment date; 0 when paid in time.
    virtual int GetDelayDays() const;
    // The invoice number is filled in.
    virtual bool IsComplete() const;
    // The record names an invoice (its id and type).
    virtual bool HasInvoice() const;
    // Three owner levels up (record, list, data, note); null when that is no interest note.
    virtual TInterestNote* GetInterestNote() const;

    TUnsignedIntegerProperty InvoiceId{this, 0, 1312};
    TUnsignedIntegerProperty InvoiceType{this, 0, 1313};
    TVarcharProperty DocumentSeqNo{this, QString(), 1314, {}, "INTERESTNOTERECORD_DOCUMENT_SEQ_NO"};
    TDateProperty DocumentDate;
    TCurrencyProperty Amount{this, Currency(), 1316, {}, "INTERESTNOTERECORD_AMOUNT"};
    TDateProperty PaymentMaturity;
    TDateProperty PaymentDate;
    TDoubleProperty InterestRate{this, 0.0, 1319, {}, "INTERESTNOTERECORD_INTEREST_RATE"};
    // The list's link column.
    TUnsignedIntegerProperty InterestNoteId{this, 0, 1320, {}, "INTERESTNOTERECORD_INTEREST_NOTE"};
};

} // namespace Zoreradarod
