#include "jpk/windows/jpkvatgui.h"

#include "foundation/myapplication.h"
#include "foundation/numbers.h"
#include "foundation/windows/waitcursor.h"
#include "jpk/jpkpkpir_v2_0.h"
#include "jpk/jpkvat_v3_0.h"
#include "jpk/qmjpk.h"
#include "jpk/windows/jpkworkflow.h"
#include "jpk/windows/newjpkpkpirwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "datacore/selectquery.h"
#include "ledger/model/book.h"
#include "ledger/model/bookslist.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "xml/xsddocument.h"

#include <QCoreApplication>

namespace {

// The dialog lets go of the pass's book list whatever way the showing ends.
template <class TDialog>
struct TJpkSelectedBooksGuard {
    TDialog* Dialog;
    ~TJpkSelectedBooksGuard() { Dialog->FSelectedBooks = nullptr; }
};

// Shows the dialog over an empty list; true with the chosen books loaded in full by id.
template <class TDialog>
bool JpkDialogPass(TDialog* dialog, Qmdataspace::TBooksList& books)
{
    {
        const TJpkSelectedBooksGuard<TDialog> guard{dialog};
        dialog->FSelectedBooks = &books;
        if (dialog->ShowModal() != Vcl::mrOk)
            return false;
    }
    // The dialog left one bare book per choice, its id only.
    books.GetQuery()->SetQueryId(0);
    books.Load(0);
    return true;
}

QString JpkSystemName()
{
    if (const TMyApplication* app = MyApp())
        return app->ProductName() + QLatin1Char(' ') + app->FileVersion();
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}

} // namespace

TJpkGuiBase::~TJpkGuiBase() = default;

void TJpkGuiBase::OnInvalidValue(TXsdValue* value, const QString& text, bool& raise)
{
    raise = false;
    if (Errors)
        Errors->append(Jpkgui::InvalidValueLine(value, text));
}

template <class TBinding, class TFill>
QByteArray TJpkGuiBase::MakeFileBytes(TFill fill)
{
    const TWaitCursor wait;
    TBinding jpk;
    jpk.Build();
    jpk.OnInvalidValue = [this](TXsdValue* value, const QString& text, bool& raise) {
        OnInvalidValue(value, text, raise);
    };
    ResetErrors();
    fill(jpk);
    return jpk.FDocument->FileBytes();
}

bool TJpkVatGui::Execute(QWidget* owner)
{
    TNewJpkVatWnd* dialog = NewJpkVatWnd();
    // The dialog stands over the main window for the whole run, and forgets it however the run
    // ends.
    const Vcl::TPopupParentLink popup(dialog, owner);
    dialog->Initialize();
    for (;;) {
        Qmdataspace::TBooksList books;
        if (!JpkDialogPass(dialog, books))
            return false;
        const QByteArray file = MakeFileBytes<JpkVat_v3_0::TJpkVat>([&](JpkVat_v3_0::TJpkVat& jpk) {
            Qmdataspace::TJpkVatParams params;
            params.Books = &books;
            params.DateFrom = dialog->GetDateFrom();
            params.DateTo = dialog->GetDateTo();
            params.IsCorrection = dialog->IsCorrection();
            params.CorrectionNo = dialog->GetCorrectionNo();
            params.Company = dialog->GetCompany();
            params.SystemName = JpkSystemName();
            params.Jpk = &jpk;
            Qmjpk::BuildJpkVat(params);
        });
        if (Jpkgui::ReportConfirmAndSave(owner, *Errors, file,
                                         JpkVatFileName(dialog->GetPeriodNo(), dialog->GetYear())))
            return true;
    }
}

bool TJpkPkpirGui::Execute(QWidget* owner)
{
    TNewJpkPkpirWnd* dialog = NewJpkPkpirWnd();
    // As the JPK_VAT run: over the main window for the whole run, forgotten however it ends.
    const Vcl::TPopupParentLink popup(dialog, owner);
    dialog->Initialize();
    for (;;) {
        Qmdataspace::TBooksList books;
        if (!JpkDialogPass(dialog, books))
            return false;
        if (books.GetCount() == 0)
            return false;
        const QByteArray file = MakeFileBytes<JpkPkpir_v2_0::TJpkPkpir>([&](JpkPkpir_v2_0::TJpkPkpir& jpk) {
            Qmdataspace::TJpkPkpirParams params;
            params.Book = books.GetTypedItem(0);
            params.DateFrom = dialog->GetDateFrom();
            params.DateTo = dialog->GetDateTo();
            params.TaxOfficeCode = dialog->GetTaxOfficeCode();
            params.FullName = dialog->GetFullName();
            params.Nip = dialog->GetNip();
            params.Regon = dialog->GetRegon();
            params.Voivodship = dialog->GetVoivodship();
            params.County = dialog->GetCounty();
            params.Commune = dialog->GetCommune();
            params.Street = dialog->GetStreet();
            params.HouseNo = dialog->GetHouseNo();
            params.FlatNo = dialog->GetFlatNo();
            params.City = dialog->GetCity();
            params.PostalCode = dialog->GetPostalCode();
            params.PostOffice = dialog->GetPostOffice();
            params.Jpk = &jpk;
            Qmjpk::BuildJpkPkpir(params);
        });
        if (Jpkgui::ReportConfirmAndSave(owner, *Errors, file,
                                         JpkPkpirFileName(dialog->GetDateFrom(), dialog->GetDateTo())))
            return true;
    }
}

QString JpkVatFileName(int periodNo, int year)
{
    return QStringLiteral("JPK_VAT_%1_%2.xml").arg(periodNo, 2, 10, QLatin1Char('0')).arg(year);
}

QString JpkPkpirFileName(TDateTime dateFrom, TDateTime dateTo)
{
    return QStringLiteral("JPK_PKPIR_") + DateToDBStr(dateFrom) + QLatin1Char('_') + DateToDBStr(dateTo) +
           QStringLiteral(".xml");
}
