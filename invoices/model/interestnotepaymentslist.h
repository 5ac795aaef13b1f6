#pragma once
// The payments of an interest note, kept by its TInterestNoteData.
#include "invoices/model/paymentslistbase.h"

namespace Zoreradarod {

class TInterestNote;

class TInterestNotePaymentsList : public TPaymentsListBase {
public:
    using TPaymentsListBase::TPaymentsListBase;

    // The note's interest total less the paid total; a list outside a note has nothing due.
    Currency GetRemainingAmount() const override;
    // The owner of the owning data object; null when that is no interest note.
    virtual TInterestNote* GetInterestNote() const;
};

} // namespace Zoreradarod
