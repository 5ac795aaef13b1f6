#include "ledger/windows/employeecontributionmonthsframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/employeecontributionmonthwnd.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TEmployeeContributionMonthsFrame, TAssetItemsFrame::StaticClass())

using Qmdataspace::TEmployeeContributionMonth;
using Qmdataspace::TEmployeeContributionMonthsList;

namespace {

constexpr const char* kContributionMonthsSection = "EMPLOYEECONTRIBUTIONMONTHSFRAME";

TEmployeeContributionMonth* ContributionMonthOfRow(TSmartListItem* row)
{
    return row ? static_cast<TEmployeeContributionMonth*>(row->Data()) : nullptr;
}

QString ContributionMonthAmount(Currency amount)
{
    return CurrToDisplayStr(amount, 2, true, false);
}

} // namespace

TEmployeeContributionMonthsFrame::TEmployeeContributionMonthsFrame(Vcl::TComponent* owner, QWidget* parent)
    : TAssetItemsFrame(owner, parent)
{
    SetName(QStringLiteral("EmployeeContributionMonthsFrame"));
    // Twelve months, always: nothing is added, moved or removed.
    BAdd->hide();
    BUp->hide();
    BDown->hide();
    BDelete->hide();
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    ListFillsFrame = true;
    PlaceCheckControls();
}

void TEmployeeContributionMonthsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    columns->Clear();
    const std::pair<const char*, TSmartListAlignment> specs[] = {{"ColumnMonth", taCenter},
                                                                 {"ColumnGross", taRightJustify},
                                                                 {"ColumnEmployee", taRightJustify},
                                                                 {"ColumnEmployer", taRightJustify},
                                                                 {"ColumnTax", taRightJustify}};
    for (const auto& [key, alignment] : specs) {
        TSmartListColumn* column = columns->Add();
        column->SetCaption(QDX_LngStrW(kContributionMonthsSection, key));
        column->SetAlignment(alignment);
        column->SetEditable(false);
    }
    SetColumnFractions({0.1, 0.225, 0.225, 0.225, 0.225});
}

void TEmployeeContributionMonthsFrame::ObjectToRow(TSmartListItem* row)
{
    TEmployeeContributionMonth* month = ContributionMonthOfRow(row);
    if (!month)
        return;
    row->SetValues(0, QString::number(month->MonthNumber.GetValue()));
    row->SetValues(1, ContributionMonthAmount(month->GetTotalSalary()));
    row->SetValues(2, ContributionMonthAmount(month->GetEmployeeContributions()));
    row->SetValues(3, ContributionMonthAmount(month->GetEmployerContributions()));
    row->SetValues(4, ContributionMonthAmount(month->TaxDue.GetValue()));
}

void TEmployeeContributionMonthsFrame::SetObjectList(TBasicObjectList* list)
{
    if (!list) {
        // A detached grid keeps no rows: their months may be gone with the list.
        Months = nullptr;
        TAssetItemsFrame::SetObjectList(nullptr);
        ListView->Clear();
        return;
    }
    if (auto* months = dynamic_cast<TEmployeeContributionMonthsList*>(list)) {
        Months = months;
        TAssetItemsFrame::SetObjectList(list);
    }
}

void TEmployeeContributionMonthsFrame::EditItem(TSmartListItem* row)
{
    TEmployeeContributionMonth* month = ContributionMonthOfRow(row);
    if (!month)
        return;
    if (OnBeforeOpen)
        OnBeforeOpen();
    TEmployeeContributionMonthWnd* sheet = EmployeeContributionMonthWnd();
    sheet->EmbeddedObject = month;
    sheet->LoadObject(true);
    // Over the window the frame lies on directly; on the employee editor's tab page it has
    // none, and the sheet stands over none.
    if (Vcl::ShowModalOver(*sheet, dynamic_cast<Vcl::TForm*>(parentWidget())) == Vcl::mrOk)
        RefreshRow(row);
}
