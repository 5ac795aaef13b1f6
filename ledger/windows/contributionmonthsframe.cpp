/*
 * Shows one contribution month per row and decides cell by cell whether an amount can be typed.
 * AmountsEditable and AdvanceEditable compare the month with the book's first month; ObjectToRow
 * and RowToObject both ask them, so a cell that showed a word instead of an amount goes back as
 * zero. Book must therefore be the same when the row is filled and when it is read.
 */
#include "ledger/windows/contributionmonthsframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/book.h"
#include "ledger/model/contributionmonth.h"
#include "ledger/model/taxscale.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TContributionMonthsFrame, TObjectsFrame::StaticClass())

namespace {

constexpr const char* kContributionMonthsSection = "CONTRIBUTIONMONTHSFRAME";

// These indices must keep the order of the keys in CreateColumns, which adds the columns one after
// another.
enum : int { kMonthsColMonth = 0, kMonthsColSocial = 1, kMonthsColHealth = 2, kMonthsColAdvance = 3 };

// The pointer goes through TBasicDataObject before the downcast. Nothing checks the type at run
// time, so the rows may hold contribution months only.
Qmdataspace::TContributionMonth* MonthOfRow(TSmartListItem* item)
{
    return item ? static_cast<Qmdataspace::TContributionMonth*>(static_cast<TBasicDataObject*>(item->Data()))
                : nullptr;
}

QString MonthsAmountText(Currency amount)
{
    return CurrToDisplayStr(amount, 2, true, false);
}

} // namespace

TContributionMonthsFrame::TContributionMonthsFrame(Vcl::TComponent* owner, QWidget* parent)
    : TObjectsFrame(owner, parent)
{
    SetName(QStringLiteral("ContributionMonthsFrame"));
    SBPick->hide();
    BAdd->hide();
}

// With first month 5 and no outside predecessor, month 4 is closed and month 5 open; with such a
// predecessor all months are open, as they are without a book.
bool TContributionMonthsFrame::AmountsEditable(unsigned month) const
{
    if (!Book)
        return true;
    return int(month) >= Book->FirstMonth.GetValue() || Book->HasExternalPredecessor.GetValue();
}

// With first month 5 and an outside predecessor, months 1 to 4 are open and 5 onwards closed.
// Without a book or such a predecessor no month is open.
bool TContributionMonthsFrame::AdvanceEditable(unsigned month) const
{
    return Book && Book->HasExternalPredecessor.GetValue() && int(month) < Book->FirstMonth.GetValue();
}

void TContributionMonthsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    columns->Clear();
    const char* keys[] = {"ColMonth", "ColSocial", "ColHealth", "ColAdvance"};
    for (int i = 0; i < 4; ++i) {
        TSmartListColumn* column = columns->Add();
        column->SetCaption(QDX_LngStrW(kContributionMonthsSection, keys[i]));
        column->SetDataType(dtStr);
        if (i == kMonthsColMonth)
            column->SetEditable(false);
        else
            column->SetAlignment(taRightJustify);
    }
    SetColumnWidths({0.10, 0.30, 0.30, 0.30});
}

void TContributionMonthsFrame::ObjectToRow(TSmartListItem* item)
{
    const Qmdataspace::TContributionMonth* month = MonthOfRow(item);
    if (!month)
        return;
    const unsigned number = month->MonthNumber.GetValue();
    const QString notApplicable = QDX_LngStrW(kContributionMonthsSection, "NotApplicable");
    const bool amounts = AmountsEditable(number);
    const bool advance = AdvanceEditable(number);
    item->SetValues(kMonthsColMonth, QString::number(number));
    item->SetValues(kMonthsColSocial, amounts ? MonthsAmountText(month->SocialInsurance.GetValue()) : notApplicable);
    item->SetValues(kMonthsColHealth, amounts ? MonthsAmountText(month->HealthInsurance.GetValue()) : notApplicable);
    QString advanceText;
    // With first month 5, month 4 shows its amount after an outside predecessor and
    // "NotApplicable" otherwise; month 5 shows "Automatic" in both cases, as does every month
    // without a book.
    if (advance)
        advanceText = MonthsAmountText(month->InstallmentDue.GetValue());
    else if (Book && !Book->HasExternalPredecessor.GetValue() && int(number) < Book->FirstMonth.GetValue())
        advanceText = notApplicable;
    else
        advanceText = QDX_LngStrW(kContributionMonthsSection, "Automatic");
    item->SetValues(kMonthsColAdvance, advanceText);
    // Set on the cells because the answer differs from month to month, which a column-wide setting
    // could not express.
    item->GetCell(kMonthsColSocial)->SetEditable(amounts);
    item->GetCell(kMonthsColHealth)->SetEditable(amounts);
    item->GetCell(kMonthsColAdvance)->SetEditable(advance);
}

// Closed cells may hold a word, so they are not parsed and zero is stored. The answer is true in
// every case, and the check flag is not used.
bool TContributionMonthsFrame::RowToObject(TSmartListItem* item, bool)
{
    Qmdataspace::TContributionMonth* month = MonthOfRow(item);
    if (!month)
        return true;
    const unsigned number = month->MonthNumber.GetValue();
    const bool amounts = AmountsEditable(number);
    month->SocialInsurance.SetValue(amounts ? TextToCurr(item->Values(kMonthsColSocial).AsString()) : Currency());
    month->HealthInsurance.SetValue(amounts ? TextToCurr(item->Values(kMonthsColHealth).AsString()) : Currency());
    month->InstallmentDue.SetValue(AdvanceEditable(number)
                                       ? RoundMoney(TextToCurr(item->Values(kMonthsColAdvance).AsString()), 0)
                                       : Currency());
    return true;
}
