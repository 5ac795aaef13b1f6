#include "app/vatregisterwindows.h"

#include "app/mainwndwindows.h"
#include "platform/vcl/dialogservice.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/vatregisterwnd.h"

namespace {

bool PickVatRegisterInDialog()
{
    return NewVatRegisterWnd()->ShowModal() == Vcl::mrOk;
}

// The register of the dialog's current choices, shown modally.
void ShowVatRegisterWnd()
{
    TVatRegisterWnd* window = VatRegisterWnd();
    window->RunQuery();
    window->FillResult();
    window->ShowModal();
}

} // namespace

void UseVatRegisterWindows()
{
    TMainWndWindows& w = MainWndWindows();
    w.PickVatRegister = PickVatRegisterInDialog;
    w.ShowVatRegister = ShowVatRegisterWnd;
}
