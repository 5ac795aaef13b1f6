#include "app/annualreportwindows.h"

#include "app/mainwndwindows.h"
#include "foundation/windows/waitcursor.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/windows/annualbookreportwnd.h"
#include "ledger/windows/annualreportparamswnd.h"
#include "ledger/windows/bookwindows.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"

namespace {

// The partner of the dialog's choice among the book's company's partners; the whole business
// when none is chosen or found, so that no earlier report's partner is left in the caption.
void AnnualReportTakePartner(TAnnualReportParamsWnd& dialog, Qmdataspace::TBook* book, TAnnualBookReportWnd& report)
{
    report.PartnerId = 0;
    report.PartnerName.clear();
    report.PartnerShare = 0;
    if (!dialog.IsPerPartner() || !book || !book->GetCompany() || !book->GetCompany()->GetPartners())
        return;
    const uint32_t id = dialog.GetPartnerId();
    const Qmdataspace::TPartnersList& partners = *book->GetCompany()->GetPartners();
    for (unsigned i = 0; i < partners.GetCount(); ++i) {
        const Qmdataspace::TPartner* partner = partners.GetTypedItem(i);
        if (partner && id != 0 && partner->GetId() == id) {
            report.PartnerId = id;
            report.PartnerName = partner->GetDisplayName();
            report.PartnerShare = partner->Share.GetValue();
            return;
        }
    }
}

// The options of the dialog into the report, its query run and the report shown.
void AnnualReportShow(TAnnualReportParamsWnd& dialog, TAnnualBookReportWnd& report, QWidget* owner)
{
    report.ShowContributions = dialog.GetShowContributions();
    report.ClosedMonthsOnly = dialog.GetClosedMonthsOnly();
    report.IncludeStockTakings = dialog.GetIncludeStockTakings();
    {
        TWaitCursor wait;
        report.RunQuery();
        report.FillResult();
    }
    Vcl::ShowModalOver(report, owner);
}

void RunAnnualReportOfCheckedBooks(QWidget* owner)
{
    TAnnualReportParamsWnd* dialog = AnnualReportParamsWnd();
    TAnnualBookReportWnd* report = AnnualBookReportWnd();
    dialog->FixedBook = nullptr;
    dialog->Prepare();
    while (Vcl::ShowModalOver(*dialog, owner) == Vcl::mrOk && dialog->GetBookCount() > 0) {
        AnnualReportTakePartner(*dialog, dialog->GetBook(0), *report);
        report->SingleBookId = 0;
        report->ClearBooks();
        for (int i = 0; i < dialog->GetBookCount(); ++i)
            report->AddBook(dialog->GetBookId(i));
        report->Year = unsigned(dialog->GetBook(0)->Year.GetValue());
        AnnualReportShow(*dialog, *report, owner);
    }
}

void RunAnnualReportOfBook(Qmdataspace::TBook& book, QWidget* owner)
{
    TAnnualReportParamsWnd* dialog = AnnualReportParamsWnd();
    TAnnualBookReportWnd* report = AnnualBookReportWnd();
    for (;;) {
        dialog->FixedBook = &book;
        dialog->Prepare();
        if (Vcl::ShowModalOver(*dialog, owner) != Vcl::mrOk)
            break;
        AnnualReportTakePartner(*dialog, &book, *report);
        report->SingleBookId = book.GetId();
        report->Year = unsigned(book.Year.GetValue());
        AnnualReportShow(*dialog, *report, owner);
    }
    // The book is the window's: the dialog lets go of it, and a later report of the main
    // window covers its own checked books.
    dialog->FixedBook = nullptr;
    report->SingleBookId = 0;
}

} // namespace

void UseAnnualReportWindows()
{
    MainWndWindows().RunAnnualReport = RunAnnualReportOfCheckedBooks;
    BookWindows().RunAnnualReport = RunAnnualReportOfBook;
}
