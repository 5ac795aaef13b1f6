#pragma once
// The VAT-7 or VAT-7K declaration of one form edition: it owns the boxes of that edition as its data
// object and works out the boxes that the form derives from them. The editions differ only in their data
// class, their type id and the column that ties the data object, so one template serves all four.
// Built in memory for the declaration window and never stored.
#include "datacore/unsignedintegerproperty.h"
#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "ledger/model/declaration.h"
#include "ledger/model/vat7calculation.h"

class TBasicObjectList;

namespace Qmdataspace {

class TCompany;

template <class TData, uint16_t ObjectTypeId, uint16_t DataColumn>
class TVat7Declaration : public TDeclaration {
public:
    explicit TVat7Declaration(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                              bool referential = false)
        : TDeclaration(parent, linkColumn, flat, referential), Vat7DataId(this, 0, DataColumn)
    {
        FTypeId = ObjectTypeId;
        if (!flat)
            FVat7Data = new TData(this, DataColumn);
    }

    // The derived values read the data object; a declaration constructed bare has none and answers 0 (and
    // no taxpayer).
    virtual TCompany* GetCompany() const { return FVat7Data ? FVat7Data->GetCompany() : nullptr; }
    virtual Currency GetTotalTaxBase() const { return Derived(&TVat7Boxes::GetTotalTaxBase); }
    virtual Currency GetTotalOutputTax() const { return Derived(&TVat7Boxes::GetTotalOutputTax); }
    virtual Currency GetTotalInputTax() const { return Derived(&TVat7Boxes::GetTotalInputTax); }
    // Output minus input tax less the cash-register and abandoned-collection deductions when output exceeds
    // input, else 0; not limited below.
    virtual Currency GetTaxPayable() const { return Derived(&TVat7Boxes::GetTaxPayable); }
    // Input minus output tax plus the cash-register amount refunded, when input is not below output, else 0.
    virtual Currency GetExcessInputTax() const { return Derived(&TVat7Boxes::GetExcessInputTax); }
    virtual Currency GetRefundTotal() const { return Derived(&TVat7Boxes::GetRefundTotal); }
    // Excess of input tax less the refund total; not limited below.
    virtual Currency GetCarryForward() const { return Derived(&TVat7Boxes::GetCarryForward); }

    // Clears the boxes, sets the period from the two dates and fills the boxes from the VAT records of the
    // books (a list of loaded TBook trees), rounded to whole zloty at the end.
    virtual void CalculateFromBooks(TDateTime start, TDateTime end, const TBasicObjectList& books)
    {
        if (!FVat7Data)
            return;
        FVat7Data->ClearBoxes();
        SetVat7Period(FVat7Data->Boxes(), start, end);
        AddVat7BookAmounts(FVat7Data->Boxes(), start, end, books);
        // Once, after every line is summed: the boxes are whole zloty, not sums of rounded lines.
        FVat7Data->RoundAmounts();
    }

    TData* GetVat7Data() const { return FVat7Data; }

    TUnsignedIntegerProperty Vat7DataId;

private:
    Currency Derived(Currency (TVat7Boxes::*value)() const) const
    {
        return FVat7Data ? (FVat7Data->Boxes().*value)() : Currency();
    }

    TData* FVat7Data = nullptr;
};

} // namespace Qmdataspace
