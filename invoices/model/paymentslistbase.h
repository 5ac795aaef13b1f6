#pragma once
// The payments of one document: what was paid and what remains to be paid.
#include "invoices/model/payment.h"

#include "datacore/itemslistbase.h"

namespace Zoreradarod {

class TPaymentsListBase : public TItemsListBase<TPayment, 59, 65> {
public:
    // Every payments list links its items by 1192 and names its owner's type in 1193.
    explicit TPaymentsListBase(TBasicDataObject* parent = nullptr);

    // The sum of the payments not marked deleted, exactly.
    virtual Currency GetPaidTotal() const;
    // What is due less what was paid; negative when more was paid than is due.
    virtual Currency GetRemainingAmount() const = 0;
};

} // namespace Zoreradarod
