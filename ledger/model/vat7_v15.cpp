#include "ledger/model/vat7_v15.h"

#include "ledger/model/vat7_v15data.h"
#include "ledger/model/vat7calculation.h"

namespace Qmdataspace {

TVat7_v15::TVat7_v15(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TDeclaration(parent, linkColumn, flat, referential), Vat7DataId(this, 0, 1182)
{
    FTypeId = 53;
    if (!flat)
        FVat7Data = new TVat7_v15Data(this, 1182);
}

TVat7_v15::~TVat7_v15() = default;

TCompany* TVat7_v15::GetCompany() const
{
    return FVat7Data ? FVat7Data->GetCompany() : nullptr;
}

Currency TVat7_v15::GetTotalTaxBase() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalTaxBase() : Currency();
}

Currency TVat7_v15::GetTotalOutputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalOutputTax() : Currency();
}

Currency TVat7_v15::GetTotalInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalInputTax() : Currency();
}

Currency TVat7_v15::GetTaxPayable() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTaxPayable() : Currency();
}

Currency TVat7_v15::GetExcessInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetExcessInputTax() : Currency();
}

Currency TVat7_v15::GetRefundTotal() const
{
    return FVat7Data ? FVat7Data->Boxes().GetRefundTotal() : Currency();
}

Currency TVat7_v15::GetCarryForward() const
{
    return FVat7Data ? FVat7Data->Boxes().GetCarryForward() : Currency();
}

void TVat7_v15::CalculateFromBooks(TDateTime start, TDateTime end, const TBasicObjectList& books)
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
