#include "ledger/model/vat7_v17.h"

#include "ledger/model/vat7_v17data.h"
#include "ledger/model/vat7calculation.h"

namespace Qmdataspace {

TVat7_v17::TVat7_v17(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TDeclaration(parent, linkColumn, flat, referential), Vat7DataId(this, 0, 1382)
{
    FTypeId = 57;
    if (!flat)
        FVat7Data = new TVat7_v17Data(this, 1382);
}

TVat7_v17::~TVat7_v17() = default;

TCompany* TVat7_v17::GetCompany() const
{
    return FVat7Data ? FVat7Data->GetCompany() : nullptr;
}

Currency TVat7_v17::GetTotalTaxBase() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalTaxBase() : Currency();
}

Currency TVat7_v17::GetTotalOutputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalOutputTax() : Currency();
}

Currency TVat7_v17::GetTotalInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalInputTax() : Currency();
}

Currency TVat7_v17::GetTaxPayable() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTaxPayable() : Currency();
}

Currency TVat7_v17::GetExcessInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetExcessInputTax() : Currency();
}

Currency TVat7_v17::GetRefundTotal() const
{
    return FVat7Data ? FVat7Data->Boxes().GetRefundTotal() : Currency();
}

Currency TVat7_v17::GetCarryForward() const
{
    return FVat7Data ? FVat7Data->Boxes().GetCarryForward() : Currency();
}

void TVat7_v17::CalculateFromBooks(TDateTime start, TDateTime end, const TBasicObjectList& books)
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
