#include "invoices/model/paymentslistbase.h"

namespace Zoreradarod {

TPaymentsListBase::TPaymentsListBase(TBasicDataObject* parent) : TItemsListBase(parent, 1192, 1193)
{
}

Currency TPaymentsListBase::GetPaidTotal() const
{
    Currency total;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TPayment* payment = GetTypedItem(i); payment && !payment->IsDeleted())
            total += payment->Amount.GetValue();
    return total;
}

} // namespace Zoreradarod
