/*
 * Gives the first-depreciation-year dialog a name of its own and otherwise inherits it unchanged;
 * the single instance is shared, so the caller sets the lowest year and the proposed year before
 * showing it.
 */
#include "ledger/windows/employeecontributionyearwnd.h"

#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "platform/vcl/application.h"

VCL_DEFINE_CLASS(TEmployeeContributionYearWnd, TFirstDepreciationYearWnd::StaticClass())

TEmployeeContributionYearWnd::TEmployeeContributionYearWnd(Vcl::TComponent* owner, QWidget* parent)
    : TFirstDepreciationYearWnd(owner, parent)
{
    // Its texts come from a section of its own.
    SetName(QStringLiteral("EmployeeContributionYearWnd"));
}

TEmployeeContributionYearWnd* EmployeeContributionYearWnd()
{
    return WindowMadeOnFirstUse<TEmployeeContributionYearWnd>();
}
