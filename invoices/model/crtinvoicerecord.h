#pragma once
// A line of a correcting invoice: the name and the reason of the correction, and the
// corrected item's state before and after it. The correction is the difference after minus
// before, and the after state's VAT rate decides the sum the line goes to. The product and
// quantity of the stock-managing line stay empty: the states carry their own.
#include "invoices/model/stockmanagingrecordbase.h"

#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"

#include "foundation/currency.h"

#include <memory>

namespace Zoreradarod {

class TCrtInvoice;
class TCrtSubrecord;
class TProductQuantity;

class TCrtInvoiceRecord : public TStockManagingRecordBase {
public:
    explicit TCrtInvoiceRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                               bool referential = false);
    ~TCrtInvoiceRecord() override;

    // The correction in the document currency: net under methods 1 and 3, VAT under method 3,
    // gross under methods 2 and 3; 0 otherwise.
    virtual Currency GetNetDifference() const;
    virtual Currency GetTaxDifference() const;
    virtual Currency GetGrossDifference() const;
    // The same exchanged into the recalculation currency when the invoice is recalculated.
    virtual Currency GetRecalcNetDifference() const;
    virtual Currency GetRecalcGrossDifference() const;
    virtual Currency GetRecalcTaxDifference() const;
    // The line's own scratch quantity, filled with after minus before; its decimal mode is
    // set when both states are in decimal mode.
    virtual TProductQuantity* GetQuantityDifference() const;
    // The correcting invoice three owner levels up; null outside one.
    virtual TCrtInvoice* GetInvoice() const;
    // Name and title are filled in, and the units of both states unless the invoice is
    // simplified.
    virtual bool IsComplete() const;
    // The after state's rate differs (exactly) from the before state's.
    virtual bool IsTaxRateChanged() const;
    // Stores the basis into the after state's product, lets it recompute the price that
    // follows and recalculates the after state.
    virtual void SetPriceBasis(unsigned basis);

    // Null for a shallow line.
    TCrtSubrecord* GetBefore() const { return FBefore; }
    TCrtSubrecord* GetAfter() const { return FAfter; }
    // The after state's VAT rate; 0 without one.
    double GetAfterTaxRate() const;

    TTextProperty Name{this, QString(), 1122, {}, "CRTINVOICERECORD_NAME"};
    TTextProperty Title{this, QString(), 1123, {}, "CRTINVOICERECORD_TITLE"};
    TUnsignedIntegerProperty BeforeId{this, 0, 1124};
    TUnsignedIntegerProperty AfterId{this, 0, 1125};
    TUnsignedIntegerProperty InvoiceDataId{this, 0, 1126}; // the list's link column

private:
    unsigned GetCalculationMethod() const;
    Currency ExchangeIfRecalculated(Currency difference) const;

    TCrtSubrecord* FBefore = nullptr;
    TCrtSubrecord* FAfter = nullptr;
    std::unique_ptr<TProductQuantity> FQuantityDifference;
};

} // namespace Zoreradarod
