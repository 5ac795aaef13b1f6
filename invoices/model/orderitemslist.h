#pragma once
// The items of an order, kept by its TOrderData: the order's totals and per-rate sums, and
// the realisation steps over all items.
#include "invoices/model/orderitem.h"
#include "invoices/model/regularinvoicerecordslistbase.h"

namespace Zoreradarod {

class TOrder;

class TOrderItemsList : public TRegularInvoiceRecordsListBase {
public:
    explicit TOrderItemsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 2102);

    // The order's method (column 2158); 3 outside an order.
    unsigned GetCalculationMethod() const override;
    // The owner's owner; null when that is no order.
    virtual TOrder* GetOrder() const;
    // The item operation of the same name on every item not marked deleted, in list order;
    // each returns the number of items in the list.
    virtual unsigned RealiseAll(unsigned status);
    virtual unsigned UnrealiseAll(unsigned status);
    virtual unsigned PendRemainingAll(bool pend);
    virtual unsigned PendRealisedAll(bool pend);

private:
    template <class Step>
    unsigned ForEachActiveItem(Step step);
};

} // namespace Zoreradarod
