#pragma once
// An ordered product: priced as a VAT-invoice line under the order's discount rule and
// calculation method, with how much of the ordered quantity has been realised. The stock
// operations work on a pending quantity, which says how much the next step realises or
// withdraws; it is never stored.
#include "invoices/model/reginvoicerecordbase.h"

#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TOrder;

class TOrderItem : public TRegInvoiceRecordBase {
public:
    explicit TOrderItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                        bool referential = false);

    // The pending quantity, read and set by the stock operations.
    double GetQuantity() const override;
    void SetQuantity(double quantity) override;
    // By the order's discount type: the product's own, the recipient's, none or the order's;
    // 0 outside an order.
    double GetDiscount() const override;
    // The order's method; 3 (line by line) outside an order.
    unsigned GetCalculationMethod() const override;
    // What is still to be realised: ordered less realised, never below 0.
    virtual double GetRemainingQuantity() const;
    // The realised quantity, never below 0.
    virtual double GetRealisedQuantity() const;
    // Three owner levels up; null outside an order.
    virtual TOrder* GetOrder() const;
    // Realises the pending quantity, capped to what remains (a negative one does nothing).
    // A fully realised item takes `status` when it is higher than its own; a partly realised
    // one rises to 8. The status never falls here.
    virtual void Realise(unsigned status);
    // Withdraws the pending quantity, capped to what was realised, and sets the status.
    virtual void Unrealise(unsigned status);
    // The pending quantity becomes the remaining, respectively the realised, quantity; 0
    // without the flag.
    virtual void PendRemaining(bool pend);
    virtual void PendRealised(bool pend);

    TUnsignedIntegerProperty OrderDataId{this, 0, 2102}; // the items list's link column
    TUnsignedIntegerProperty Status{this, 1, 2103};
    TUnsignedIntegerProperty ProductId{this, 0, 2104};
    TUnsignedIntegerProperty QuantityId{this, 0, 2105};
    TDoubleProperty RealisedQuantity{this, 0.0, 2106};
    TDateProperty ItemDate{this, TDateTime(EmptyDate), 2107};

private:
    // The pending quantity capped to `limit`, a negative one raised to 0; stored back.
    double CapPendingQuantity(double limit);

    double FPendingQuantity = 0.0;
};

} // namespace Zoreradarod
