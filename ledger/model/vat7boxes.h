#pragma once
// The boxes of one VAT-7/VAT-7K data object, reached by the number printed on the form rather than by column:
// the four form editions number the same boxes differently, and the computation, the derived values and the
// windows all speak in box numbers. The data object owns the properties; this only finds them.
#include "foundation/currency.h"

#include <cstdint>
#include <vector>

class TBasicDataObject;
class TBooleanProperty;
class TCurrencyProperty;
class TDateProperty;
class TUnsignedIntegerProperty;
class TVarcharProperty;

namespace Qmdataspace {

// The form edition by its VAT-7 number; the first edition is the VAT-7(14).
enum class TVat7Edition : unsigned { First = 14, V15 = 15, V16 = 16, V17 = 17 };

// One column of an edition: its number, the box it holds (0 when the form prints it nowhere) and its property
// type code.
struct TVat7Column {
    uint16_t Column;
    uint16_t Box;
    int TypeCode;
};

struct TVat7Layout;

// The column layout of an edition, in ascending column order.
const TVat7Layout& Vat7Layout(TVat7Edition edition);
const std::vector<TVat7Column>& Vat7Columns(TVat7Edition edition);

class TVat7Boxes {
public:
    TVat7Boxes(TBasicDataObject& owner, TVat7Edition edition);

    // Makes every column of the edition on the owner, with its default, in column order; the date of filling
    // is the day given. The owner takes the properties.
    void CreateColumns(double today);

    TVat7Edition GetEdition() const { return FEdition; }
    // The money box, or none when the edition has no such money box.
    TCurrencyProperty* GetAmount(unsigned box) const;
    // The value of a money box; 0 for a box the edition does not have.
    Currency Box(unsigned box) const;
    // A yes-or-no box of the other-information part, or none.
    TBooleanProperty* GetTick(unsigned box) const;

    TBooleanProperty& Quarterly() const;
    TVarcharProperty& Reserved() const;
    TUnsignedIntegerProperty& Month() const;
    TUnsignedIntegerProperty& Quarter() const;
    TUnsignedIntegerProperty& Year() const;
    TVarcharProperty& TaxOffice() const;
    TBooleanProperty& Correction() const;
    TUnsignedIntegerProperty& VatZdCount() const;
    TVarcharProperty& FirstName() const;
    TVarcharProperty& LastName() const;
    // Editions 15 and 16 only; none in the others.
    TVarcharProperty* Signature() const;
    TVarcharProperty& Phone() const;
    TDateProperty& FillDate() const;
    TUnsignedIntegerProperty& CompanyId() const;

    // Clears the columns of the edition's clear range.
    void ClearBoxes();
    // Every money column to whole zloty, half away from zero.
    void RoundAmounts();

    // The derived boxes, exact sums and differences of the stored amounts.
    Currency GetTotalTaxBase() const;
    Currency GetTotalOutputTax() const;
    Currency GetTotalInputTax() const;
    Currency GetTaxPayable() const;
    Currency GetExcessInputTax() const;
    Currency GetRefundTotal() const;
    Currency GetCarryForward() const;
    // The excess and the amount carried forward as the first edition's declaration window
    // shows them: there only an input tax above the output tax leaves an excess, so equal
    // totals show none, whatever the cash-register refund.
    Currency GetExcessInputTaxAboveOutput() const;
    Currency GetCarryForwardAboveOutput() const;

private:
    Currency ExcessInputTax(bool whenEqual) const;
    Currency SumOfBoxes(const std::vector<unsigned>& boxes) const;

    template <class T> T& Column(uint16_t column) const;

    TBasicDataObject& FOwner;
    TVat7Edition FEdition;
    const TVat7Layout& FLayout;
};

} // namespace Qmdataspace
