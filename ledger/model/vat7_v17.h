#pragma once
// The VAT-7 or VAT-7K declaration of form edition VAT-7(17) / VAT-7K(11): it owns the boxes as its data
// object and works out the boxes that the form derives from them. Built in memory for the declaration window
// and never stored.
#include "datacore/unsignedintegerproperty.h"
#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "ledger/model/declaration.h"

class TBasicObjectList;

namespace Qmdataspace {

class TCompany;
class TVat7_v17Data;

class TVat7_v17 : public TDeclaration {
public:
    explicit TVat7_v17(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                       bool referential = false);
    ~TVat7_v17() override;

    // The derived values read the data object; a declaration constructed bare has none and answers 0 (and no
    // taxpayer).
    virtual TCompany* GetCompany() const;
    virtual Currency GetTotalTaxBase() const;
    virtual Currency GetTotalOutputTax() const;
    virtual Currency GetTotalInputTax() const;
    // Output minus input tax less the cash-register and abandoned-collection deductions when output exceeds
    // input, else 0; not limited below.
    virtual Currency GetTaxPayable() const;
    // Input minus output tax plus the cash-register amount refunded, when input is not below output, else 0.
    virtual Currency GetExcessInputTax() const;
    virtual Currency GetRefundTotal() const;
    // Excess of input tax less the refund total; not limited below.
    virtual Currency GetCarryForward() const;
    // Clears the boxes, sets the period from the two dates and fills the boxes from the VAT records of the
    // books (a list of loaded TBook trees), rounded to whole zloty at the end.
    virtual void CalculateFromBooks(TDateTime start, TDateTime end, const TBasicObjectList& books);

    TVat7_v17Data* GetVat7Data() const { return FVat7Data; }

    TUnsignedIntegerProperty Vat7DataId;

private:
    TVat7_v17Data* FVat7Data = nullptr;
};

} // namespace Qmdataspace
