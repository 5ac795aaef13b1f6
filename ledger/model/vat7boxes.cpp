#include "ledger/model/vat7boxes.h"

#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

#include <initializer_list>

namespace Qmdataspace {

// What an edition is made of: where each part of the form lies and which boxes the derived values add up.
struct TVat7Layout {
    std::vector<TVat7Column> Columns;
    uint16_t QuarterlyColumn = 0;
    uint16_t ReservedColumn = 0;
    uint16_t MonthColumn = 0;
    uint16_t QuarterColumn = 0;
    uint16_t YearColumn = 0;
    uint16_t TaxOfficeColumn = 0;
    uint16_t CorrectionColumn = 0;
    uint16_t VatZdColumn = 0;
    uint16_t FirstNameColumn = 0;
    uint16_t LastNameColumn = 0;
    uint16_t SignatureColumn = 0;
    uint16_t PhoneColumn = 0;
    uint16_t FillDateColumn = 0;
    uint16_t CompanyColumn = 0;
    uint16_t ClearFirst = 0, ClearLast = 0;
    uint16_t MoneyFirst = 0, MoneyLast = 0;

    std::vector<unsigned> TaxBaseBoxes;
    std::vector<unsigned> OutputTaxBoxes;
    std::vector<unsigned> OutputTaxLessBoxes;
    std::vector<unsigned> InputTaxBoxes;
    // The cash-register amount deducted and the tax covered by the abandonment of collection.
    unsigned PayableLessBoxes[2] = {};
    // The cash-register amount refunded in the period.
    unsigned ExcessPlusBox = 0;
    std::vector<unsigned> RefundBoxes;
};

namespace {

enum TypeCode { tcBoolean = 1, tcUnsigned = 3, tcCurrency = 5, tcVarchar = 6, tcDate = 8 };

std::vector<unsigned> Boxes(std::initializer_list<std::pair<unsigned, unsigned>> runs)
{
    std::vector<unsigned> boxes;
    for (const auto& [from, to] : runs)
        for (unsigned box = from; box <= to; ++box)
            boxes.push_back(box);
    return boxes;
}

// Every edition has the same parts in the same order: the header, the money boxes, the yes-or-no boxes, the
// VAT-ZD count, the signatory and the taxpayer. Only the boxes and the first column differ, so the columns
// follow from those.
struct TEditionShape {
    uint16_t FirstColumn;
    std::vector<unsigned> MoneyBoxes;
    std::vector<unsigned> TickBoxes;
    unsigned VatZdBox;
    unsigned FirstNameBox, LastNameBox, SignatureBox, PhoneBox, FillDateBox;
    // The first edition keeps the signatory when clearing; the later ones empty it.
    bool ClearSignatory;
};

TVat7Layout Build(const TEditionShape& shape)
{
    TVat7Layout layout;
    uint16_t column = shape.FirstColumn;
    auto add = [&](unsigned box, int typeCode) {
        layout.Columns.push_back({column, uint16_t(box), typeCode});
        return column++;
    };
    layout.QuarterlyColumn = add(0, tcBoolean);
    layout.ReservedColumn = add(0, tcVarchar);
    layout.MonthColumn = add(4, tcUnsigned);
    layout.QuarterColumn = add(4, tcUnsigned);
    layout.YearColumn = add(5, tcUnsigned);
    layout.TaxOfficeColumn = add(6, tcVarchar);
    layout.CorrectionColumn = add(7, tcBoolean);
    layout.MoneyFirst = column;
    for (unsigned box : shape.MoneyBoxes)
        add(box, tcCurrency);
    layout.MoneyLast = column - 1;
    for (unsigned box : shape.TickBoxes)
        add(box, tcBoolean);
    layout.VatZdColumn = add(shape.VatZdBox, tcUnsigned);
    layout.FirstNameColumn = add(shape.FirstNameBox, tcVarchar);
    layout.LastNameColumn = add(shape.LastNameBox, tcVarchar);
    if (shape.SignatureBox)
        layout.SignatureColumn = add(shape.SignatureBox, tcVarchar);
    layout.PhoneColumn = add(shape.PhoneBox, tcVarchar);
    layout.FillDateColumn = add(shape.FillDateBox, tcDate);
    layout.CompanyColumn = add(0, tcUnsigned);
    layout.ClearFirst = layout.MoneyFirst;
    layout.ClearLast = shape.ClearSignatory ? layout.PhoneColumn : layout.VatZdColumn;
    return layout;
}

TVat7Layout MakeFirst()
{
    TVat7Layout layout = Build({562, Boxes({{10, 34}, {37, 44}, {46, 47}, {49, 49}, {52, 54}}), Boxes({{56, 63}}), 64,
                                65, 66, 0, 68, 69, false});
    layout.TaxBaseBoxes = {10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 31};
    layout.OutputTaxBoxes = {16, 18, 20, 24, 26, 28, 32, 33};
    layout.OutputTaxLessBoxes = {34};
    layout.InputTaxBoxes = {37, 38, 40, 42, 43, 44};
    layout.PayableLessBoxes[0] = 46;
    layout.PayableLessBoxes[1] = 47;
    layout.ExcessPlusBox = 49;
    layout.RefundBoxes = {52, 53, 54};
    return layout;
}

const std::vector<unsigned> LaterTaxBase{10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31, 32, 34};

TVat7Layout MakeV15()
{
    TVat7Layout layout = Build({1102, Boxes({{10, 37}, {40, 47}, {49, 50}, {52, 52}, {55, 57}}), Boxes({{59, 66}}), 67,
                                68, 69, 70, 71, 72, true});
    layout.TaxBaseBoxes = LaterTaxBase;
    layout.OutputTaxBoxes = {16, 18, 20, 24, 26, 28, 30, 33, 35, 36};
    layout.OutputTaxLessBoxes = {37};
    layout.InputTaxBoxes = {40, 42, 44, 45, 46, 47};
    layout.PayableLessBoxes[0] = 49;
    layout.PayableLessBoxes[1] = 50;
    layout.ExcessPlusBox = 52;
    layout.RefundBoxes = {55, 56, 57};
    return layout;
}

TVat7Layout MakeV16()
{
    TVat7Layout layout = Build({1202, Boxes({{10, 38}, {41, 48}, {50, 51}, {53, 53}, {56, 58}}), Boxes({{60, 67}}), 68,
                                69, 70, 71, 72, 73, true});
    layout.TaxBaseBoxes = LaterTaxBase;
    layout.OutputTaxBoxes = {16, 18, 20, 24, 26, 28, 30, 33, 35, 36, 37};
    layout.OutputTaxLessBoxes = {38};
    layout.InputTaxBoxes = {41, 43, 45, 46, 47, 48};
    layout.PayableLessBoxes[0] = 50;
    layout.PayableLessBoxes[1] = 51;
    layout.ExcessPlusBox = 53;
    layout.RefundBoxes = {56, 57, 58};
    return layout;
}

TVat7Layout MakeV17()
{
    TVat7Layout layout = Build({1302, Boxes({{10, 39}, {42, 50}, {52, 53}, {55, 55}, {58, 60}}), Boxes({{62, 68}}), 69,
                                70, 71, 0, 73, 74, true});
    layout.TaxBaseBoxes = LaterTaxBase;
    layout.OutputTaxBoxes = {16, 18, 20, 24, 26, 28, 30, 33, 35, 36, 37};
    layout.OutputTaxLessBoxes = {38, 39};
    layout.InputTaxBoxes = {42, 44, 46, 47, 48, 49, 50};
    layout.PayableLessBoxes[0] = 52;
    layout.PayableLessBoxes[1] = 53;
    layout.ExcessPlusBox = 55;
    layout.RefundBoxes = {58, 59, 60};
    return layout;
}

uint16_t ColumnOfBox(const TVat7Layout& layout, unsigned box, int typeCode)
{
    for (const TVat7Column& c : layout.Columns)
        if (c.Box == box && c.TypeCode == typeCode)
            return c.Column;
    return 0;
}

} // namespace

const TVat7Layout& Vat7Layout(TVat7Edition edition)
{
    static const TVat7Layout first = MakeFirst();
    static const TVat7Layout v15 = MakeV15();
    static const TVat7Layout v16 = MakeV16();
    static const TVat7Layout v17 = MakeV17();
    switch (edition) {
    case TVat7Edition::V15: return v15;
    case TVat7Edition::V16: return v16;
    case TVat7Edition::V17: return v17;
    case TVat7Edition::First: break;
    }
    return first;
}

const std::vector<TVat7Column>& Vat7Columns(TVat7Edition edition)
{
    return Vat7Layout(edition).Columns;
}

TVat7Boxes::TVat7Boxes(TBasicDataObject& owner, TVat7Edition edition)
    : FOwner(owner), FEdition(edition), FLayout(Vat7Layout(edition))
{
}

void TVat7Boxes::CreateColumns(double today)
{
    TBasicDataObject* owner = &FOwner;
    for (const TVat7Column& c : FLayout.Columns) {
        switch (c.TypeCode) {
        case tcBoolean: new TBooleanProperty(owner, false, c.Column); break;
        case tcUnsigned: new TUnsignedIntegerProperty(owner, 0, c.Column); break;
        case tcCurrency: new TCurrencyProperty(owner, Currency(), c.Column); break;
        case tcVarchar: new TVarcharProperty(owner, QString(), c.Column); break;
        case tcDate: new TDateProperty(owner, TDateTime(today), c.Column); break;
        }
    }
}

template <class T> T& TVat7Boxes::Column(uint16_t column) const
{
    // The layout made every column in the constructor; a missing one is a broken class.
    return *static_cast<T*>(FOwner.GetPropertyByColumn(column));
}

TCurrencyProperty* TVat7Boxes::GetAmount(unsigned box) const
{
    const uint16_t column = ColumnOfBox(FLayout, box, tcCurrency);
    return column ? &Column<TCurrencyProperty>(column) : nullptr;
}

Currency TVat7Boxes::Box(unsigned box) const
{
    const TCurrencyProperty* amount = GetAmount(box);
    return amount ? amount->GetValue() : Currency();
}

TBooleanProperty* TVat7Boxes::GetTick(unsigned box) const
{
    // Box 7 (the correction) is a tick as well, but it belongs to the header.
    if (box < 10)
        return nullptr;
    const uint16_t column = ColumnOfBox(FLayout, box, tcBoolean);
    return column ? &Column<TBooleanProperty>(column) : nullptr;
}

TBooleanProperty& TVat7Boxes::Quarterly() const
{
    return Column<TBooleanProperty>(FLayout.QuarterlyColumn);
}
TVarcharProperty& TVat7Boxes::Reserved() const
{
    return Column<TVarcharProperty>(FLayout.ReservedColumn);
}
TUnsignedIntegerProperty& TVat7Boxes::Month() const
{
    return Column<TUnsignedIntegerProperty>(FLayout.MonthColumn);
}
TUnsignedIntegerProperty& TVat7Boxes::Quarter() const
{
    return Column<TUnsignedIntegerProperty>(FLayout.QuarterColumn);
}
TUnsignedIntegerProperty& TVat7Boxes::Year() const
{
    return Column<TUnsignedIntegerProperty>(FLayout.YearColumn);
}
TVarcharProperty& TVat7Boxes::TaxOffice() const
{
    return Column<TVarcharProperty>(FLayout.TaxOfficeColumn);
}
TBooleanProperty& TVat7Boxes::Correction() const
{
    return Column<TBooleanProperty>(FLayout.CorrectionColumn);
}
TUnsignedIntegerProperty& TVat7Boxes::VatZdCount() const
{
    return Column<TUnsignedIntegerProperty>(FLayout.VatZdColumn);
}
TVarcharProperty& TVat7Boxes::FirstName() const
{
    return Column<TVarcharProperty>(FLayout.FirstNameColumn);
}
TVarcharProperty& TVat7Boxes::LastName() const
{
    return Column<TVarcharProperty>(FLayout.LastNameColumn);
}
TVarcharProperty* TVat7Boxes::Signature() const
{
    return FLayout.SignatureColumn ? &Column<TVarcharProperty>(FLayout.SignatureColumn) : nullptr;
}
TVarcharProperty& TVat7Boxes::Phone() const
{
    return Column<TVarcharProperty>(FLayout.PhoneColumn);
}
TDateProperty& TVat7Boxes::FillDate() const
{
    return Column<TDateProperty>(FLayout.FillDateColumn);
}
TUnsignedIntegerProperty& TVat7Boxes::CompanyId() const
{
    return Column<TUnsignedIntegerProperty>(FLayout.CompanyColumn);
}

void TVat7Boxes::ClearBoxes()
{
    for (const TVat7Column& c : FLayout.Columns)
        if (c.Column >= FLayout.ClearFirst && c.Column <= FLayout.ClearLast)
            FOwner.GetPropertyByColumn(c.Column)->Clear();
}

void TVat7Boxes::RoundAmounts()
{
    for (uint16_t column = FLayout.MoneyFirst; column <= FLayout.MoneyLast; ++column)
        Column<TCurrencyProperty>(column).Round(0);
}

// The derived boxes add and subtract amounts the user types, up to the money range each: a
// sum beyond that range raises the program's out-of-range error, never wraps to a negative.
Currency TVat7Boxes::SumOfBoxes(const std::vector<unsigned>& boxes) const
{
    Currency total;
    for (unsigned box : boxes)
        total = MoneySum(total, Box(box));
    return total;
}

Currency TVat7Boxes::GetTotalTaxBase() const
{
    return SumOfBoxes(FLayout.TaxBaseBoxes);
}

Currency TVat7Boxes::GetTotalOutputTax() const
{
    Currency total = SumOfBoxes(FLayout.OutputTaxBoxes);
    for (unsigned box : FLayout.OutputTaxLessBoxes)
        total = MoneyDifference(total, Box(box));
    return total;
}

Currency TVat7Boxes::GetTotalInputTax() const
{
    return SumOfBoxes(FLayout.InputTaxBoxes);
}

Currency TVat7Boxes::GetTaxPayable() const
{
    // Not limited below: deductions larger than the difference give a negative amount, which the declaration
    // window warns about.
    const Currency difference = MoneyDifference(GetTotalOutputTax(), GetTotalInputTax());
    if (!(difference > Currency()))
        return Currency();
    return MoneyDifference(MoneyDifference(difference, Box(FLayout.PayableLessBoxes[0])),
                           Box(FLayout.PayableLessBoxes[1]));
}

Currency TVat7Boxes::GetExcessInputTax() const
{
    // Equal totals leave an excess too, so that the cash-register refund alone is one.
    return ExcessInputTax(true);
}

Currency TVat7Boxes::GetExcessInputTaxAboveOutput() const
{
    return ExcessInputTax(false);
}

Currency TVat7Boxes::ExcessInputTax(bool whenEqual) const
{
    const Currency difference = MoneyDifference(GetTotalInputTax(), GetTotalOutputTax());
    const bool excess = whenEqual ? !(difference < Currency()) : difference > Currency();
    if (!excess)
        return Currency();
    return MoneySum(difference, Box(FLayout.ExcessPlusBox));
}

Currency TVat7Boxes::GetRefundTotal() const
{
    return SumOfBoxes(FLayout.RefundBoxes);
}

Currency TVat7Boxes::GetCarryForward() const
{
    return MoneyDifference(GetExcessInputTax(), GetRefundTotal());
}

Currency TVat7Boxes::GetCarryForwardAboveOutput() const
{
    return MoneyDifference(GetExcessInputTaxAboveOutput(), GetRefundTotal());
}

} // namespace Qmdataspace
