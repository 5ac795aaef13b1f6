#include "app/vat7windows.h"

#include "app/mainwndwindows.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/declaration.h"
#include "vat/declaration/vat7createwnd.h"
#include "vat/declaration/vat7declarationwnd.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"

#include <utility>

namespace {

Qmdataspace::TVat7Edition Vat7EditionOf(TVat7Form form)
{
    switch (form) {
    case TVat7Form::Vat7: return Qmdataspace::TVat7Edition::First;
    case TVat7Form::Vat7_v15: return Qmdataspace::TVat7Edition::V15;
    case TVat7Form::Vat7_v16: return Qmdataspace::TVat7Edition::V16;
    case TVat7Form::Vat7_v17: break;
    }
    return Qmdataspace::TVat7Edition::V17;
}

// The run's windows hold on to what they were lent only while they are shown: whatever way
// the modal showing ends, the links are let go.
template <class TRelease>
class TVat7LinksGuard {
public:
    explicit TVat7LinksGuard(TRelease release) : FRelease(std::move(release)) {}
    ~TVat7LinksGuard() { FRelease(); }
    TVat7LinksGuard(const TVat7LinksGuard&) = delete;
    TVat7LinksGuard& operator=(const TVat7LinksGuard&) = delete;

private:
    TRelease FRelease;
};

TVat7CreateAnswer ShowVat7CreateWnd(Qmdataspace::TBooksList& books, QWidget* owner)
{
    TVat7CreateWnd* dialog = Vat7CreateWnd();
    TVat7LinksGuard guard([dialog] { dialog->Books = nullptr; });
    dialog->Books = &books;
    TVat7CreateAnswer answer;
    if (Vcl::ShowModalOver(*dialog, owner) != Vcl::mrOk)
        return answer;
    answer.Ok = true;
    answer.PeriodStart = dialog->GetPeriodStart();
    answer.PeriodEnd = dialog->GetPeriodEnd();
    answer.TaxOffice = dialog->GetTaxOffice();
    answer.Correction = dialog->IsCorrection();
    return answer;
}

void ShowVat7Wnd(TVat7Form form, Qmdataspace::TDeclaration& declaration, QWidget* owner)
{
    TVat7DeclarationWnd* window = Vat7WndOf(Vat7EditionOf(form));
    TVat7LinksGuard guard([window] {
        // Mode 2 over no object: every page lets go of the declaration, which the command
        // frees once the window is closed.
        window->SuppliedObject = nullptr;
        window->SetMode(2);
    });
    window->SuppliedObject = &declaration;
    window->SetMode(2);
    Vcl::ShowModalOver(*window, owner);
}

} // namespace

void UseVat7Windows()
{
    TMainWndWindows& w = MainWndWindows();
    w.ShowVat7Create = ShowVat7CreateWnd;
    w.ShowVat7 = ShowVat7Wnd;
}
