/*
 * Builds the shared single-page dialog with its file group, passing true so that BSave exists for
 * UpdateButtons to enable or disable.
 */
#include "printing/export/htmlreportwnd.h"

#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(THtmlReportWnd, TExportReportBaseWnd::StaticClass())

THtmlReportWnd::THtmlReportWnd(Vcl::TComponent* owner, QWidget* parent) : TExportReportBaseWnd(owner, parent)
{
    MakeSinglePageForm(QStringLiteral("Zapisz zestawienie jako HTML"), true, 126);
    UpdateButtons();
}

void THtmlReportWnd::UpdateButtons()
{
    BSave->setEnabled(CanSave());
}
