#include "ledger/model/vat7.h"

#include "ledger/model/vat7calculation.h"
#include "ledger/model/vat7data.h"

namespace Qmdataspace {

TVat7::TVat7(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TDeclaration(parent, linkColumn, flat, referential), Vat7DataId(this, 0, 642)
{
    FTypeId = 31;
    if (!flat)
        FVat7Data = new TVat7Data(this, 642);
}

TVat7::~TVat7() = default;

TCompany* TVat7::GetCompany() const
{
    return FVat7Data ? FVat7Data->GetCompany() : nullptr;
}

Currency TVat7::GetTotalTaxBase() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalTaxBase() : Currency();
}

Currency TVat7::GetTotalOutputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalOutputTax() : Currency();
}

Currency TVat7::GetTotalInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTotalInputTax() : Currency();
}

Currency TVat7::GetTaxPayable() const
{
    return FVat7Data ? FVat7Data->Boxes().GetTaxPayable() : Currency();
}

Currency TVat7::GetExcessInputTax() const
{
    return FVat7Data ? FVat7Data->Boxes().GetExcessInputTax() : Currency();
}

Currency TVat7::GetRefundTotal() const
{
    return FVat7Data ? FVat7Data->Boxes().GetRefundTotal() : Currency();
}

Currency TVat7::GetCarryForward() const
{
    return FVat7Data ? FVat7Data->Boxes().GetCarryForward() : Currency();
}

void TVat7::CalculateFromBooks(TDateTime start, TDateTime end, const TBasicObjectList& books)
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
