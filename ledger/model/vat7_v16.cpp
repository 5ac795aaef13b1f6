#include "ledger/model/vat7_v16.h"

#include "ledger/model/vat7_v16data.h"
#include "ledger/model/vat7calculation.h"

namespace Qmdataspace {

TVat7_v16::TVat7_v16(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TDeclaration(parent, linkColumn, flat, referential), Vat7DataId(this, 0, 1282)
{
    FTypeId = 55;
    if (!flat)
        FVat7Data = new TVat7_v16Data(this, 1282);
}

TVat7_v16::~TVat7_v16() = default;

TCompany* TVat7_v16::GetCompany() const
{
    return FVat7Data ? FVat7Data->GetCompany() : nullptr;
}

Currency TVat7_v16::GetTotalTaxBase() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalTaxBase() : Currency();
}

Currency TVat7_v16::GetTotalOutputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalOutputTax() : Currency();
}

Currency TVat7_v16::GetTotalInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalInputTax() : Currency();
}

Currency TVat7_v16::GetTaxPayable() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTaxPayable() : Currency();
}

Currency TVat7_v16::GetExcessInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetExcessInputTax() : Currency();
}

Currency TVat7_v16::GetRefundTotal() const
{
    return FVat7Data ? FVat7Data->Boxes().GetRefundTotal() : Currency();
}

Currency TVat7_v16::GetCarryForward() const
{
    return FVat7Data ? FVat7Data->Boxes().GetCarryForward() : Currency();
}

void TVat7_v16::CalculateFromBooks(TDateTime start, TDateTime end, const TBasicObjectList& books)
{
    if (!FVat7Data)
        return;
    FVat7Data->ClearBoxes();
    SetVat7Period(FVat7Data->Boxes(), start, end);
    AddVat7BookAmounts(FVat7Data->Boxes(), start, end, books);
    // Once, after every line is summed: the boxes are whole zloty, not sums of rounded lines.
    FVat7Data->RoundAmounts();
}

} // namespace Qmdataspace
