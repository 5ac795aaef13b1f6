#pragma once
// The payments of an invoice, kept by its TBasicInvoiceData.
#include "invoices/model/paymentslistbase.h"

namespace Zoreradarod {

class TBasicInvoice;

class TInvoicePaymentsList : public TPaymentsListBase {
public:
    using TPaymentsListBase::TPaymentsListBase;

    // The invoice's amount due (signed on a correcting invoice) less the paid total; a list
    // outside an invoice has nothing due.
    Currency GetRemainingAmount() const override;
    // The owner of the owning data object; null when that is no invoice.
    virtual TBasicInvoice* GetInvoice() const;
};

} // namespace Zoreradarod
