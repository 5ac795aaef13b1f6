#include "app/vatregisterwindows.h"

#include "app/mainwndwindows.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/vatregisterwnd.h"

namespace {

bool PickVatRegisterInDialog(QWidget* owner)
{
    return Vcl::ShowModalOver(*NewVatRegisterWnd(), owner) == Vcl::mrOk;
}

// The register of the dialog's current choices, shown modally.
void ShowVatRegisterWnd(QWidget* owner)
{
    TVatRegisterWnd* window = VatRegisterWnd();
    window->RunQuery();
    window->FillResult();
    Vcl::ShowModalOver(*window, owner);
}

} // namespace

void UseVatRegisterWindows()
{
    TMainWndWindows& w = MainWndWindows();
    w.PickVatRegister = PickVatRegisterInDialog;
    w.ShowVatRegister = ShowVatRegisterWnd;
}
