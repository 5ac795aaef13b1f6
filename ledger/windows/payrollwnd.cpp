#include "ledger/windows/payrollwnd.h"

#include "foundation/guiglossa.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/payroll.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/employeesframe.h"
#include "platform/vcl/application.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"


VCL_DEFINE_CLASS(TPayrollWnd, TAssetRecordBaseWnd::StaticClass())

TPayrollWnd::TPayrollWnd(Vcl::TComponent* owner, QWidget* parent) : TAssetRecordBaseWnd(owner, parent)
{
    SetName(QStringLiteral("PayrollWnd"));
    ObjectType = Qmdataspace::TPayroll::TypeId;
    BaseCaption = QDX_LngStrW("PAYROLLWND", "PayrollWnd");
    SetClientSize(1094, 593);
    // Nothing to print.
    for (Vcl::TButton* output : {BPrinter, BPreview, BPrint, BPdf})
        output->hide();
    EmployeesFrame = new TEmployeesFrame(this, this);
    SetContent(EmployeesFrame);
}

void TPayrollWnd::CreateRecordIfMissing()
{
    Qmdataspace::CreatePayrollIfMissing(Qmdataspace::DataServerObjectRequests());
}

void TPayrollWnd::ObjectToControls()
{
    Payroll = dynamic_cast<Qmdataspace::TPayroll*>(Object);
    EmployeesFrame->SetObjectList(Payroll ? Payroll->GetEmployees() : nullptr);
    EmployeesFrame->Rebuild();
}

bool TPayrollWnd::ControlsToObject(bool)
{
    return true;
}

void TPayrollWnd::BuildPrintScript(QStringList&)
{
}

void TPayrollWnd::DoActivate()
{
    TAssetRecordBaseWnd::DoActivate();
    EmployeesFrame->ArrangeView();
}

TPayrollWnd* PayrollWnd()
{
    return WindowMadeOnFirstUse<TPayrollWnd>();
}

void ShowPayrollWindow(QWidget* owner)
{
    TPayrollWnd* window = PayrollWnd();
    // A payroll the store cannot give (another user holds it, the server failed) fails the
    // command before the window opens; the application shows why.
    window->SetMode(1);
    Vcl::ShowModalOver(*window, owner);
}
