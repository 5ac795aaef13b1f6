#pragma once
// The payments of an accounting note, kept by its TAccountingNoteData.
#include "invoices/model/paymentslistbase.h"

namespace Zoreradarod {

class TAccountingNote;

class TAccountingNotePaymentsList : public TPaymentsListBase {
public:
    using TPaymentsListBase::TPaymentsListBase;

    // The balance total of the note's lines less the paid total; a list outside a note has
    // nothing due.
    Currency GetRemainingAmount() const override;
    // The owner's owner; null when that is no accounting note.
    virtual TAccountingNote* GetNote() const;
};

} // namespace Zoreradarod
